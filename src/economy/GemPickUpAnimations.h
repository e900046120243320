#pragma once
#include <array>

#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/ui/RectTransform.h"
#include "host/view/Camera.h"

class YearPoints;

// The screen flights of picked-up gems, one per scene: a gem image flies from where the world gem was to the HUD
// gem icon, easing in, and only its arrival credits a random number of gems to the wallet. Flights are
// independent; one cut short (scene unloaded, this component destroyed) credits nothing.
class GemPickUpAnimations : public host::ComponentOf<GemPickUpAnimations> {
public:
    host::Ref<YearPoints> yearPoints;    // the scene's wallet, found at the first frame
    std::array<int, 2> amount{1, 1};     // smallest and largest credit per delivered gem, both included; content
    float speed = 1.0f;                  // flight rate: a flight lasts about 1 / speed seconds; content
    host::Ref<host::GameObject> target;  // the HUD gem icon where flights end; content
    host::Ref<host::Camera> cam;         // projects world positions; the main camera unless set
    host::Ref<host::GameObject> gemUI;   // template of the flying gem image; content
    host::Ref<host::GameObject> canvas;  // "Canvas", which holds the flying images

    void OnFirstFrame() override;

    // Starts a flight from the screen point of the world position `startPos`. Without a camera, canvas or image
    // template the gems are credited at once.
    void StartGemMove(Vec3 startPos);

private:
    void FindCollaborators();
    host::RectTransform* PlaceImage(Vec3 screenStart);
    host::Routine Fly(host::Ref<host::RectTransform> image, Vec2 from, Vec2 to);
    void Credit();
};
