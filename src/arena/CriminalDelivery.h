#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

class Arrow;

// On the arena player: the guide arrow's errand. Walking into a criminal collects it (it leaves the arena and goes
// under the object tagged "Criminals", which turns the arrow to the judge); walking into the judge with a criminal
// collected hands it over and completes the tutorial, which hides the arrow.
class CriminalDelivery : public host::ComponentOf<CriminalDelivery> {
public:
    host::Ref<host::GameObject> criminalList;  // the object tagged "Criminals", found at the first frame
    host::Ref<Arrow> arrow;                    // the scene's guide arrow, found at the first frame

    void OnFirstFrame() override;
    void OnTriggerEnter(host::Collider& other) override;

private:
    void Collect(host::GameObject& criminal);
    bool IsJudge(const host::GameObject& object) const;
};
