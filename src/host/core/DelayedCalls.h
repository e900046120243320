#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/base/Handle.h"

namespace host {

class HandleTable;

// Operations of components scheduled to run once after some scaled time.
class DelayedCalls {
public:
    // `owners` tells which owners are still there.
    explicit DelayedCalls(const HandleTable& owners) : owners_(&owners) {}

    void schedule(Handle owner, std::string key, std::function<void()> call, double dueTime, uint64_t frame);
    bool has(Handle owner, const std::string& key) const;
    void cancel(Handle owner, const std::string& key);
    void cancelAllOf(Handle owner);
    // Runs the calls that are due, in the order they were scheduled; calls of removed owners are dropped.
    void runDue(double now, uint64_t frame);
    // Calls still to run: not cancelled, of owners not removed (those of removed owners leave at the next runDue).
    std::size_t pendingCount() const;

private:
    struct Call {
        Handle owner;
        std::string key;
        std::function<void()> run;
        double dueTime;
        uint64_t scheduledFrame;
        bool cancelled = false;
    };
    const HandleTable* owners_;
    std::vector<Call> calls_;
};

}  // namespace host
