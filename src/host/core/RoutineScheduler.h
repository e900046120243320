#pragma once
#include <cstdint>
#include <vector>

#include "host/base/Handle.h"
#include "host/core/Routine.h"

namespace host {

class HandleTable;

// Keeps the running routines of one scene and resumes them when their wait has fallen due.
class RoutineScheduler {
public:
    // `owners` tells which owners are still there.
    explicit RoutineScheduler(const HandleTable& owners) : owners_(&owners) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; keeps it if it has not finished. Returns its id (0 if it finished).
    uint64_t start(Handle owner, Routine routine, double now, uint64_t frame);
    void stop(uint64_t id);
    void stopAllOf(Handle owner);
    // Resumes routines waiting for seconds or frames that are due at this time and frame.
    void resumeTimed(double now, uint64_t frame);
    void resumeEndOfFrame(double now, uint64_t frame);
    std::size_t runningCount() const { return running_.size(); }

private:
    struct Running {
        uint64_t id;
        Handle owner;
        Routine::Handle coroutine;
        bool stopped = false;  // set when stopped while it was running
    };

    void resumeWhere(bool endOfFrame, double now, uint64_t frame);
    // Resumes one routine and arms its next wait; returns false when it has finished.
    static bool step(Routine::Handle coroutine, double now, uint64_t frame);
    void removeFinished();
    void stopWhere(auto matches);

    const HandleTable* owners_;
    std::vector<Running> running_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace host
