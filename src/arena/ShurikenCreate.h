#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Throws a star each time it is switched on: a copy of the star template at its own pose, gone after 0.45 s.
class ShurikenCreate : public host::ComponentOf<ShurikenCreate> {
public:
    static constexpr float starSeconds = 0.45f;

    host::Ref<host::GameObject> shuriken;       // template of the thrown star
    host::Ref<host::GameObject> shurikenClone;  // the last copy made
    int speedShruiken = 0;                      // carried for the content; unused

    void OnEnabled() override;
};
