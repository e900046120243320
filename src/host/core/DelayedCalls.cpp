/*
 * Holds one-shot calls in a single list in scheduling order, and cancels by marking instead of
 * erasing. Entries leave only at the end of runDue, so its indices stay valid while a running call
 * schedules or cancels others.
 */
#include "host/core/DelayedCalls.h"

#include <algorithm>

#include "host/core/FrameTime.h"
#include "host/core/HandleOwner.h"
#include "host/core/HandleTable.h"

namespace host {

void DelayedCalls::schedule(Handle owner, std::string key, std::function<void()> call, double dueTime, uint64_t frame) {
    calls_.push_back({owner, std::move(key), std::move(call), dueTime, frame});
}

bool DelayedCalls::has(Handle owner, const std::string& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

void DelayedCalls::cancel(Handle owner, const std::string& key) {
    for (Call& c : calls_)
        if (c.owner == owner && c.key == key) c.cancelled = true;
}

void DelayedCalls::cancelAllOf(Handle owner) {
    for (Call& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

std::size_t DelayedCalls::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [this](const Call& c) { return !c.cancelled && owners_->resolve(c.owner); }));
}

void DelayedCalls::runDue(double now, uint64_t frame) {
    // Calls scheduled by the calls run here are appended and wait for a later frame.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || !owners_->resolve(calls_[i].owner)) {
            calls_[i].cancelled = true;
            continue;
        }
        // A call never runs in the frame that scheduled it, even with a delay of zero. With the
        // tolerance, a call due at 1.0 runs when now is 0.99999994.
        if (calls_[i].scheduledFrame >= frame || now + FrameTime::dueTolerance < calls_[i].dueTime) continue;
        calls_[i].cancelled = true;
        // Marked as done first, so has() no longer reports the call while it runs and it may
        // schedule itself again. Moved out because scheduling may reallocate calls_ and with it
        // the function being run.
        const std::function<void()> run = std::move(calls_[i].run);
        run();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

}  // namespace host
