#pragma once
// A small scene for the off-screen indicators: the main camera at the origin looking along +z, the player's crowd
// with its six arrow guides, "Canvas" with the panel "Ingame_UI" (hidden until the test starts the match) holding
// the six direction arrows under "Arrow Parents" and a screen-edge pointer per colour under "Pointers", and rival
// crowds, each with its marker as first child.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/ColorSlots.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/view/Camera.h"
#include "hud/EnemyArrowHandler.h"
#include "hud/EnemyLookAt.h"
#include "hud/Window_QuestPointer.h"
#include "match/GameManager.h"
#include "years/EnemyChangeEra.h"

namespace indicator_scene {

class IndicatorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(1.0f / 64);
        host::Scene& scene = engine.scene();
        scene.beginBuilding();
        host::GameObject& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<host::Camera>();

        player = &scene.createObject("PLAYER");
        player->setTag("Player");
        host::GameObject& guides = scene.createObject("Arrow Guides", player);
        for (std::string_view color : colorSlotNames) scene.createObject("Guide " + std::string(color), &guides);
        lookAt = &guides.addComponent<EnemyLookAt>();

        host::GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<host::RectTransform>();
        canvas.addComponent<host::Canvas>();
        panel = &fullRect(canvas, "Ingame_UI");
        host::GameObject& arrows = fullRect(*panel, "Arrow Parents");
        host::GameObject& pointers = fullRect(*panel, "Pointers");
        for (std::string_view color : colorSlotNames) {
            scene.createObject("Arrow " + std::string(color), &arrows).addComponent<host::RectTransform>();
            addPointer(pointers, color);
        }
        panel->setActive(false);
    }

    // Builds a rival crowd of `color` at `position`; call before start().
    host::GameObject& addRival(const std::string& color, Vec3 position) {
        host::GameObject& rival = engine.scene().createObject("Enemy " + color);
        rival.setTag("Enemy");
        rival.transform().setPosition(position);
        engine.scene().createObject("Marker", &rival);
        rival.addComponent<EnemyChangeEra>().color = color;
        rival.addComponent<EnemyArrowHandler>();
        return rival;
    }
    // Finishes the scene, runs its first frame and then starts the match with the in-match panel shown.
    void start() {
        engine.scene().finishBuilding();
        engine.runFrame();
        GameManager::isGameStarted = true;
        panel->setActive(true);
    }

    host::GameObject& pointerPicture(std::string_view color) {
        return *panel->find("Pointers/Pointer " + std::string(color) + "/Picture");
    }
    bool pointerShown(std::string_view color) { return pointerPicture(color).getComponent<host::Image>()->enabled(); }
    Vec2 pointerPosition(std::string_view color) {
        return pointerPicture(color).getComponent<host::RectTransform>()->screenPosition();
    }
    host::GameObject& arrow(std::string_view color) {
        return *panel->find("Arrow Parents/Arrow " + std::string(color));
    }

    host::Engine engine;
    host::GameObject* player = nullptr;
    host::GameObject* panel = nullptr;
    EnemyLookAt* lookAt = nullptr;

private:
    host::GameObject& fullRect(host::GameObject& parent, std::string name) {
        host::GameObject& object = engine.scene().createObject(std::move(name), &parent);
        auto& rect = object.addComponent<host::RectTransform>();
        rect.anchorMin = Vec2::zero();
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = Vec2::zero();
        return object;
    }
    // A pointer at the bottom-left corner whose hidden picture is its only child.
    void addPointer(host::GameObject& pointers, std::string_view color) {
        host::GameObject& pointer = engine.scene().createObject("Pointer " + std::string(color), &pointers);
        auto& rect = pointer.addComponent<host::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2::zero();
        host::GameObject& picture = engine.scene().createObject("Picture", &pointer);
        picture.addComponent<host::RectTransform>();
        picture.addComponent<host::Image>().setEnabled(false);
        auto& placer = pointer.addComponent<Window_QuestPointer>();
        placer.color = std::string(color);
        placer.order = 0;
    }
};

}  // namespace indicator_scene
