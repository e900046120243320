#pragma once
#include <string>
#include <vector>

#include "host/ui/LabelStyle.h"
#include "host/base/Rect.h"

namespace host {

// Immediate-mode labels: UI draw hooks call label() each frame; the front end draws what was collected. The
// rectangle is in screen pixels with the origin at the bottom-left corner, like every other UI rectangle.
// The input module clears the labels when the frame's drawing stage begins, so after a frame has run
// labelsThisFrame() holds exactly the labels of that frame's UI draw hooks.
class ImmediateGui {
public:
    struct Label {
        Rect rect;
        std::string text;
        LabelStyle style;
    };

    static void label(Rect rect, std::string text, LabelStyle style = {});
    static const std::vector<Label>& labelsThisFrame();
    // Called by the input module before the UI draw hooks.
    static void beginFrame();
};

}  // namespace host
