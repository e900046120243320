/*
 * Fits the 1080 x 1920 design into a window at one uniform scale and converts points both ways.
 * The constructor fixes the logical size once; the two conversions are inverses that scale each
 * axis by its own ratio and flip y.
 */
#include "app/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace {

// The logical length of a window side at the uniform scale that fits the design into the window.
int logicalLength(int windowLength, float windowPointsPerPixel, int designLength) {
    // The maximum makes the design length a lower bound whatever the float division yields. A 1000
    // x 1000 window has scale 1000 / 1920, so both logical sides become 1920.
    return std::max(designLength,
                    static_cast<int>(std::lround(static_cast<float>(windowLength) / windowPointsPerPixel)));
}

float fittingScale(int windowWidth, int windowHeight) {
    return std::min(static_cast<float>(windowWidth) / ScreenMapping::designWidth,
                    static_cast<float>(windowHeight) / ScreenMapping::designHeight);
}

}  // namespace

ScreenMapping::ScreenMapping(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
    // Takes the members, already raised to at least 1: a zero side would give a zero scale, by
    // which logicalLength divides.
    const float scale = fittingScale(windowWidth_, windowHeight_);
    logicalWidth_ = logicalLength(windowWidth_, scale, designWidth);
    logicalHeight_ = logicalLength(windowHeight_, scale, designHeight);
}

Vec2 ScreenMapping::toLogical(Vec2 windowPoint) const {
    return {windowPoint.x * static_cast<float>(logicalWidth_) / static_cast<float>(windowWidth_),
            (static_cast<float>(windowHeight_) - windowPoint.y) * static_cast<float>(logicalHeight_) /
                static_cast<float>(windowHeight_)};
}

Vec2 ScreenMapping::toWindow(Vec2 logicalPoint) const {
    return {logicalPoint.x * static_cast<float>(windowWidth_) / static_cast<float>(logicalWidth_),
            static_cast<float>(windowHeight_) -
                logicalPoint.y * static_cast<float>(windowHeight_) / static_cast<float>(logicalHeight_)};
}
