#pragma once
// A small scene for the gem rewards: the main camera at the origin looking along +z, the screen overlay "Canvas"
// with the gem icon and GemPickUpAnimations, the inactive "Templates" with the flying gem image, the wallet, the
// sound player and a world gem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/EnemyDetect.h"
#include "common/Vec2.h"
#include "economy/GemMovement.h"
#include "economy/GemPickUpAnimations.h"
#include "economy/YearPoints.h"
#include "host/core/Engine.h"
#include "host/core/SharedFields.h"
#include "host/physics/BoxCollider.h"
#include "host/services/RecordingHaptics.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/view/AudioSource.h"
#include "host/view/Camera.h"
#include "hud/SoundPlayer.h"

namespace gem_scene {

inline constexpr float frameTime = 1.0f / 64;
inline constexpr Vec2 iconPosition{980.0f, 1820.0f};  // screen pixels
// With the camera at the origin, this world point is at the screen centre (540, 960).
inline constexpr Vec3 centreOfView{0.0f, 0.0f, 10.0f};

class GemSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SharedFields::resetAll();
        engine.setFixedFrameTime(frameTime);
        host::Scene& scene = engine.scene();
        host::GameObject& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<host::Camera>();

        templates = &scene.createObject("Templates");
        templates->setActive(false);
        host::GameObject& image = scene.createObject("Flying Gem", templates);
        image.addComponent<host::RectTransform>();
        image.addComponent<host::Image>();

        canvas = &scene.createObject("Canvas");
        canvas->addComponent<host::RectTransform>();
        canvas->addComponent<host::Canvas>();
        host::GameObject& icon = scene.createObject("Icon", canvas);
        auto& iconRect = icon.addComponent<host::RectTransform>();
        iconRect.anchorMin = iconRect.anchorMax = Vec2::zero();
        iconRect.anchoredPosition = iconPosition;
        flights = &canvas->addComponent<GemPickUpAnimations>();
        flights->amount = {3, 3};
        flights->speed = 2.0f;  // half a second
        flights->target = icon;
        flights->gemUI = image;

        wallet = &scene.createObject("Wallet").addComponent<YearPoints>();
        host::GameObject& speaker = scene.createObject("Sound Player");
        speaker.addComponent<host::AudioSource>();
        speaker.addComponent<SoundPlayer>().gemSFX = {"gem"};
        engine.runFrame();
    }

    GemMovement& addGem(Vec3 position) {
        host::GameObject& gem = engine.scene().createObject("Gem");
        gem.transform().setPosition(position);
        return gem.addComponent<GemMovement>();
    }
    // Something with a collider that touches gems.
    host::Collider& toucher(const std::string& tag) {
        host::GameObject& object = engine.scene().createObject("Toucher " + tag);
        object.setTag(tag);
        return object.addComponent<host::BoxCollider>();
    }
    // The flying images now under the canvas.
    std::vector<host::GameObject*> flyingImages() const {
        std::vector<host::GameObject*> images;
        for (std::size_t i = 0; i < canvas->childCount(); ++i)
            if (canvas->child(i).name() == "Flying Gem") images.push_back(&canvas->child(i));
        return images;
    }
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> names;
        for (const auto& request : engine.scene().find("Sound Player")->getComponent<host::AudioSource>()->history())
            names.push_back(request.clip.name);
        return names;
    }
    const std::vector<host::HapticPreset>& hapticsPlayed() {
        return static_cast<host::RecordingHaptics&>(engine.haptics()).played();
    }

    host::Engine engine;
    host::GameObject* templates = nullptr;  // inactive holder
    host::GameObject* canvas = nullptr;
    GemPickUpAnimations* flights = nullptr;
    YearPoints* wallet = nullptr;
};

}  // namespace gem_scene
