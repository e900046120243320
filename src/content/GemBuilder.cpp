/*
 * Hangs the gem rewards on a scene that is already built. The canvas gets the flight component
 * first, pointed at the HUD icon and at a new image template; then each launch of the content
 * becomes an object of its own under its layout. "Canvas", "Levels" and a gem template with a
 * parent must exist beforehand, because build uses them straight away.
 */
#include "content/GemBuilder.h"

#include <string>

#include "content/SceneParts.h"
#include "content/UiColors.h"
#include "content/UiParts.h"
#include "economy/GemPickUpAnimations.h"
#include "economy/InstantiateGem.h"

namespace {

constexpr Vec2 flyingGemSize{56.0f, 56.0f};  // as big as the HUD gem icon it flies to

}  // namespace

void GemBuilder::build(host::Scene& scene, const GemContent& gems, const SceneTemplates& templates) {
    host::GameObject& canvas = *scene.find("Canvas");
    auto& flights = canvas.addComponent<GemPickUpAnimations>();
    flights.amount = gems.amount;
    flights.speed = gems.speed;
    flights.target = canvas.find("Ingame_UI/InGame_Gem_Count/Icon");
    flights.gemUI = flyingGem(*templates.gem->parent());

    host::GameObject& levels = *scene.find("Levels");
    // launch.layout is used as a child index, so the children of "Levels" must stand in the order
    // of the layouts the launches were read against.
    for (const GemContent::Launch& launch : gems.launches)
        addLaunch(scene_parts::path(levels.child(launch.layout), "Gem Launches"), launch, templates);
}

// A gem that takes no touches, so that a flight never swallows a tap.
host::GameObject& GemBuilder::flyingGem(host::GameObject& holder) {
    host::Image& image = ui_parts::shape(holder, "Flying Gem", {{0.0f, 0.0f}, {}, flyingGemSize, {0.5f, 0.5f}},
                                         host::Image::Shape::Diamond, ui_colors::gem);
    ui_parts::outline(image, ui_colors::outline, 3.0f);
    image.raycastTarget = false;
    return image.gameObject();
}

void GemBuilder::addLaunch(host::GameObject& launches, const GemContent::Launch& launch,
                           const SceneTemplates& templates) {
    // The number is the count of children before this one is added, so the first set is "Launch 0"
    // and the next "Launch 1".
    host::GameObject& set = scene_parts::child(launches, "Launch " + std::to_string(launches.childCount()));
    auto& launcher = set.addComponent<InstantiateGem>();
    launcher.gem = templates.gem;
    launcher.coinInitialPos = scene_parts::placedChild(set, "Start", launch.from);
    for (std::size_t i = 0; i < launch.to.size(); ++i)
        launcher.coinTargets.emplace_back(scene_parts::placedChild(set, "Landing " + std::to_string(i), launch.to[i]));
}
