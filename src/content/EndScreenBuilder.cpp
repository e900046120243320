/*
 * Builds one end screen from the outside in: a dimmed full-size layer, the pop-up on it, then the
 * title, the gem frame and the button. The wording and the object name come from the caller, so
 * one routine can serve different outcomes.
 */
#include "content/EndScreenBuilder.h"

#include "content/UiColors.h"
#include "content/UiParts.h"
#include "match/GameManager.h"

void EndScreenBuilder::build(host::GameObject& canvas, std::string name, const Wording& wording,
                             GameManager& gameManager) {
    host::GameObject& screen = ui_parts::fullRect(canvas, std::move(name));
    screen.addComponent<host::Image>().color = ui_colors::dim;  // also keeps touches from what lies behind
    host::GameObject& popup =
        ui_parts::image(screen, "Popup", {{0.5f, 0.5f}, {}, {880.0f, 1000.0f}}, ui_colors::popup).gameObject();
    ui_parts::text(popup, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 140.0f}}, wording.title, 96.0f);
    host::GameObject& frame =
        ui_parts::image(popup, "Frame", {{0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 380.0f}}, ui_colors::frame).gameObject();
    ui_parts::text(frame, "Label", {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 70.0f}}, "GEMS EARNED",
                   ui_parts::mediumFont);
    host::GameObject& textFrame =
        ui_parts::image(frame, "TextFrame", {{0.5f, 0.5f}, {0.0f, -40.0f}, {520.0f, 170.0f}}, ui_colors::inset)
            .gameObject();
    // Shows "+0" until another value is written; the object is found by its name, so renaming it
    // breaks the path.
    ui_parts::text(textFrame, "Text_Value", {{0.5f, 0.5f}, {}, {500.0f, 150.0f}}, "+0", 96.0f, ui_colors::gem);
    // The listener is bound to this GameManager, which must still exist when the button is
    // pressed.
    ui_parts::button(popup, "Restart", {{0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 160.0f}}, ui_colors::action,
                     wording.button, 64.0f)
        .onClick.addListener(gameManager, &GameManager::Restart);
    // Hidden last, once the whole tree stands.
    screen.setActive(false);
}
