#pragma once
#include <string>
#include <vector>

#include "host/base/Rect.h"
#include "host/core/EngineModule.h"
#include "host/ui/LabelStyle.h"

namespace host {

class Engine;

// Immediate-mode labels of one engine: UI draw hooks call label() each frame; the front end draws what was
// collected. The rectangle is in screen pixels with the origin at the bottom-left corner, like every other UI
// rectangle. The labels are cleared when the frame's drawing stage begins, so after a frame has run
// labelsThisFrame() holds exactly the labels of that frame's UI draw hooks.
class ImmediateGui final : public EngineModule {
public:
    struct Label {
        Rect rect;
        std::string text;
        LabelStyle style;
    };

    // The engine's immediate-mode labels, added to the engine at their first use.
    static ImmediateGui& of(Engine& engine);

    void label(Rect rect, std::string text, LabelStyle style = {});
    const std::vector<Label>& labelsThisFrame() const { return labels_; }

    void draw() override { labels_.clear(); }

private:
    std::vector<Label> labels_;
};

}  // namespace host
