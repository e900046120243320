/*
 * Turns the arrow's parent towards a target that is chosen in stages. The first frame picks the
 * nearest criminal, a non-empty criminal list later switches the target to the judge, and
 * EmergencyCall puts any given object in its place. Each update sets the visibility first and then
 * turns the parent, which is skipped without a parent or a target.
 */
#include "arena/Arrow.h"

#include "host/core/Scene.h"

void Arrow::OnCreated() {
    criminalList = scene().findWithTag("Criminals");
    arrowRenderer = gameObject().getComponent<host::MeshRenderer>();
}

void Arrow::OnFirstFrame() { targetObject = NearestCriminal(); }

void Arrow::OnUpdate() {
    ShowWhenNeeded();
    if (!tutorialCompleted) TurnParentToTarget();
    if (!judgeFound && criminalList && criminalList->childCount() > 0) {
        // The flag lets this switch happen once, so an emergency target named afterwards is not
        // replaced by the judge.
        judgeFound = true;
        targetObject = judge;
    }
    if (isEmergencyCallOn) TurnParentToTarget();
}

void Arrow::EmergencyCall(host::Ref<host::GameObject> followObject) {
    isEmergencyCallOn = true;
    targetObject = followObject;
}

host::GameObject* Arrow::NearestCriminal() const {
    const Vec3 from = transform().position();
    host::GameObject* nearest = nullptr;
    float nearestDistance = searchRange;
    for (host::GameObject* criminal : scene().findAllWithTag("Criminal")) {
        const float d = distance(from, criminal->transform().position());
        // Strictly less: a criminal at exactly 1000 units is not chosen.
        if (d < nearestDistance) {
            nearest = criminal;
            nearestDistance = d;
        }
    }
    return nearest;
}

void Arrow::ShowWhenNeeded() {
    const bool visible = isEmergencyCallOn || !tutorialCompleted;
    if (arrowRenderer && arrowRenderer->enabled() != visible) arrowRenderer->setEnabled(visible);
}

void Arrow::TurnParentToTarget() {
    host::GameObject* pivot = gameObject().parent();
    if (pivot && targetObject) pivot->transform().lookAt(targetObject->transform().position());
}
