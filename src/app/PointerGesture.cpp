/*
 * Reads pointer gestures from colon-separated text and plays them back as platform events. Parsing
 * is all or nothing: one bad field refuses the whole text. Playback keeps no state and works out
 * what is due from the frame number alone, so the caller has to ask once for each frame in turn,
 * or events are lost or doubled.
 */
#include "app/PointerGesture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/ScreenMapping.h"

namespace {

// The fields of `text` between colons; nullopt unless there are exactly `count`.
std::optional<std::vector<std::string_view>> fields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t colon = text.find(':', from);
        // Empty fields are kept, so "1::2" has three; it is the number parser that refuses them.
        parts.push_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
        if (colon == std::string_view::npos) break;
        from = colon + 1;
    }
    if (parts.size() != count) return std::nullopt;
    return parts;
}

template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" is refused although from_chars reads 12 from it.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also takes "inf" and "nan" as floating-point numbers.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// A frame or frame count from 1 up, leaving room for the frames a gesture adds after it.
std::optional<int> frameNumber(std::string_view text) {
    const std::optional<int> value = number<int>(text);
    // With both numbers at most a quarter of the int range, the sum of start, length and 1 in
    // parseDrag cannot overflow.
    if (!value || *value < 1 || *value > std::numeric_limits<int>::max() / 4) return std::nullopt;
    return value;
}

std::optional<Vec2> point(std::string_view x, std::string_view y) {
    const std::optional<float> px = number<float>(x);
    const std::optional<float> py = number<float>(y);
    if (!px || !py) return std::nullopt;
    return Vec2{*px, *py};
}

PlatformEvent pointerEvent(PlatformEvent::Type type, Vec2 windowPoint) {
    PlatformEvent event;
    event.type = type;
    event.position = windowPoint;
    return event;
}

}  // namespace

std::optional<PointerGesture> PointerGesture::parseTap(std::string_view text) {
    const auto parts = fields(text, 3);
    if (!parts) return std::nullopt;
    const std::optional<int> frame = frameNumber((*parts)[0]);
    const std::optional<Vec2> at = point((*parts)[1], (*parts)[2]);
    if (!frame || !at) return std::nullopt;
    // With 0 move frames no move event is ever made. "10:5:5" is pressed before frame 10 and
    // released before frame 12.
    return PointerGesture{*frame, *at, Vec2::zero(), 0, *frame + 2};
}

std::optional<PointerGesture> PointerGesture::parseDrag(std::string_view text) {
    const auto parts = fields(text, 6);
    if (!parts) return std::nullopt;
    const std::optional<int> frame = frameNumber((*parts)[0]);
    const std::optional<Vec2> at = point((*parts)[1], (*parts)[2]);
    const std::optional<Vec2> travel = point((*parts)[3], (*parts)[4]);
    const std::optional<int> frames = frameNumber((*parts)[5]);
    if (!frame || !at || !travel || !frames) return std::nullopt;
    // "10:0:0:8:0:4" is pressed before frame 10, moved before frames 11 to 14 by 2 each time, and
    // released before frame 15.
    return PointerGesture{*frame, *at, *travel, *frames, *frame + *frames + 1};
}

void PointerGesture::addEventsBefore(int frame, const ScreenMapping& mapping, std::vector<PlatformEvent>& out) const {
    using Type = PlatformEvent::Type;
    const int step = frame - pressFrame;
    if (step == 0) out.push_back(pointerEvent(Type::PointerDown, mapping.toWindow(start)));
    if (step >= 1 && step <= moveFrames) {
        // The range test above means `moveFrames` is at least 1 here, so the division is sound.
        // Each point is worked out from the start, not added to the last one, so rounding errors
        // don't pile up and the last step has `done` = 1.
        const float done = static_cast<float>(step) / static_cast<float>(moveFrames);
        out.push_back(pointerEvent(Type::PointerMove, mapping.toWindow(start + travel * done)));
    }
    if (frame == releaseFrame) out.push_back(pointerEvent(Type::PointerUp, mapping.toWindow(start + travel)));
}
