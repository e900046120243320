/*
 * Reads the shop, the power-ups and the spawner in turn, checking each number against a range.
 * Names in the spawner's lists become what the builder needs: a power-up name turns into its index
 * in powerUpNames, a chest gift into a yes or no for allies.
 */
#include "content/EconomyFile.h"

#include <array>
#include <string_view>

#include "content/JsonDocument.h"

namespace {

constexpr int maxBasePrice = 1'000'000;
constexpr float minDuration = 0.1f;
constexpr float maxDuration = 600.0f;
// In the order of the power-up types.
constexpr std::array<std::string_view, 4> powerUpNames{"speed", "years", "damage", "fireRate"};
// The order matters: index 0 is read as allies.
constexpr std::array<std::string_view, 2> giftNames{"allies", "years"};

EconomyContent::Shop readShop(const JsonField& field) {
    // Filled by position, so the reads must follow the field order of Shop; three ints would swap
    // unnoticed.
    return {field["baseSpeedCost"].integer(1, maxBasePrice), field["baseYearCost"].integer(1, maxBasePrice),
            field["baseFireRateCost"].integer(1, maxBasePrice)};
}

EconomyContent::PowerUps readPowerUps(const JsonField& field) {
    EconomyContent::PowerUps powerUps;
    powerUps.speedIncrease = field["speedIncrease"].number(0.0f, 50.0f);
    powerUps.addYear = field["addYear"].number(0.0f, 10000.0f);
    powerUps.timer = field["timer"].number(minDuration, maxDuration);
    powerUps.damageTimer = field["damageTimer"].number(minDuration, maxDuration);
    powerUps.fireRateTimer = field["fireRateTimer"].number(minDuration, maxDuration);
    return powerUps;
}

}  // namespace

EconomyContent readEconomyFile(const std::filesystem::path& file) {
    const JsonDocument document(file);
    const JsonField root = document.root();
    EconomyContent economy;
    economy.shop = readShop(root["shop"]);
    economy.powerUps = readPowerUps(root["powerUps"]);
    const JsonField spawner = root["spawner"];
    // Order and repeats are kept, so "speed", "damage", "damage" gives 0, 2, 2.
    for (const JsonField& item : spawner["powerUps"].items(0, "power-up names"))
        economy.spawnedPowerUps.push_back(static_cast<int>(item.choice(powerUpNames)));
    for (const JsonField& item : spawner["chests"].items(0, "chest gifts"))
        economy.chestsGiveAllies.push_back(item.choice(giftNames) == 0);
    return economy;
}
