#pragma once
#include "host/base/Rect.h"
#include "host/core/Shared.h"

namespace host {

// The logical screen in pixels, origin at the bottom-left corner. Portrait 1080 x 1920 unless the front end
// sets another size; SharedFields::resetAll puts the default back (tests).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Throws std::invalid_argument unless both sides are positive.
    static void setSize(int width, int height);
    static Rect rect() { return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())}; }
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

private:
    inline static Shared<int> width_{1080};
    inline static Shared<int> height_{1920};
};

}  // namespace host
