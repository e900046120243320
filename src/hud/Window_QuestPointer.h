#pragma once
#include <string>

#include "common/Vec2.h"
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/view/Camera.h"

// A screen-edge pointer serving one crowd colour: while the match runs and the crowd's marker is outside the inner
// part of the screen, its picture sits on the border nearest to the marker, turned in the direction from the
// player's crowd to that crowd; it is hidden while the crowd is in view or gone.
class Window_QuestPointer : public host::ComponentOf<Window_QuestPointer> {
public:
    static constexpr float borderMargin = 100.0f;     // pixels between the screen edge and the inner part
    static constexpr float behindCameraDrop = 10.0f;  // a marker behind the camera is lowered by this x (1 + depth)

    host::Ref<host::Camera> uiCamera;                     // the main camera, taken when created
    std::string arrowSprite;                              // the picture's name, level content
    std::string color;                                    // the crowd colour served, level content
    int order = 0;                                        // index of the child carrying the picture, level content
    host::Ref<host::GameObject> player;                   // the object tagged "Player", found when created
    host::Ref<host::GameObject> targetPosition;           // the served crowd's marker, set by EnemyArrowHandler
    host::Ref<host::RectTransform> pointerRectTransform;  // the picture's rectangle, found when created
    host::Ref<host::Image> pointerImage;                  // the picture; enabling it shows the pointer

    host::Ref<host::GameObject> TargetPosition() const { return targetPosition; }
    void SetTargetPosition(host::Ref<host::GameObject> marker) { targetPosition = marker; }

    void OnCreated() override;
    // Decides afresh each frame while the match runs; before the start the content's state stays.
    void OnUpdate() override;

private:
    void Show(bool shown);
    Vec3 MarkerOnScreen(Vec3 marker) const;
    static bool IsInView(Vec3 screenPoint, Vec2 screenSize);
    void TurnToward(Vec3 marker);
    void PlaceOnBorder(Vec3 screenPoint, Vec2 screenSize);
};
