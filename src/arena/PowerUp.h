#pragma once
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"

class PopTextHandler;

// On the arena player: a "SpeedUp" pickup raises the shared base speed by 2 for 5 seconds; boosts stack.
class PowerUp : public host::ComponentOf<PowerUp> {
public:
    static constexpr float speedBoost = 2.0f;
    static constexpr float boostSeconds = 5.0f;

    host::Ref<PopTextHandler> popUpTexts;  // carried for the content; unused

    void OnTriggerEnter(host::Collider& other) override;

private:
    // Takes one boost back once its time is up.
    host::Routine EndBoostLater();
    void LogSpeed() const;
};
