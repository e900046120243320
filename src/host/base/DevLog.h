#pragma once
#include <functional>
#include <string_view>

namespace host {

// The developer log: one process-wide sink for diagnostic lines, quiet until a sink is set.
// It is used from the game-loop thread only.
class DevLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Hands one line (without a trailing newline) to the sink, if there is one.
    static void write(std::string_view line);
    // Replaces the sink; an empty function makes the log quiet again.
    static void setSink(Sink sink);
    // The sink in use now (empty when quiet), so that a caller can put it back later.
    static Sink sink();
};

} // namespace host
