#pragma once
#include "host/base/Rect.h"
#include "host/core/EngineModule.h"
#include "host/core/Shared.h"

namespace host {

class Engine;

// The logical screen of one engine in pixels, origin at the bottom-left corner. Portrait 1080 x 1920 unless the front
// end sets another size.
class Screen final : public EngineModule {
public:
    // The engine's screen, added to the engine at its first use.
    static Screen& of(Engine& engine);

    int width() const { return width_; }
    int height() const { return height_; }
    // Throws std::invalid_argument unless both sides are positive.
    void setSize(int width, int height);
    Rect rect() const { return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace host
