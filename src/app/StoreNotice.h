#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "app/UiItem.h"

// A small notice along the top of the window for what keeps the game from saving: each message is shown once, for
// a few seconds, one after the other, wrapped into a few lines of small text on a dark band. It takes no input, so
// the game plays on under it.
class StoreNotice {
public:
    static constexpr int framesShown = 480;  // eight seconds at 60 frames a second
    static constexpr std::size_t charactersPerLine = 64;
    static constexpr std::size_t linesShown = 4;  // a longer message is cut, with "..."

    // Queues `message` to be shown after those before it.
    void add(const std::string& message);
    // Appends the items of the notice shown in this frame to `items`, on a logical screen of `width` x `height`,
    // and counts the frame towards its time.
    void addItems(std::vector<UiItem>& items, int width, int height);

    // The lines `message` is shown in.
    static std::vector<std::string> wrap(const std::string& message);

private:
    std::deque<std::string> waiting_;
    int framesLeft_ = 0;  // of the message at the front
};
