/*
 * Gives the movement tests a fixture in which a stick value travels the same path as in play:
 * holdStick() writes it through CustomStick to a control, and the controller's input action reads
 * it from there. A test first sets any stored values, then calls build(), then startMatch() if the
 * crowd is to walk, and runs frames. Positions and yaw are read back from the crowd's transform.
 */
#pragma once
// A small scene for the movement tests: the interface overlay with the floating stick and its positioner, and the
// player's crowd object with its character mover and controller reading the stick.
#include <gtest/gtest.h>

#include <string>

#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/input/InputAction.h"
#include "host/input/InputControls.h"
#include "host/input/InputModule.h"
#include "host/physics/CharacterMover.h"
#include "host/store/Store.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "match/GameManager.h"
#include "movement/CustomStick.h"
#include "movement/JoystickPositioner.h"
#include "movement/PlayerController.h"

namespace stick_scene {

// Used both by the knob, which writes to this control, and by the controller's action, which reads
// it. If the two differed, holdStick() would have no effect on the crowd.
inline constexpr const char* stickPath = "<Gamepad>/rightStick";
inline constexpr float frameTime = 1.0f / 64;

class StickSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
    }

    // Builds the scene (after the test has set the store) and runs its first frame.
    void build() {
        // The bracket spans both halves of the scene, so the fields assigned after each
        // addComponent are in place when building finishes.
        engine.scene().beginBuilding();
        buildInterface();
        buildCrowd();
        engine.scene().finishBuilding();
        engine.runFrame();
    }

    void buildInterface() {
        host::GameObject& overlay = engine.scene().createObject("Canvas");
        overlay.addComponent<host::RectTransform>();
        overlay.addComponent<host::Canvas>();
        auto& positionerComponent = overlay.addComponent<JoystickPositioner>();
        // The start and end of a touch listen to the same press control; only the Release
        // interaction tells them apart.
        positionerComponent.firstTouch = host::InputAction::button(std::string(host::InputControls::touchPressPath));
        positionerComponent.endTouch = host::InputAction::button(std::string(host::InputControls::touchPressPath),
                                                                 host::InputAction::Interaction::Release);
        positionerComponent.touchScreenPos =
            host::InputAction::value2D(std::string(host::InputControls::touchPositionPath));
        positioner = &positionerComponent;

        host::GameObject& knob = engine.scene().createObject("Stick", &overlay);
        auto& rect = knob.addComponent<host::RectTransform>();
        // Equal anchors at zero tie the knob to its parent's lower left corner, so
        // anchoredPosition is measured from there and the size stays fixed at sizeDelta.
        rect.anchorMin = rect.anchorMax = Vec2::zero();
        rect.sizeDelta = {100.0f, 100.0f};
        knob.addComponent<host::Image>();
        stick = &knob.addComponent<CustomStick>();
        stick->controlPath = stickPath;
        stickRect = &rect;
    }

    void buildCrowd() {
        host::GameObject& crowdObject = engine.scene().createObject("Player");
        crowdObject.setTag("Player");
        crowdObject.addComponent<host::CharacterMover>();
        controller = &crowdObject.addComponent<PlayerController>();
        controller->joystick = host::InputAction::value2D(stickPath);
        crowd = &crowdObject;
    }

    void startMatch() { GameManager::isGameStarted = true; }
    // Puts `value` on the stick's control; the controller reads it from the next frame on.
    void holdStick(Vec2 value) { stick->sendValueToControl(value); }
    Vec3 crowdPosition() const { return crowd->transform().position(); }
    float crowdYaw() const { return crowd->transform().eulerAngles().y; }

    host::Engine engine;
    // Initialised from the engine, so it has to be declared after it: members are constructed in
    // declaration order.
    host::InputModule& input = host::InputModule::install(engine);
    // These pointers stay null until build() has run. They refer to objects in the engine's scene
    // and own nothing.
    JoystickPositioner* positioner = nullptr;
    CustomStick* stick = nullptr;
    host::RectTransform* stickRect = nullptr;
    PlayerController* controller = nullptr;
    host::GameObject* crowd = nullptr;
};

}  // namespace stick_scene
