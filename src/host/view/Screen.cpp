/*
 * Finds or creates an engine's screen and changes its size.
 */
#include "host/view/Screen.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "host/core/Engine.h"

namespace host {

Screen& Screen::of(Engine& engine) {
    if (Screen* existing = engine.module<Screen>()) return *existing;
    return engine.addModule(std::make_unique<Screen>());
}

void Screen::setSize(int width, int height) {
    // Both sides are checked before either is stored, so a rejected call leaves the old size whole
    // and aspect() has no zero height to divide by.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + " x " +
                                    std::to_string(height));
    width_ = width;
    height_ = height;
}

}  // namespace host
