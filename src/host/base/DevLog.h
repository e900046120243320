#pragma once
#include <functional>
#include <string_view>

namespace host {

// A developer log: a sink for diagnostic lines, quiet until a sink is set. Each engine has one (Engine::devLog());
// the parts beneath the engine (store, event log, data folder) write to the one they are given.
// It is used from the game-loop thread only.
class DevLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Hands one line (without a trailing newline) to the sink, if there is one.
    void write(std::string_view line) const;
    // Replaces the sink; an empty function makes the log quiet again.
    void setSink(Sink sink);
    // The sink in use now (empty when quiet), so that a caller can put it back later.
    const Sink& sink() const { return sink_; }

private:
    Sink sink_;
};

}  // namespace host
