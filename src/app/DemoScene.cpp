/*
 * Builds the demo scene entirely in code: a camera, a floor, the player's crowd, its rivals, a
 * screen overlay and music. Crowds go by index, where 0 is the player and higher numbers are
 * rivals; the index also decides the colour, year, health and starting place. The player's crowd
 * is made before the overlay because the stick and the burst button both keep a reference to it.
 * The small helpers each create an object under a given parent and set its components, so
 * positions are relative to that parent.
 */
#include "app/DemoScene.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/DemoBurst.h"
#include "app/DemoStick.h"
#include "app/DemoWander.h"
#include "content/SoundNames.h"
#include "host/core/Scene.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/view/Animator.h"
#include "host/view/AudioSource.h"
#include "host/view/Camera.h"
#include "host/view/MeshRenderer.h"
#include "host/view/ParticleEffect.h"
#include "hud/MusicTrack.h"

namespace {

using host::GameObject;
using host::PrimitiveShape;

// Picked by crowd index modulo the size: the player is blue, crowd 5 is yellow and crowd 6 is blue
// again.
constexpr std::array<Color, 6> crowdColors = {{
    {0.20f, 0.45f, 0.95f},  // blue
    {0.25f, 0.80f, 0.30f},  // green
    {0.95f, 0.45f, 0.75f},  // pink
    {0.60f, 0.35f, 0.85f},  // purple
    {0.90f, 0.20f, 0.20f},  // red
    {0.98f, 0.85f, 0.20f},  // yellow
}};
constexpr Color skin{0.96f, 0.80f, 0.66f};
constexpr Vec3 arenaCentre{0.0f, 0.0f, 7.0f};
constexpr int rivalsPerRing = 5;

GameObject& addShape(GameObject& parent, const char* name, PrimitiveShape shape, Color color, Vec3 position,
                     Vec3 scale) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    auto& renderer = o.addComponent<host::MeshRenderer>();
    renderer.shape = shape;
    renderer.color = color;
    return o;
}

// Members stand in a sunflower pattern around the crowd's centre.
void addMembers(GameObject& crowd, Color color) {
    for (int k = 0; k < DemoScene::membersPerCrowd; ++k) {
        GameObject& member = crowd.scene().createObject("Member_" + std::to_string(k), &crowd);
        // The square root keeps the density even, since the area of the disc then grows in step
        // with the member count: member 4 stands 1.1 from the centre, member 16 stands 2.2. The
        // angle step below is the golden angle in radians, about 137.5 degrees, which keeps
        // members from lining up in spokes.
        const float radius = 0.55f * std::sqrt(static_cast<float>(k));
        const float angle = static_cast<float>(k) * 2.39996f;
        member.transform().setLocalPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        // The burst button finds these animators through the children of the crowd and triggers
        // the cheer on them.
        member.addComponent<host::Animator>();
        addShape(member, "Body", PrimitiveShape::Capsule, color, {0.0f, 0.42f, 0.0f}, {0.55f, 0.42f, 0.55f});
        addShape(member, "Head", PrimitiveShape::Sphere, skin, {0.0f, 1.02f, 0.0f}, {0.36f, 0.36f, 0.36f});
    }
}

