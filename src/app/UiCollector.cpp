#include "app/UiCollector.h"

#include <algorithm>

#include "host/Canvas.h"
#include "host/GameObject.h"
#include "host/Image.h"
#include "host/ImmediateGui.h"
#include "host/RectTransform.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace {

void addBox(std::vector<UiItem>& out, host::Rect rect, Color color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    out.push_back({UiItem::Kind::Box, rect, color, {}, 0.0f, host::TextAlignment::MiddleCenter});
}

}  // namespace

std::vector<UiItem> UiCollector::collect(const host::Scene& scene) {
    std::vector<UiItem> items;
    const std::vector<host::Canvas*> canvases = host::Canvas::rootsInDrawOrder(scene);
    // A world-space canvas without its own camera looks for the main camera, through the whole scene, for every
    // rectangle in it; giving it the main camera while its rectangles are placed gives the same places at once.
    std::vector<host::Canvas*> pinned;
    if (host::Camera* main = host::Camera::main(scene))
        for (host::Canvas* canvas : canvases)
            if (canvas->isWorldSpace() && !canvas->worldCamera) {
                canvas->worldCamera = main;
                pinned.push_back(canvas);
            }
    for (const host::Canvas* canvas : canvases)
        if (canvas->isVisible()) visit(canvas->gameObject(), items);
    for (host::Canvas* canvas : pinned) canvas->worldCamera = nullptr;
    for (const host::ImmediateGui::Label& label : host::ImmediateGui::labelsThisFrame())
        if (!label.text.empty())
            items.push_back({UiItem::Kind::Text, label.rect, label.style.color, label.text,
                             static_cast<float>(label.style.fontSize), label.style.alignment});
    return items;
}

void UiCollector::visit(const host::GameObject& object, std::vector<UiItem>& out) {
    if (!object.activeSelf()) return;
    addObject(object, out);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), out);
}

void UiCollector::addObject(const host::GameObject& object, std::vector<UiItem>& out) {
    const host::RectTransform* rectTransform = object.getComponent<host::RectTransform>();
    if (!rectTransform) return;
    const host::Rect rect = rectTransform->screenRect();
    const host::Image* image = object.getComponent<host::Image>();
    if (image && !image->enabled()) image = nullptr;
    const host::Slider* slider = object.getComponent<host::Slider>();
    if (slider && slider->enabled()) {
        addBox(out, rect, sliderTrack);
        host::Rect fill = rect;
        fill.width *= slider->normalizedValue();
        addBox(out, fill, image ? image->color : sliderFillWithoutImage);
    } else if (image) {
        host::Rect filled = rect;
        filled.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
        addBox(out, filled, image->color);
    }
    const host::Text* text = object.getComponent<host::Text>();
    if (text && text->enabled() && !text->text.empty() && text->color.a > 0.0f)
        out.push_back(
            {UiItem::Kind::Text, rect, text->color, text->text, text->fontSize, host::TextAlignment::MiddleCenter});
}
