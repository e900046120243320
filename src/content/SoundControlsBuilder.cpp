/*
 * Stacks two buttons in a holder that also carries the SoundSettings component. A press calls that
 * component's cycle method, and the component keeps the buttons' labels, which start empty, as its
 * text targets.
 */
#include "content/SoundControlsBuilder.h"

#include "content/UiColors.h"
#include "content/UiParts.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "hud/SoundSettings.h"

namespace {

constexpr Vec2 controlSize{300.0f, 80.0f};
constexpr float controlGap = 16.0f;

// A button under the top-left corner of `controls`, `row` controls down, bound to `cycle`; returns its label.
host::Text& addControl(host::GameObject& controls, const char* name, int row, SoundSettings& settings,
                       void (SoundSettings::*cycle)()) {
    // Rows go down from the holder's top edge: row 0 at 0, row 1 at -(80 + 16) = -96.
    const float top = -static_cast<float>(row) * (controlSize.y + controlGap);
    host::Button& button = ui_parts::button(controls, name, {{0.0f, 1.0f}, {0.0f, top}, controlSize}, ui_colors::panel,
                                            "", ui_parts::smallFont);
    button.onClick.addListener(settings, cycle);
    return *button.gameObject().getComponentInChildren<host::Text>();
}

}  // namespace

void SoundControlsBuilder::build(host::GameObject& menu) {
    // Two rows and the gap between them: 80 * 2 + 16 = 176 high.
    const Vec2 size{controlSize.x, controlSize.y * 2.0f + controlGap};
    host::GameObject& controls = ui_parts::rect(menu, "Sound_Controls", {{0.0f, 1.0f}, {30.0f, -30.0f}, size});
    // Added before the buttons, which need it as their listener.
    auto& settings = controls.addComponent<SoundSettings>();
    settings.musicText = addControl(controls, "Music", 0, settings, &SoundSettings::CycleMusicVolume);
    settings.effectsText = addControl(controls, "Sound", 1, settings, &SoundSettings::CycleEffectsVolume);
}