host::RectTransform& placeRect(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = o.addComponent<host::RectTransform>();
    // Both anchors share one point, so the rectangle does not stretch with its parent and
    // sizeDelta is its whole size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Stretched over its parent.
void fillParent(GameObject& o) {
    auto& rect = o.addComponent<host::RectTransform>();
    rect.anchorMin = Vec2::zero();
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = Vec2::zero();
}

host::Text& addText(GameObject& parent, const char* name, std::string text, float size, Vec2 anchor, Vec2 position,
                    Vec2 area) {
    GameObject& o = parent.scene().createObject(name, &parent);
    placeRect(o, anchor, position, area);
    auto& label = o.addComponent<host::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    return label;
}

void addHealthBar(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Color color, float value) {
    GameObject& bar = parent.scene().createObject("Health", &parent);
    placeRect(bar, anchor, position, size);
    bar.addComponent<host::Image>().color = color;
    bar.addComponent<host::Slider>().setValue(value);
}

// The year text and health bar over a crowd.
void addCrowdLabel(GameObject& crowd, int index, Color color) {
    GameObject& canvasObject = crowd.scene().createObject("Canvas", &crowd);
    canvasObject.transform().setLocalPosition({0.0f, 2.6f, 0.0f});
    // The size is in the canvas's own units, which the label and bar positions below are measured
    // in as well.
    canvasObject.addComponent<host::RectTransform>().sizeDelta = {240.0f, 110.0f};
    canvasObject.addComponent<host::Canvas>().renderMode = host::Canvas::RenderMode::WorldSpace;
    // The year only tells the crowds apart: crowd 0 shows 1900, crowd 3 shows 1975.
    addText(canvasObject, "Year", std::to_string(1900 + 25 * index), 52.0f, {0.5f, 1.0f}, {0.0f, -30.0f},
            {240.0f, 60.0f});
    // The bars differ from crowd to crowd: crowd 0 is full, crowd 5 stands at 0.4, and crowd 6
    // starts over at full.
    addHealthBar(canvasObject, {0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 26.0f}, color,
                 1.0f - 0.12f * static_cast<float>(index % 6));
}

GameObject& addCrowd(host::Scene& scene, int index) {
    const Color color = crowdColors[static_cast<std::size_t>(index) % crowdColors.size()];
    GameObject& crowd = scene.createObject(index == 0 ? "Player" : "Enemy_" + std::to_string(index));
    crowd.setTag(index == 0 ? "Player" : "Enemy");
    addMembers(crowd, color);
    addCrowdLabel(crowd, index, color);
    return crowd;
}

// Rivals stand on arcs in front of the player, five to an arc, every other one further back, each arc further out.
Vec3 rivalSpot(int rival) {
    // Rivals count from 0 here, so rivals 0 to 4 fill the first arc and rival 5 opens the second.
    const int ring = rival / rivalsPerRing;
    const int slot = rival % rivalsPerRing;
    // The five slots spread from 40 to 140 degrees, with 90 pointing straight ahead along z, and
    // each further arc is turned by 13 degrees. Rival 6 is slot 1 of ring 1: 40 + 25 + 13 = 78
    // degrees at radius 9 + 6 + 10 = 25, which puts it near x 5.2 and z 27.5. The division is done
    // in float because the slot is converted first; in whole numbers the middle slots would lose
    // their fractions.
    const float degrees =
        40.0f + 100.0f * static_cast<float>(slot) / (rivalsPerRing - 1) + 13.0f * static_cast<float>(ring);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float radius = 9.0f + 6.0f * static_cast<float>(slot % 2) + 10.0f * static_cast<float>(ring);
    return {std::cos(radians) * radius, 0.0f, 3.0f + std::sin(radians) * radius};
}

void addRival(host::Scene& scene, int index) {
    GameObject& crowd = addCrowd(scene, index);
    auto& wander = crowd.addComponent<DemoWander>();
    // Index 0 is the player, so the first rival, index 1, takes spot 0.
    wander.centre = rivalSpot(index - 1);
    // Rivals start at different angles and get different throw intervals, so they do not move and
    // throw in step. The interval is added to the component's own default: rival 2 waits 0.6
    // longer than that.
    wander.angle = static_cast<float>(index) * 70.0f;
    wander.secondsBetweenThrows += 0.3f * static_cast<float>(index);
}

GameObject& addPlayer(host::Scene& scene) {
    GameObject& crowd = addCrowd(scene, 0);

    // The audio source has to sit on the crowd object itself, because DemoBurst looks for it
    // there; the particle effect may be on a child, since it is searched for among the children
    // too.
    crowd.addComponent<host::AudioSource>();
    GameObject& effect = scene.createObject("Burst", &crowd);
    effect.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
    auto& particles = effect.addComponent<host::ParticleEffect>();
    particles.color = {1.0f, 0.85f, 0.25f};
    particles.duration = 1.2f;
    return crowd;
}

// The match's loop plays under the demo.
void addMusic(host::Scene& scene) {
    auto& music = scene.createObject("Music").addComponent<MusicTrack>();
    music.menuMusic = {std::string(sound_names::matchMusic)};
    // Both tracks are the same, so the same loop is named for the menu and for the match.
    music.matchMusic = music.menuMusic;
}

void addCamera(host::Scene& scene) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.0f, 14.0f, -14.0f});
    // The same point as arenaCentre, where the floor lies; moving the floor means changing both.
    camera.transform().lookAt({0.0f, 0.0f, 7.0f});
    camera.addComponent<host::Camera>().fieldOfView = 60.0f;
}

