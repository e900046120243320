#include "app/UiCollector.h"

#include <algorithm>

#include "host/ui/Canvas.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/RectTransform.h"
#include "host/core/Scene.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/core/Transform.h"

namespace {

void addBox(std::vector<UiItem>& out, host::Rect rect, Color color, const UiPlacement& placement) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
    out.push_back({UiItem::Kind::Box, rect, color, {}, 0.0f, host::TextAlignment::MiddleCenter, placement});
}

bool turnsOrScales(const host::Transform& transform) {
    const Vec3 scale = transform.localScale();
    return transform.localRotation() != Quat::identity() || scale.x != 1.0f || scale.y != 1.0f;
}

}  // namespace

std::vector<UiItem> UiCollector::collect(const host::Scene& scene) {
    std::vector<UiItem> items;
    for (const host::Canvas* canvas : host::Canvas::rootsInDrawOrder(scene)) {
        if (!canvas->isVisible()) continue;
        // The top rectangle stands for the canvas itself, whose transform places it in the world, not on screen.
        const host::GameObject& top = canvas->gameObject();
        addObject(top, {}, items);
        for (std::size_t i = 0; i < top.childCount(); ++i) visit(top.child(i), {}, items);
    }
    for (const host::ImmediateGui::Label& label : host::ImmediateGui::of(scene.engine()).labelsThisFrame())
        if (!label.text.empty())
            items.push_back({UiItem::Kind::Text, label.rect, label.style.color, label.text,
                             static_cast<float>(label.style.fontSize), label.style.alignment, {}});
    return items;
}

void UiCollector::visit(const host::GameObject& object, const UiPlacement& above, std::vector<UiItem>& out) {
    if (!object.activeSelf()) return;
    const UiPlacement placement = placementOf(object, above);
    addObject(object, placement, out);
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(object.child(i), placement, out);
}

UiPlacement UiCollector::placementOf(const host::GameObject& object, const UiPlacement& above) {
    const host::RectTransform* rectTransform = object.getComponent<host::RectTransform>();
    if (!rectTransform || !turnsOrScales(object.transform())) return above;
    const host::Transform& own = object.transform();
    return above.after(UiPlacement::about(rectTransform->screenPosition(), own.localRotation(), own.localScale()));
}

void UiCollector::addObject(const host::GameObject& object, const UiPlacement& placement, std::vector<UiItem>& out) {
    const host::RectTransform* rectTransform = object.getComponent<host::RectTransform>();
    if (!rectTransform) return;
    const host::Rect rect = rectTransform->screenRect();
    const host::Image* image = object.getComponent<host::Image>();
    if (image && !image->enabled()) image = nullptr;
    const host::Slider* slider = object.getComponent<host::Slider>();
    if (slider && slider->enabled()) {
        addBox(out, rect, sliderTrack, placement);
        host::Rect fill = rect;
        fill.width *= slider->normalizedValue();
        addBox(out, fill, image ? image->color : sliderFillWithoutImage, placement);
    } else if (image) {
        host::Rect filled = rect;
        filled.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
        addBox(out, filled, image->color, placement);
    }
    const host::Text* text = object.getComponent<host::Text>();
    if (text && text->enabled() && !text->text.empty() && text->color.a > 0.0f)
        out.push_back({UiItem::Kind::Text, rect, text->color, text->text, text->fontSize,
                       host::TextAlignment::MiddleCenter, placement});
}
