#include "economy/GemPickUpAnimations.h"

#include <algorithm>
#include <climits>

#include "economy/YearPoints.h"
#include "host/base/DevLog.h"
#include "host/base/Random.h"
#include "host/core/Engine.h"
#include "host/core/FrameTime.h"
#include "host/core/Scene.h"

namespace {

// Where a UI element sits on the screen overlay: its pivot in screen pixels.
Vec2 screenPositionOf(const host::GameObject& element) {
    const auto* rect = element.getComponent<host::RectTransform>();
    const Vec3 world = element.transform().position();
    return rect ? rect->screenPosition() : Vec2{world.x, world.y};
}

}  // namespace

void GemPickUpAnimations::OnFirstFrame() { FindCollaborators(); }

// Also run by a pick-up that comes before this component's first frame.
void GemPickUpAnimations::FindCollaborators() {
    if (!yearPoints) yearPoints = scene().findObjectOfType<YearPoints>();
    if (!canvas) canvas = scene().find("Canvas");
    if (!cam) cam = host::Camera::main(scene());
}

void GemPickUpAnimations::StartGemMove(Vec3 startPos) {
    FindCollaborators();
    if (!cam || !canvas || !gemUI) {
        engine().devLog().write("gem flight without camera, canvas or image: credited at once");
        Credit();
        return;
    }
    const Vec3 start = cam->worldToScreenPoint(startPos);
    host::RectTransform* image = PlaceImage(start);
    const Vec2 from{start.x, start.y};
    const Vec2 to = target ? screenPositionOf(*target) : from;
    startRoutine(Fly(image, from, to));
}

// A copy of the image template under the canvas, anchored at the bottom-left corner on the screen point.
host::RectTransform* GemPickUpAnimations::PlaceImage(Vec3 screenStart) {
    host::GameObject& copy = scene().instantiate(*gemUI, &gameObject());
    copy.setParent(canvas.get(), false);
    auto* rect = copy.getComponent<host::RectTransform>();
    if (!rect) rect = &copy.addComponent<host::RectTransform>();
    rect->anchorMin = rect->anchorMax = Vec2::zero();
    rect->anchoredPosition = {screenStart.x, screenStart.y};
    return rect;
}

host::Routine GemPickUpAnimations::Fly(host::Ref<host::RectTransform> image, Vec2 from, Vec2 to) {
    float progress = 0.0f;
    do {
        // A rate that is not positive would never arrive; such a flight lands at once.
        progress = speed > 0.0f ? progress + speed * time().deltaTime : 1.0f;
        const float eased = std::clamp(progress * progress * progress, 0.0f, 1.0f);
        if (image) image->setScreenPosition(from + (to - from) * eased);
        co_await host::WaitEndOfFrame{};
    } while (progress < 1.0f);
    Credit();
    if (image) scene().destroy(image->gameObject());
}

void GemPickUpAnimations::Credit() {
    const auto [fewest, most] = std::minmax(amount[0], amount[1]);
    const int gems = engine().random().range(fewest, static_cast<int>(std::min<long long>(most + 1LL, INT_MAX)));
    if (yearPoints) yearPoints->CurrentPoints(gems);
}
