#pragma once
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/view/MeshRenderer.h"

// A guide arrow: its parent turns toward the nearest criminal, toward the judge once a criminal has been
// collected, or toward whatever an emergency call names. Shown during the tutorial and during an emergency.
class Arrow : public host::ComponentOf<Arrow> {
public:
    static constexpr float searchRange = 1000.0f;  // criminals farther away are not targeted

    host::Ref<host::GameObject> judge;            // level content: the final target
    host::Ref<host::GameObject> criminalList;     // the object tagged "Criminals"; its children are collected criminals
    host::Ref<host::GameObject> targetObject;     // what the arrow points at
    bool judgeFound = false;                      // the target has switched to the judge
    bool tutorialCompleted = false;               // set by the content once the tutorial is over
    host::Ref<host::MeshRenderer> arrowRenderer;  // the arrow's own renderer
    bool isEmergencyCallOn = false;               // an emergency target is being followed

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Follows `followObject` from now on and shows the arrow.
    void EmergencyCall(host::Ref<host::GameObject> followObject);

private:
    // The object tagged "Criminal" nearest to the arrow within searchRange (the first found on a tie), or null.
    host::GameObject* NearestCriminal() const;
    void ShowWhenNeeded();
    void TurnParentToTarget();
};
