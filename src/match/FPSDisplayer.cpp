/*
 * Keeps a running mean of the frame time in OnUpdate and turns it into text when the label is
 * drawn. It uses unscaled time, so changing the game's time scale does not alter the reading.
 */
#include "match/FPSDisplayer.h"

#include <charconv>

#include "host/core/FrameTime.h"
#include "host/ui/ImmediateGui.h"
#include "host/view/Screen.h"

namespace {

constexpr float smoothing = 0.1f;  // weight of the newest frame time
constexpr float labelLeft = 30.0f;
constexpr int labelHeightPercent = 4;  // of the screen height; also the font size

std::string fixedDecimals(float value, int decimals) {
    char buffer[48];
    // to_chars writes no terminator, so the string is built up to the returned end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Moves a tenth of the way to the newest frame time: a mean of 0.020 s and a frame of 0.030 s give
// 0.021 s.
void FPSDisplayer::OnUpdate() { deltaTime += (time().unscaledDeltaTime - deltaTime) * smoothing; }

void FPSDisplayer::OnDrawUI() {
    const host::Screen& screen = host::Screen::of(engine());
    const int width = screen.width();
    // Multiplied before the integer division to keep precision: 1080 * 4 / 100 = 43.
    const int lineHeight = screen.height() * labelHeightPercent / 100;
    const host::Rect rect{labelLeft, 0.0f, 2.0f * static_cast<float>(width), static_cast<float>(lineHeight)};
    const host::LabelStyle style{lineHeight, Color::black(), host::TextAlignment::UpperLeft};
    // A mean of 0.02 s reads "20.0 ms (50 fps)".
    text = fixedDecimals(deltaTime * 1000.0f, 1) + " ms (" + fixedDecimals(1.0f / deltaTime, 0) + " fps)";
    host::ImmediateGui::of(engine()).label(rect, text, style);
}
