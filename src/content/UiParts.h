#pragma once
#include <string>

#include "common/Color.h"
#include "common/Vec2.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

// Small steps that the interface builders repeat: canvases, placed rectangles, texts, images and buttons.
// Positions are screen pixels of the 1080 x 1920 portrait screen, measured from an anchor point of the parent
// rectangle, so that elements stay at their corner or edge on other screen sizes.
namespace ui_parts {

// Where a rectangle sits: its pivot is at `anchor` (fractions of the parent: (0, 0) bottom-left, (1, 1)
// top-right) moved by `offset` pixels, unless `pivot` says another point of the rectangle.
struct Place {
    Vec2 anchor;
    Vec2 offset;
    Vec2 size;
    Vec2 pivot{-1.0f, -1.0f};  // negative: the same as the anchor
};

// The HUD keeps this far from every screen edge, leaving the band along the edges to the rival pointers, which
// sit on a border 100 pixels in from the edges.
inline constexpr float hudMargin = 150.0f;

// Fonts in pixels.
inline constexpr float smallFont = 34.0f;
inline constexpr float mediumFont = 46.0f;
inline constexpr float largeFont = 80.0f;

// The root of an interface tree: a screen overlay, or a world-space canvas hanging at `height` above its parent.
host::GameObject& screenCanvas(host::Scene& scene, std::string name);
host::GameObject& worldCanvas(host::GameObject& parent, std::string name, float height);
// A rectangle placed in its parent.
host::GameObject& rect(host::GameObject& parent, std::string name, const Place& place);
// A rectangle that covers its parent.
host::GameObject& fullRect(host::GameObject& parent, std::string name);
host::Image& image(host::GameObject& parent, std::string name, const Place& place, Color color);
host::Image& shape(host::GameObject& parent, std::string name, const Place& place, host::Image::Shape shape,
                   Color color);
// Gives `picture` an outline `width` pixels wide.
void outline(host::Image& picture, Color color, float width);
host::Text& text(host::GameObject& parent, std::string name, const Place& place, std::string content, float fontSize,
                 Color color = Color::white());
// A button drawn as an image in `color` with its label centred on it.
host::Button& button(host::GameObject& parent, std::string name, const Place& place, Color color, std::string label,
                     float fontSize);
// Makes a click on `button` load the scene of build index `sceneIndex`.
void loadSceneOnClick(host::Button& button, int sceneIndex);

// A counter at the top-right corner inside the HUD margin: a dark plate with the icon (the gem, or the arena's
// coin) and a count starting at "0". Returns the count's text.
enum class CounterIcon { Gem, Coin };
host::Text& gemCounter(host::GameObject& parent, std::string name, CounterIcon icon = CounterIcon::Gem);
inline constexpr Vec2 counterSize{240.0f, 84.0f};

}  // namespace ui_parts
