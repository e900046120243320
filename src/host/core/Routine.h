#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace host {

// What a suspended routine waits for.
struct WaitSeconds {
    float seconds;  // scaled game time
};
struct WaitFrames {
    int frames;
};
struct WaitEndOfFrame {};

enum class WaitKind { None, Seconds, Frames, EndOfFrame };

// A timed routine: a coroutine owned by a component and resumed by its scene's scheduler.
// Write it as a member function returning Routine and hand the result to Component::startRoutine.
class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0.0;   // for WaitSeconds
        uint64_t waitUntilFrame = 0;  // for WaitSeconds and WaitFrames: never before this frame
        float requestedSeconds = 0.0f;
        int requestedFrames = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds wait) {
            waitKind = WaitKind::Seconds;
            requestedSeconds = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitFrames wait) {
            waitKind = WaitKind::Frames;
            requestedFrames = wait.frames;
            return {};
        }
        std::suspend_always await_transform(WaitEndOfFrame) {
            waitKind = WaitKind::EndOfFrame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : coroutine_(h) {}
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to its scheduler.
    Handle release() { return std::exchange(coroutine_, {}); }

private:
    Handle coroutine_;
};

}  // namespace host
