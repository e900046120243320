#pragma once
#include "common/Vec2.h"

// How the game's logical screen sits in the window. The logical screen keeps the design's 1080 x 1920 portrait
// size along one side and grows along the other to fill the window at a uniform scale (a wider window gives a
// wider logical screen, never black bars). Window points have their origin at the top-left with y down; logical
// points have theirs at the bottom-left with y up, as every screen position of the game does.
class ScreenMapping {
public:
    static constexpr int designWidth = 1080;
    static constexpr int designHeight = 1920;

    // Window size in window points; sizes below one point count as one.
    ScreenMapping(int windowWidth, int windowHeight);

    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }

    Vec2 toLogical(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 logicalPoint) const;

private:
    int windowWidth_;
    int windowHeight_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
};
