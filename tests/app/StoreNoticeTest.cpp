#include "app/StoreNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text of the notice drawn in the next frame, one line after the other ("" when none is shown).
std::string shownText(StoreNotice& notice) {
    std::vector<UiItem> items;
    notice.addItems(items, 1080, 1920);
    std::string text;
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Text) text += (text.empty() ? "" : "|") + item.text;
    return text;
}

}  // namespace

// Each message is shown once, for its time, then the next; after the last nothing is drawn.
TEST(StoreNoticeTest, MessagesAreShownOnceEachInTurn) {
    StoreNotice notice;
    EXPECT_EQ(shownText(notice), "");
    notice.add("first");
    notice.add("second");
    for (int frame = 0; frame < StoreNotice::framesShown; ++frame) ASSERT_EQ(shownText(notice), "first") << frame;
    for (int frame = 0; frame < StoreNotice::framesShown; ++frame) ASSERT_EQ(shownText(notice), "second") << frame;
    EXPECT_EQ(shownText(notice), "");
    notice.add("third");
    EXPECT_EQ(shownText(notice), "third");
}

TEST(StoreNoticeTest, LongMessagesWrapAtSpacesAndAreCutAfterTheLastLine) {
    const std::string word = "abcdefghi ";  // ten characters with its space
    std::string twoLines;
    for (int i = 0; i < 10; ++i) twoLines += word;
    const std::vector<std::string> lines = StoreNotice::wrap(twoLines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 59u);  // six words, without the space where it breaks
    EXPECT_EQ(lines[0].back(), 'i');

    EXPECT_EQ(StoreNotice::wrap(std::string(200, 'x')).front(), std::string(StoreNotice::charactersPerLine, 'x'));
    std::string many;
    for (int i = 0; i < 60; ++i) many += word;
    const std::vector<std::string> cut = StoreNotice::wrap(many);
    ASSERT_EQ(cut.size(), StoreNotice::linesShown);
    EXPECT_TRUE(cut.back().ends_with("...")) << cut.back();
}
