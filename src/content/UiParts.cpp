/*
 * Creates the basic pieces of the interface as scene objects. Most helpers build on one another:
 * rect makes a placed object, image and text add a component to it, and shape, button and
 * gemCounter extend those. They return the component or object that the caller goes on to
 * configure. Roots come from the two canvas functions, which differ only in render mode and in
 * where the object hangs.
 */
#include "content/UiParts.h"

#include "content/SceneParts.h"
#include "content/UiColors.h"
#include "content/UiIcons.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/ui/RectTransform.h"
#include "hud/FeedbackSounds.h"

namespace ui_parts {

namespace {

host::GameObject& canvasObject(host::GameObject& object, host::Canvas::RenderMode mode) {
    object.addComponent<host::RectTransform>();
    object.addComponent<host::Canvas>().renderMode = mode;
    return object;
}

}  // namespace

host::GameObject& screenCanvas(host::Scene& scene, std::string name) {
    return canvasObject(scene.createObject(std::move(name)), host::Canvas::RenderMode::ScreenOverlay);
}

host::GameObject& worldCanvas(host::GameObject& parent, std::string name, float height) {
    return canvasObject(scene_parts::placedChild(parent, std::move(name), {0.0f, height, 0.0f}),
                        host::Canvas::RenderMode::WorldSpace);
}

host::GameObject& rect(host::GameObject& parent, std::string name, const Place& place) {
    host::GameObject& object = scene_parts::child(parent, std::move(name));
    auto& area = object.addComponent<host::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its actual size in pixels.
    area.anchorMin = area.anchorMax = place.anchor;
    // Only x is tested, so a negative pivot.x discards pivot.y as well. With the default, a
    // rectangle anchored at (1, 1) hangs by its own top-right corner.
    area.pivot = place.pivot.x < 0.0f ? place.anchor : place.pivot;
    area.anchoredPosition = place.offset;
    area.sizeDelta = place.size;
    return object;
}

host::GameObject& fullRect(host::GameObject& parent, std::string name) {
    host::GameObject& object = scene_parts::child(parent, std::move(name));
    auto& area = object.addComponent<host::RectTransform>();
    area.anchorMin = Vec2::zero();
    area.anchorMax = {1.0f, 1.0f};
    // The anchors span the whole parent and sizeDelta is the difference from that span, so zero
    // means exactly the parent's size, even after the parent is resized.
    area.sizeDelta = Vec2::zero();
    return object;
}

host::Image& image(host::GameObject& parent, std::string name, const Place& place, Color color) {
    auto& picture = rect(parent, std::move(name), place).addComponent<host::Image>();
    picture.color = color;
    return picture;
}

host::Image& shape(host::GameObject& parent, std::string name, const Place& place, host::Image::Shape shape,
                   Color color) {
    host::Image& picture = image(parent, std::move(name), place, color);
    picture.shape = shape;
    return picture;
}

void outline(host::Image& picture, Color color, float width) {
    picture.outlineColor = color;
    picture.outlineWidth = width;
}

host::Text& text(host::GameObject& parent, std::string name, const Place& place, std::string content, float fontSize,
                 Color color) {
    auto& label = rect(parent, std::move(name), place).addComponent<host::Text>();
    label.text = std::move(content);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

host::Button& button(host::GameObject& parent, std::string name, const Place& place, Color color, std::string label,
                     float fontSize) {
    host::Image& face = image(parent, std::move(name), place, color);
    // The label's rectangle is as large as the face, anchored and pivoted at the middle, so it
    // covers the button exactly.
    text(face.gameObject(), "Label", {{0.5f, 0.5f}, {}, place.size}, std::move(label), fontSize);
    return face.gameObject().addComponent<host::Button>();
}

host::Text& gemCounter(host::GameObject& parent, std::string name, CounterIcon icon) {
    host::GameObject& counter =
        image(parent, std::move(name), {{1.0f, 1.0f}, {-hudMargin, -hudMargin}, counterSize}, ui_colors::panel)
            .gameObject();
    // On the 240-pixel plate the icon covers 16 to 76 from the left edge and the value 84 to 224,
    // which leaves 8 pixels between them. Changing counterSize or either width shifts that gap.
    UiIcons::add(counter, "Icon", {{0.0f, 0.5f}, {16.0f, 0.0f}, {60.0f, 60.0f}},
                 icon == CounterIcon::Gem ? UiIcon::Gem : UiIcon::Coin);
    return text(counter, "Value", {{1.0f, 0.5f}, {-16.0f, 0.0f}, {140.0f, 70.0f}}, "0", mediumFont);
}

void loadSceneOnClick(host::Button& button, int sceneIndex) {
    // The listener is kept by the button itself and runs later, so it holds a Ref and checks it at
    // the click instead of keeping a plain reference.
    const host::Ref<host::Button> control = button;
    button.onClick.addListener([control, sceneIndex] {
        if (host::Button* pressed = control.get()) {
            // The tap sound is started before the scene change is requested, while the pressed
            // button's scene is still at hand.
            FeedbackSounds::PlayIn(pressed->scene(), SoundMoment::Tap);
            pressed->engine().loadScene(sceneIndex);
        }
    });
}

}  // namespace ui_parts
