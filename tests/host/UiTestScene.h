#pragma once
#include <string>
#include <vector>

#include "host/core/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerHandler.h"
#include "host/ui/RectTransform.h"

// Building blocks for UI tests: canvases, images at screen rectangles, and a handler that logs what it receives.
namespace uitest {

// Every pointer event received, as "name:event", in order.
inline std::vector<std::string> pointerLog;

class PointerRecorder : public host::ComponentOf<PointerRecorder>, public host::PointerHandler {
public:
    explicit PointerRecorder(std::string label) : name(std::move(label)) {}
    std::string name;
    bool readsDragTarget = true;
    host::PointerEventData last;

    void OnPointerDown(const host::PointerEventData* data) override { note("down", data); }
    void OnDrag(const host::PointerEventData* data) override { note("drag", data); }
    void OnPointerUp(const host::PointerEventData* data) override { note("up", data); }
    bool readsTargetUnderPointerOnDrag() const override { return readsDragTarget; }

private:
    void note(const char* event, const host::PointerEventData* data) {
        last = host::PointerEventData::require(data);
        pointerLog.push_back(name + ":" + event);
    }
};

inline host::GameObject& makeCanvas(host::Scene& scene, std::string name, int sortingOrder = 0) {
    host::GameObject& o = scene.createObject(std::move(name));
    o.addComponent<host::RectTransform>();
    o.addComponent<host::Canvas>().sortingOrder = sortingOrder;
    return o;
}

// A rectangle anchored at its parent's bottom-left corner, so `area` is relative to that corner.
inline host::RectTransform& placeRect(host::GameObject& o, host::Rect area) {
    auto& rect = o.addComponent<host::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2::zero();
    rect.anchoredPosition = area.min();
    rect.sizeDelta = area.size();
    return rect;
}

inline host::GameObject& makeImage(host::GameObject& parent, std::string name, host::Rect area) {
    host::GameObject& o = parent.scene().createObject(std::move(name), &parent);
    placeRect(o, area);
    o.addComponent<host::Image>();
    return o;
}

// An image that records the pointer events it receives under its own name.
inline host::GameObject& makeTarget(host::GameObject& parent, const std::string& name, host::Rect area) {
    host::GameObject& o = makeImage(parent, name, area);
    o.addComponent<PointerRecorder>(name);
    return o;
}

}  // namespace uitest
