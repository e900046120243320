#pragma once
#include <array>

#include "common/ColorSlots.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// Turns one interface arrow per colour slot toward its rival crowd, by way of an invisible guide child of this
// object that looks at the crowd. The arrow of a slot without a crowd, or whose crowd is gone, is hidden for good.
class EnemyLookAt : public host::ComponentOf<EnemyLookAt> {
public:
    using SlotObjects = std::array<host::Ref<host::GameObject>, colorSlotCount>;

    SlotObjects invisibleArrows;  // the guides: this object's first six children, taken when created
    SlotObjects UIarrows;         // the first six children of "Canvas" / "Ingame_UI/Arrow Parents", when created
    SlotObjects enemies;          // the rival crowd of each slot, found at the first frame

    void OnCreated() override;
    void OnFirstFrame() override;
    // Runs whether or not the match has started.
    void OnUpdate() override;

private:
    static void TakeFirstChildren(const host::GameObject* parent, SlotObjects& into);
    void PointArrow(std::size_t slot);
};
