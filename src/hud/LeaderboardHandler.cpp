/*
 * Ranks the crowds by whole years and writes the result to text lines and frames. The match start
 * gathers the crowds and runs the first refresh. A refresh reads the years by slot, sorts a copy,
 * pairs each rank with a slot for its colour, places the player and then writes the lines. The
 * order matters, because each step reads members that the earlier ones have filled.
 */
#include "hud/LeaderboardHandler.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "common/YearMath.h"
#include "host/base/DevLog.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Scene.h"
#include "match/GameManager.h"
#include "years/EnemyChangeEra.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {

// Ranks use the lines below rankedLines and the player's extra line comes right after them, so the
// two numbers change together.
constexpr int rankedLines = 3;
constexpr int playerLine = 3;

std::string listed(const std::array<int, colorSlotCount>& values) {
    std::string list;
    for (int value : values) list += " " + std::to_string(value);
    return list;
}

}  // namespace

void LeaderboardHandler::OnGameStart() {
    // Frames 0-2 have to be on before the first refresh, because WritePlayerOutside does not touch
    // them.
    for (const auto& frame : frames)
        if (frame) frame->setEnabled(true);
    enemyChangeEras.clear();
    for (EnemyChangeEra* era : scene().findObjectsOfType<EnemyChangeEra>()) enemyChangeEras.emplace_back(era);
    engine().devLog().write("enemy change era length: " + std::to_string(enemyChangeEras.size()));
    playerYearObject = scene().findObjectOfType<PlayerYear>();
    TakeEnemyYears();
    RefreshTexts();
}

void LeaderboardHandler::RefreshTexts() {
    // Outside a running match the lines and the stored years keep their last values.
    if (!GameManager::isGameStarted || GameManager::isGameFinished) return;
    HandleEnemyYears();
    DeterminePlayerPos();
    WriteEnemyYears();
}

// Two crowds of one colour share its slot; the one met last keeps it.
void LeaderboardHandler::TakeEnemyYears() {
    for (const auto& era : enemyChangeEras) {
        if (!era) continue;
        const int slot = colorSlotOf(era->color);
        if (slot < 0) continue;
        enemyYearObjects[slot] = era->gameObject().getComponent<EnemyYear>();
    }
}

void LeaderboardHandler::HandleEnemyYears() {
    ReadSlotYears();
    SortYears();
    PairRanksWithSlots();
}

void LeaderboardHandler::ReadSlotYears() {
    for (std::size_t slot = 0; slot < enemyYearObjects.size(); ++slot) {
        const auto& enemy = enemyYearObjects[slot];
        if (!enemy) engine().devLog().write(std::to_string(slot) + " enemy null");
        // A slot without a crowd counts as year 0, which WritePlayerInside later turns into a
        // blank line.
        enemyYears[slot] = enemy ? truncateToInt(enemy->enemyYearValue) : 0;
    }
    engine().devLog().write("enemy years:" + listed(enemyYears));
}

void LeaderboardHandler::SortYears() {
    // Only the copy is sorted: PairRanksWithSlots still needs enemyYears in slot order.
    sortedEnemyYears = enemyYears;
    std::sort(sortedEnemyYears.begin(), sortedEnemyYears.end(), std::greater<>());
    engine().devLog().write("sorted enemy years:" + listed(sortedEnemyYears));
}

// Equal years are listed in slot order: each rank takes the lowest slot with its year not taken above it.
void LeaderboardHandler::PairRanksWithSlots() {
    // Years 5, 9, 5, 0, 0, 0 sort to 9, 5, 5, 0, 0, 0, and the ranks get slots 1, 0, 2, 3, 4, 5.
    // Without the marks both fives would take slot 0 and its colour.
    std::array<bool, colorSlotCount> paired{};
    for (std::size_t rank = 0; rank < sortedEnemyYears.size(); ++rank) {
        for (std::size_t slot = 0; slot < enemyYears.size(); ++slot) {
            if (enemyYears[slot] != sortedEnemyYears[rank]) continue;
            if (paired[slot]) {
                engine().devLog().write("AYNI YIL");
                continue;
            }
            paired[slot] = true;
            enemyYearsToWrite[rank] = static_cast<int>(slot);
            enemyColorToWrite[rank] = static_cast<int>(slot);
            engine().devLog().write("rank " + std::to_string(rank) + " slot " + std::to_string(slot));
            break;
        }
    }
}

// A player whose year equals an enemy's is ranked below that enemy.
void LeaderboardHandler::DeterminePlayerPos() {
    if (!playerYearObject) return;
    playerYear = truncateToInt(playerYearObject->playerYearValue);
    for (int line = 0; line < rankedLines; ++line) {
        if (playerYear > sortedEnemyYears[line]) {
            playerPosition = line;
            return;
        }
    }
}

void LeaderboardHandler::WriteEnemyYears() {
    if (!playerYearObject) {
        engine().devLog().write("Player null");
        return;
    }
    // The years are in falling order, so beating the third enemy is enough to be among the first
    // three, and playerPosition is then sure to be fresh.
    if (playerYear > sortedEnemyYears[rankedLines - 1])
        WritePlayerInside();
    else
        WritePlayerOutside();
}

// The three enemy ranks fill lines 0-2 and the player gets the extra line; frames 0-2 stay as they are.
void LeaderboardHandler::WritePlayerOutside() {
    for (int line = 0; line < rankedLines; ++line) {
        const int colorIndex = enemyColorToWrite[line];
        WriteLine(line, std::to_string(line + 1) + ". " + std::to_string(sortedEnemyYears[line]), colors[colorIndex]);
        engine().devLog().write("line " + std::to_string(line) + " colour " + std::to_string(colorIndex));
    }
    WriteLine(playerLine, std::to_string(playerYear) + " (YOU)", cyanColor);
    ShowFrame(playerLine, true);
}

// The player takes its ranked line; the two highest enemies fill the other two, a year of 0 leaves a blank.
void LeaderboardHandler::WritePlayerInside() {
    WriteLine(playerPosition, std::to_string(playerPosition + 1) + ". " + std::to_string(playerYear) + " (YOU)",
              cyanColor);
    ShowFrame(playerPosition, true);
    for (int rank = 0; rank < rankedLines - 1; ++rank) {
        const int line = playerPosition <= rank ? rank + 1 : rank;
        const int year = sortedEnemyYears[rank];
        if (year == 0)
            ClearLine(line);
        else
            WriteLine(line, std::to_string(line + 1) + ". " + std::to_string(year), colors[enemyColorToWrite[rank]]);
        ShowFrame(line, year != 0);
    }
    // The extra line may still show the player from an earlier refresh, so it is emptied here.
    ClearLine(playerLine);
    ShowFrame(playerLine, false);
}

// Lines or frames that the content does not provide are skipped.
host::Text* LeaderboardHandler::LineText(int line) const {
    return line < std::ssize(texts) ? texts[line].get() : nullptr;
}

void LeaderboardHandler::WriteLine(int line, const std::string& text, Color color) {
    if (host::Text* shown = LineText(line)) {
        shown->text = text;
        shown->color = color;
    }
}

void LeaderboardHandler::ClearLine(int line) {
    if (host::Text* shown = LineText(line)) shown->text.clear();
}

void LeaderboardHandler::ShowFrame(int line, bool shown) {
    // The index is tested first, so that a short list is not read past its end.
    if (line < std::ssize(frames) && frames[line]) frames[line]->setEnabled(shown);
}