void addOverlay(host::Scene& scene, GameObject& player) {
    GameObject& canvas = scene.createObject("Overlay");
    canvas.addComponent<host::RectTransform>();
    canvas.addComponent<host::Canvas>();
    addText(canvas, "Title", "Crowd demo", 84.0f, {0.5f, 1.0f}, {0.0f, -110.0f}, {1000.0f, 140.0f}).color = {
        0.1f, 0.15f, 0.3f};

    GameObject& touchArea = scene.createObject("Touch area", &canvas);
    fillParent(touchArea);
    // Alpha 0 makes the area invisible although it covers the whole canvas.
    touchArea.addComponent<host::Image>().color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto& stick = touchArea.addComponent<DemoStick>();
    GameObject& base = scene.createObject("Stick base", &touchArea);
    placeRect(base, Vec2::zero(), Vec2::zero(), {260.0f, 260.0f});
    base.addComponent<host::Image>().color = {1.0f, 1.0f, 1.0f, 0.35f};
    // The knob is a child of the base, so it moves along with the base and is hidden with it.
    GameObject& knob = scene.createObject("Stick knob", &base);
    placeRect(knob, Vec2::zero(), Vec2::zero(), {120.0f, 120.0f});
    knob.addComponent<host::Image>().color = {1.0f, 1.0f, 1.0f, 0.8f};
    // The stick starts out hidden; DemoStick gets both objects by reference below.
    base.setActive(false);
    stick.stickBase = base;
    stick.stickKnob = knob;
    stick.crowd = player;

    addHealthBar(canvas, {0.5f, 0.0f}, {0.0f, 340.0f}, {720.0f, 44.0f}, {0.92f, 0.3f, 0.3f}, 0.7f);
    GameObject& button = scene.createObject("Burst button", &canvas);
    placeRect(button, {0.5f, 0.0f}, {0.0f, 180.0f}, {440.0f, 140.0f});
    button.addComponent<host::Image>().color = {1.0f, 0.55f, 0.1f};
    auto& burst = button.addComponent<DemoBurst>();
    // Burst does nothing without a crowd, so this reference is what makes the button work.
    burst.crowd = player;
    // The listener is a component on the button's own object, so the two belong to the same part
    // of the scene.
    button.addComponent<host::Button>().onClick.addListener(burst, &DemoBurst::Burst);
    GameObject& label = scene.createObject("Label", &button);
    fillParent(label);
    auto& text = label.addComponent<host::Text>();
    text.text = "Burst!";
    text.fontSize = 64.0f;
}

}  // namespace

// The count includes the player: 5 crowds give the player and four rivals, and a count of 1 or
// less gives the player alone.
void DemoScene::build(host::Scene& scene, int crowds) {
    addCamera(scene);
    GameObject& floor = scene.createObject("Floor");
    floor.transform().setPosition(arenaCentre);
    floor.transform().setLocalScale({4.0f, 1.0f, 4.0f});
    auto& floorRenderer = floor.addComponent<host::MeshRenderer>();
    floorRenderer.shape = PrimitiveShape::Plane;
    floorRenderer.color = {0.86f, 0.80f, 0.66f};
    GameObject& player = addPlayer(scene);
    for (int i = 1; i < crowds; ++i) addRival(scene, i);
    addOverlay(scene, player);
    addMusic(scene);
}
