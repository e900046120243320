/*
 * Assembles the whole interface under one canvas. The shop, leaderboard and pop-up components are
 * added before the panels, because the panel builders take references to them.
 */
#include "content/HudBuilder.h"

#include "content/EndScreenBuilder.h"
#include "content/MatchUiBuilder.h"
#include "content/MenuBuilder.h"
#include "content/UiParts.h"
#include "economy/ShopSystem.h"
#include "hud/LeaderboardHandler.h"
#include "hud/PopTextHandler.h"

void HudBuilder::build(host::Scene& scene, GameManager& gameManager, float yearBonus) {
    host::GameObject& canvas = ui_parts::screenCanvas(scene, "Canvas");
    auto& shop = canvas.addComponent<ShopSystem>();
    auto& leaderboard = canvas.addComponent<LeaderboardHandler>();
    auto& popTexts = canvas.addComponent<PopTextHandler>();
    MatchUiBuilder::build(canvas, leaderboard, popTexts, yearBonus);
    MenuBuilder::build(canvas, shop);
    // Both end screens come from the same builder and differ only in object name, title and button
    // text.
    EndScreenBuilder::build(canvas, "Win_UI", {"VICTORY!", "NEXT LEVEL"}, gameManager);
    EndScreenBuilder::build(canvas, "Lose_UI", {"DEFEATED", "TRY AGAIN"}, gameManager);
}
