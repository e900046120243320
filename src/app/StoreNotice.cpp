/*
 * Holds messages in a queue and turns the front one into a band and lines of text on each call of
 * addItems. Time is counted in those calls, so a message ages only when it is drawn.
 */
#include "app/StoreNotice.h"

#include <algorithm>

namespace {

constexpr Color bandColor{0.08f, 0.08f, 0.10f, 0.82f};
constexpr Color textColor{1.0f, 0.86f, 0.45f, 1.0f};
constexpr float fontShare = 1.0f / 40.0f;  // of the screen's width: small, yet readable on a phone
constexpr float lineSpacing = 1.3f;        // line height over font size

// The longest start of `text` that ends at a space and fits `width` characters (all of it when none does).
std::size_t breakAt(const std::string& text, std::size_t width) {
    if (text.size() <= width) return text.size();
    // The search includes index `width` itself, so a line can use its full width when a space
    // follows it.
    const std::size_t space = text.rfind(' ', width);
    return space == std::string::npos || space == 0 ? width : space;
}

}  // namespace

void StoreNotice::add(const std::string& message) {
    waiting_.push_back(message);
    // Only a message that finds the queue empty starts the count; a later one must not lengthen
    // the time of the one on show.
    if (waiting_.size() == 1) framesLeft_ = framesShown;
}

std::vector<std::string> StoreNotice::wrap(const std::string& message) {
    std::vector<std::string> lines;
    std::string rest = message;
    while (!rest.empty() && lines.size() < linesShown) {
        const std::size_t end = breakAt(rest, charactersPerLine);
        lines.push_back(rest.substr(0, end));
        rest.erase(0, std::min(rest.size(), end + 1));
    }
    // Text is left over only when the loop stopped at linesShown, so there is a last line to add
    // to.
    if (!rest.empty()) lines.back() += "...";
    return lines;
}

void StoreNotice::addItems(std::vector<UiItem>& items, int width, int height) {
    if (waiting_.empty()) return;
    const std::vector<std::string> lines = wrap(waiting_.front());
    const float fontSize = static_cast<float>(width) * fontShare;
    const float lineHeight = fontSize * lineSpacing;
    const float bandHeight = lineHeight * (static_cast<float>(lines.size()) + 0.5f);
    const float top = static_cast<float>(height);
    items.push_back({UiItem::Kind::Box,
                     {0.0f, top - bandHeight, static_cast<float>(width), bandHeight},
                     bandColor,
                     "",
                     0.0f,
                     host::TextAlignment::MiddleCenter,
                     {}});
    const float margin = fontSize;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // y grows upwards and a rectangle starts at its lower edge, hence the subtraction of
        // lineHeight below.
        const float lineTop = top - lineHeight * (static_cast<float>(i) + 0.25f);
        items.push_back({UiItem::Kind::Text,
                         {margin, lineTop - lineHeight, static_cast<float>(width) - 2.0f * margin, lineHeight},
                         textColor,
                         lines[i],
                         fontSize,
                         host::TextAlignment::MiddleLeft,
                         {}});
    }
    // Counted after drawing, so a message is in exactly framesShown frames before the next one
    // gets a full count.
    if (--framesLeft_ > 0) return;
    waiting_.pop_front();
    framesLeft_ = framesShown;
}
