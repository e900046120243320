/*
 * Starts coroutines, resumes those whose wait has come due and destroys those that finish, are
 * stopped or lose their owner. Both start and resumeWhere go through step, which runs a routine to
 * its next wait and works out when that wait ends. Bounds on the earliest wait let a pass return
 * early when nothing can be due. While a resume is running, resumeDepth_ holds back compaction, so
 * that indexes into running_ stay valid.
 */
#include "host/core/RoutineScheduler.h"

#include <algorithm>

#include "host/core/FrameTime.h"
#include "host/core/HandleOwner.h"
#include "host/core/HandleTable.h"

namespace host {

RoutineScheduler::~RoutineScheduler() {
    for (Running& r : running_)
        if (r.coroutine) r.coroutine.destroy();
}

bool RoutineScheduler::step(Routine::Handle coroutine, double now, uint64_t frame) {
    auto& promise = coroutine.promise();
    // Cleared so that the kind of the previous wait is not taken for the new one.
    promise.waitKind = WaitKind::None;
    coroutine.resume();
    if (coroutine.done()) return false;
    // A wait never ends within the frame in which it began.
    switch (promise.waitKind) {
        case WaitKind::Seconds:
            // At time 10.0 in frame 100, a wait of 0.5 seconds ends at 10.5 and not before frame
            // 101; a wait of zero seconds also lasts until frame 101.
            promise.waitUntilTime = now + promise.requestedSeconds;
            promise.waitUntilFrame = frame + 1;
            break;
        case WaitKind::Frames:
            // In frame 100 a request for 3 gives frame 103, and a request for 0 is raised to 1 and
            // gives 101. Clamping before the cast keeps a negative count from wrapping to a huge
            // one.
            promise.waitUntilFrame = frame + static_cast<uint64_t>(std::max(promise.requestedFrames, 1));
            break;
        case WaitKind::EndOfFrame:
        case WaitKind::None: break;
    }
    noteWait(promise);
    return true;
}

void RoutineScheduler::noteWait(const Routine::promise_type& promise) {
    switch (promise.waitKind) {
        case WaitKind::Seconds: earliestTime_ = std::min(earliestTime_, promise.waitUntilTime); break;
        case WaitKind::Frames: earliestFrame_ = std::min(earliestFrame_, promise.waitUntilFrame); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_ = true; break;
        case WaitKind::None: break;
    }
}

bool RoutineScheduler::mayBeDue(bool endOfFrame, double now, uint64_t frame) const {
    if (endOfFrame) return endOfFrameWaits_;
    // Reaching either bound is enough, since they may come from different routines; resumeWhere
    // then checks each routine's own wait.
    return frame >= earliestFrame_ || now + FrameTime::dueTolerance >= earliestTime_;
}

uint64_t RoutineScheduler::start(Handle owner, Routine routine, double now, uint64_t frame) {
    Routine::Handle coroutine = routine.release();
    if (!coroutine) return 0;
    ++resumeDepth_;
    const bool alive = step(coroutine, now, frame);
    --resumeDepth_;
    if (!alive) {
        coroutine.destroy();
        return 0;
    }
    // Stored only once it has suspended, so a routine that finishes in its first step leaves
    // neither entry nor mark.
    const uint64_t id = nextId_++;
    running_.push_back({id, owner, coroutine});
    ownersWithRoutines_.set(markOf(owner));
    return id;
}

void RoutineScheduler::stopWhere(auto matches) {
    bool stoppedAny = false;
    for (Running& r : running_) {
        if (!matches(r)) continue;
        // A routine that is being resumed has its stored handle cleared, so only the flag reaches
        // it, and resumeWhere destroys it once it suspends.
        r.stopped = true;
        if (r.coroutine) r.coroutine.destroy();
        r.coroutine = {};
        stoppedAny = true;
    }
    if (stoppedAny) removeFinished();
}

void RoutineScheduler::stop(uint64_t id) {
    stopWhere([id](const Running& r) { return r.id == id; });
}

void RoutineScheduler::stopAllOf(Handle owner) {
    // Marks are folded: slots 5 and 1029 share mark 5. A set mark therefore means "maybe", and
    // stopWhere still compares the full handle.
    if (!ownersWithRoutines_.test(markOf(owner))) return;
    stopWhere([owner](const Running& r) { return r.owner == owner; });
}

void RoutineScheduler::resumeTimed(double now, uint64_t frame) { resumeWhere(false, now, frame); }
void RoutineScheduler::resumeEndOfFrame(double now, uint64_t frame) { resumeWhere(true, now, frame); }

void RoutineScheduler::resumeWhere(bool endOfFrame, double now, uint64_t frame) {
    if (!mayBeDue(endOfFrame, now, frame)) return;
    // This pass sees every routine, so it works out the bounds of its kind afresh.
    if (endOfFrame) {
        endOfFrameWaits_ = false;
    } else {
        earliestFrame_ = std::numeric_limits<uint64_t>::max();
        earliestTime_ = std::numeric_limits<double>::infinity();
    }
    ++resumeDepth_;
    // Routines started while resuming are appended and not looked at in this pass.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle coroutine = running_[i].coroutine;
        if (!coroutine) continue;
        if (!owners_->resolve(running_[i].owner)) {  // its component is gone: never resume
            coroutine.destroy();
            running_[i].coroutine = {};
            continue;
        }
        const auto& promise = coroutine.promise();
        bool due = false;
        if (endOfFrame) {
            due = promise.waitKind == WaitKind::EndOfFrame;
        } else if (promise.waitKind == WaitKind::Frames) {
            due = frame >= promise.waitUntilFrame;
        } else if (promise.waitKind == WaitKind::Seconds) {
            due = frame >= promise.waitUntilFrame && now + FrameTime::dueTolerance >= promise.waitUntilTime;
        }
        if (!due) {
            noteWait(promise);
            continue;
        }
        running_[i].coroutine = {};  // cleared while it runs, so a stop from inside cannot destroy it
        // The entry is reached by index again, because the resumed routine may have started others
        // and so moved the vector's storage.
        if (step(coroutine, now, frame) && !running_[i].stopped) {
            running_[i].coroutine = coroutine;
        } else {
            coroutine.destroy();
        }
    }
    --resumeDepth_;
    removeFinished();
}

void RoutineScheduler::removeFinished() {
    if (resumeDepth_ > 0) return;  // compaction waits until no resume is in progress
    running_.erase(
        std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return !r.coroutine || r.stopped; }),
        running_.end());
    // Rebuilt from the survivors, since a mark shared by several owners cannot be cleared for just
    // one of them.
    ownersWithRoutines_.reset();
    for (const Running& r : running_) ownersWithRoutines_.set(markOf(r.owner));
}

}  // namespace host
