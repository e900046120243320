#include "host/view/Screen.h"

#include <stdexcept>
#include <string>

namespace host {

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(width) + " x " +
                                    std::to_string(height));
    width_ = width;
    height_ = height;
}

}  // namespace host
