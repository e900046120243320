#pragma once
#include <bitset>
#include <cstdint>
#include <limits>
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
    bool step(Routine::Handle coroutine, double now, uint64_t frame);
    // Counts a routine's wait into the bounds below.
    void noteWait(const Routine::promise_type& promise);
    // Whether a pass might find a routine due; false only when none can be.
    bool mayBeDue(bool endOfFrame, double now, uint64_t frame) const;
    void removeFinished();
    // Owners are marked by their handle's slot, folded onto the marks below.
    static std::size_t markOf(Handle owner) { return owner.index % ownerMarks; }
    void stopWhere(auto matches);

    const HandleTable* owners_;
    std::vector<Running> running_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    // Bounds of what the running routines wait for, so that passes with nothing due are skipped: no routine waits
    // for a frame before earliestFrame_ or a time before earliestTime_, and none waits for the end of the frame
    // unless endOfFrameWaits_. Each pass of its kind works them out afresh; stopped routines leave them low.
    uint64_t earliestFrame_ = std::numeric_limits<uint64_t>::max();
    double earliestTime_ = std::numeric_limits<double>::infinity();
    bool endOfFrameWaits_ = false;
    // The marks of the owners that may have routines running, so that stopping the routines of one that has none
    // (most objects and components, as they are deactivated or removed) looks at no routine. Worked out afresh as
    // finished routines are removed.
    static constexpr std::size_t ownerMarks = 1024;
    std::bitset<ownerMarks> ownersWithRoutines_;
};

}  // namespace host
