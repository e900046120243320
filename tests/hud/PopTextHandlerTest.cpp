/*
 * Checks that one of six pop-ups is shown at a time and that it stays for its full time. The
 * fixture hangs six hidden pop-ups under the handler's object; a test calls an event method, then
 * compares the active flags or counts frames until the pop-up is gone. SetUp raises the start flag
 * because events show nothing without it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "hud/FadeAndDisappear.h"
#include "hud/PopTextHandler.h"
#include "match/GameManager.h"

using namespace host;

namespace {

constexpr float frameTime = 1.0f / 64;
// 2.5 x 64 = 160. A frame of 1/64 s is exact in binary floating point, so the sum of the frame
// times doesn't drift and the tests can name the very frame of the change.
constexpr int framesToDisappear = 160;  // 2.5 s

class PopTextHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedFields::resetAll();
        GameManager::isGameStarted = true;
        engine.setFixedFrameTime(frameTime);
        GameObject& ui = engine.scene().createObject("Ingame_UI");
        handler = &ui.addComponent<PopTextHandler>();
        for (int i = 0; i < 6; ++i) {
            GameObject& popUp = engine.scene().createObject("PopUp" + std::to_string(i), &ui);
            popUp.setActive(false);
            popUp.addComponent<Image>();
            popUp.addComponent<FadeAndDisappear>();
            handler->popTexts.emplace_back(popUp);
        }
    }

    std::vector<bool> shown() const {
        std::vector<bool> active;
        for (const auto& popUp : handler->popTexts) active.push_back(popUp->activeSelf());
        return active;
    }
    static std::vector<bool> only(int index) {
        std::vector<bool> active(6, false);
        active[index] = true;
        return active;
    }
    bool isShown(int index) const { return handler->popTexts[index]->activeSelf(); }

    Engine engine;
    PopTextHandler* handler = nullptr;
};

TEST_F(PopTextHandlerTest, EachEventShowsItsOwnPopUpAndHidesTheOthers) {
    // The position in this list is the index of the expected pop-up, from LevelUp at 0 to SpeedUp
    // at 5, so the order must match popTexts.
    const std::vector<void (PopTextHandler::*)()> events = {
        &PopTextHandler::LevelUp,         &PopTextHandler::EnemyDestroyed, &PopTextHandler::FireRateUp,
        &PopTextHandler::DamageIncreased, &PopTextHandler::YearUp,         &PopTextHandler::SpeedUp};
    for (int index = 0; index < 6; ++index) {
        std::invoke(events[index], handler);
        EXPECT_EQ(shown(), only(index)) << "event " << index;
    }
}

TEST_F(PopTextHandlerTest, ANewerPopUpReplacesTheOlderAndShowsItsFullTime) {
    handler->EnemyDestroyed();
    // Uses up 64 of the first pop-up's 160 frames. The new one must still last 160 of its own,
    // being visible after 159 and hidden after one more.
    engine.runFor(1.0);
    handler->SpeedUp();
    EXPECT_EQ(shown(), only(5));
    engine.runFrames(framesToDisappear - 1);
    EXPECT_TRUE(isShown(5));
    engine.runFrame();
    EXPECT_FALSE(isShown(5));
}

TEST_F(PopTextHandlerTest, ShowingTheSamePopUpAgainRestartsItsTime) {
    handler->LevelUp();
    // Leaves 32 frames of the first showing. If the second call did not restart the time, the
    // pop-up would be gone long before frame 159.
    engine.runFor(2.0);
    handler->LevelUp();
    engine.runFrames(framesToDisappear - 1);
    EXPECT_TRUE(isShown(0));
    engine.runFrame();
    EXPECT_FALSE(isShown(0));
}

TEST_F(PopTextHandlerTest, NothingShowsBeforeTheMatchStarts) {
    GameManager::isGameStarted = false;
    handler->LevelUp();
    handler->SpeedUp();
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
}

}  // namespace
