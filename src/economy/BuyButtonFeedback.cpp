/*
 * Colours the button each frame by whether the wallet covers the price, and plays a refusal driven
 * by two countdowns. Refuse fills them; OnUpdate runs them down, hides the text and moves the
 * button. Another refused tap refills both, so the effect restarts instead of adding up.
 */
#include "economy/BuyButtonFeedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "economy/ShopSystem.h"
#include "economy/YearPoints.h"
#include "host/core/FrameTime.h"
#include "host/core/GameObject.h"

namespace {
constexpr float shakeTurnsPerSecond = 9.0f;
}

void BuyButtonFeedback::OnCreated() {
    face = gameObject().getComponent<host::Image>();
    // Taken once, at creation: each shake step places the button relative to this x, whatever
    // moved it since.
    if (const auto* rect = gameObject().getComponent<host::RectTransform>()) restX_ = rect->anchoredPosition.x;
    if (refusedText) refusedText->setEnabled(false);
}

bool BuyButtonFeedback::CanPay() const {
    // The member pointer picks which price of the shop is read, so the same code serves any
    // upgrade.
    return shop && price && shop->yearPoints && shop->yearPoints->HasEnoughPoints((*shop).*price);
}

void BuyButtonFeedback::Refuse() {
    if (CanPay()) return;
    shakeLeft_ = shakeSeconds;
    refusedLeft_ = refusedSeconds;
    if (refusedText) refusedText->setEnabled(true);
}

void BuyButtonFeedback::OnUpdate() {
    ShowPayable(CanPay());
    const float step = time().deltaTime;
    if (refusedLeft_ > 0.0f) {
        refusedLeft_ -= step;
        if (refusedLeft_ <= 0.0f && refusedText) refusedText->setEnabled(false);
    }
    if (shakeLeft_ > 0.0f) {
        // Stopping at exactly 0 makes the last swing's width 0, which puts the button back on
        // restX_.
        shakeLeft_ = std::max(shakeLeft_ - step, 0.0f);
        Shake();
    }
}

void BuyButtonFeedback::ShowPayable(bool payable) {
    if (face) face->color = payable ? payableFace : unpayableFace;
    if (label) label->color = payable ? payableLabel : unpayableLabel;
}

// A side-to-side swing that dies away over the shake's time.
void BuyButtonFeedback::Shake() {
    auto* rect = gameObject().getComponent<host::RectTransform>();
    if (!rect) return;
    const float elapsed = shakeSeconds - shakeLeft_;
    // At 0.1 s the swing is 0.9 of a turn in, sin gives about -0.59, and with 0.3 of 0.4 s left
    // the offset is -0.59 * 14 * 0.75, about -6.2.
    const float swing = std::sin(elapsed * shakeTurnsPerSecond * 2.0f * std::numbers::pi_v<float>);
    rect->anchoredPosition.x = restX_ + swing * shakePixels * (shakeLeft_ / shakeSeconds);
}
