#pragma once
#include <vector>

// Times of the frames of a benchmark run, in milliseconds: the game's update (with the sound mixing), drawing the
// picture (to the end of the renderer's work), and presenting it (swapping it onto the screen).
class FrameTimings {
public:
    void record(double updateMilliseconds, double drawMilliseconds, double presentMilliseconds);
    double medianUpdate() const { return median(update_); }
    double medianDraw() const { return median(draw_); }
    double medianPresent() const { return median(present_); }
    std::size_t frames() const { return update_.size(); }

private:
    // The middle value (the mean of the two middle ones for an even count); 0 without values.
    static double median(std::vector<double> values);

    std::vector<double> update_;
    std::vector<double> draw_;
    std::vector<double> present_;
};
