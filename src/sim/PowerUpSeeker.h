#pragma once
#include <optional>
#include <vector>

#include "common/Vec3.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Scene;
}

// Picks the power-up that the bot's crowd walks over on its way: the nearest pickup within reach, looked for a few
// times a second. A pickup not reached within a few seconds (behind an obstacle, say) is left alone from then on.
class PowerUpSeeker {
public:
    static constexpr float reach = 12.0f;         // pickups farther from the crowd are not worth the detour
    static constexpr double lookSeconds = 0.25;   // how often the arena is searched for pickups
    static constexpr double giveUpSeconds = 4.0;  // a chase that lasts longer is abandoned

    // The walking direction on the ground (unit length) from the player's crowd toward the chosen pickup, or none
    // when there is no pickup worth taking. `now` is game time.
    std::optional<Vec3> course(const host::Scene& scene, double now);
    // Forgets the chase and the abandoned pickups, for a new match.
    void reset() { *this = PowerUpSeeker{}; }

private:
    void lookForTarget(const host::Scene& scene, double now);
    bool isAbandoned(const host::GameObject& pickup) const;

    host::Ref<host::GameObject> crowd_;  // the object tagged "Player", looked up again while missing
    host::Ref<host::GameObject> target_;
    double chasedSince_ = 0.0;
    double nextLookAt_ = 0.0;
    std::vector<host::Ref<host::GameObject>> abandoned_;
};
