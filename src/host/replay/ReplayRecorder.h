#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/replay/ReplayFrame.h"
#include "host/replay/ReplayHeader.h"
#include "host/replay/ReplayWriter.h"

namespace host {

class Engine;
class InputModule;

// Records an engine's session into a replay file: at the start the store's keys and the logical screen's size,
// then after every frame its real frame time, the events its input stage applied, a change of the screen's size and
// the window being hidden or shown (which the front end notes), and every 60 frames the digest of the game's
// state. Everything else the game does follows from these,
// the seed and the level data, which ReplayPlayer uses to run the same frames again.
class ReplayRecorder {
public:
    // Starts recording into `path` (see ReplayWriter) with the seed, level-data digest and settings of `header`;
    // its store and screen are taken from the engine now. Start before the first scene is loaded. Throws
    // std::runtime_error when the file cannot be made.
    ReplayRecorder(Engine& engine, const std::filesystem::path& path, ReplayHeader header);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The window was hidden (false) or shown again (true) before the coming frame.
    void noteVisibility(bool shown);
    // Call after each frame of the engine.
    void endFrame();
    // Ends the file (see ReplayWriter::finish). Throws std::runtime_error when it could not be written.
    void finish();

private:
    // `header` with the engine's store keys and logical screen size.
    static ReplayHeader completed(Engine& engine, ReplayHeader header);

    Engine& engine_;
    InputModule& input_;
    ReplayWriter writer_;
    ReplayFrame frame_;                     // the coming frame's events so far
    uint64_t frames_ = 0;                   // recorded so far
    ScreenResize screen_;                   // the logical screen's size as last recorded
    std::vector<ReplayEvent> inputEvents_;  // the events the input stage applied this frame
};

}  // namespace host
