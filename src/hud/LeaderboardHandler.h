#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/Color.h"
#include "common/ColorSlots.h"
#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

class EnemyChangeEra;
class EnemyYear;
class PlayerYear;

// The in-match table that ranks the crowds by year: three ranked lines and, while the player is not among
// them, a fourth line with the player's year. Enemy lines take their crowd's colour, the player's is cyan.
class LeaderboardHandler : public host::ComponentOf<LeaderboardHandler> {
public:
    // Lines 0-2 are ranks 1-3, line 3 is the player's extra line (at least 4). Level content.
    std::vector<host::Ref<host::Text>> texts;
    // Every rival crowd's era component, found at the start (an empty placeholder of 6 until then).
    std::vector<host::Ref<EnemyChangeEra>> enemyChangeEras = std::vector<host::Ref<EnemyChangeEra>>(colorSlotCount);
    // The year component of the crowd in each colour slot; missing where no crowd has that colour.
    std::array<host::Ref<EnemyYear>, colorSlotCount> enemyYearObjects;
    // A highlight frame behind each line, same indices as `texts` (at least 4). Level content.
    std::vector<host::Ref<host::Image>> frames;
    std::array<int, colorSlotCount> enemyYears{};         // year of each slot for this refresh, 0 if empty
    std::array<int, colorSlotCount> sortedEnemyYears{};   // the same, highest first
    std::array<int, colorSlotCount> enemyYearsToWrite{};  // for each rank, its slot
    std::array<int, colorSlotCount> enemyColorToWrite{};  // for each rank, its index into `colors`
    host::Ref<PlayerYear> playerYearObject;
    int playerYear = 0;
    int playerPosition = 0;  // the player's line (0-2) while among the first three
    // Text colour of each slot, in slot order. Level content.
    std::array<Color, colorSlotCount> colors{Color{0.2f, 0.4f, 1.0f},   Color{0.2f, 0.8f, 0.2f},
                                             Color{1.0f, 0.45f, 0.75f}, Color{0.6f, 0.3f, 0.9f},
                                             Color{0.9f, 0.15f, 0.15f}, Color{1.0f, 0.9f, 0.1f}};
    Color cyanColor{0.0f, 1.0f, 1.0f};  // text colour of the player's line. Level content

    // Once per match, shortly after the start tap: shows the frames, finds the crowds, writes the lines.
    void OnGameStart();
    // After every change of a year; only while the match runs.
    void RefreshTexts();

private:
    void TakeEnemyYears();
    void HandleEnemyYears();
    void DeterminePlayerPos();
    void WriteEnemyYears();

    void ReadSlotYears();
    void SortYears();
    void PairRanksWithSlots();
    void WritePlayerOutside();
    void WritePlayerInside();
    host::Text* LineText(int line) const;
    void WriteLine(int line, const std::string& text, Color color);
    void ClearLine(int line);
    void ShowFrame(int line, bool shown);
};
