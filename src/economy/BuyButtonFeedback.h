#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

class ShopSystem;

// How a shop's buy button shows whether its price can be paid: in the buying colour while the wallet holds the
// price, greyed otherwise; a tap on a greyed button shakes it and shows `refusedText` for a moment. Its `Refuse`
// check must run before the shop's buy, so that a purchase that empties the wallet is not taken for a refusal.
class BuyButtonFeedback : public host::ComponentOf<BuyButtonFeedback> {
public:
    static constexpr float shakeSeconds = 0.4f;
    static constexpr float shakePixels = 14.0f;
    static constexpr float refusedSeconds = 1.2f;

    host::Ref<ShopSystem> shop;         // set by the content
    int ShopSystem::*price = nullptr;   // the shop's price field of this upgrade; set by the content
    host::Ref<host::Image> face;        // the button's image, found when created
    host::Ref<host::Text> label;        // the price text on it; set by the content
    host::Ref<host::Text> refusedText;  // hidden until a refused tap; set by the content
    Color payableFace;
    Color payableLabel;
    Color unpayableFace;
    Color unpayableLabel;

    void OnCreated() override;
    void OnUpdate() override;

    // True while the shop's wallet holds this upgrade's price.
    bool CanPay() const;
    // Bound to the button ahead of the shop's buy: a tap that the shop will refuse shakes the button and shows
    // the refusal.
    void Refuse();

private:
    void ShowPayable(bool payable);
    void Shake();

    float shakeLeft_ = 0.0f;
    float refusedLeft_ = 0.0f;
    float restX_ = 0.0f;  // the button's anchored x when still
};
