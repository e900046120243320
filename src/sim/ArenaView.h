#pragma once
#include <vector>

#include "common/Vec3.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "sim/FightOdds.h"

namespace host {
class Scene;
}
class Destructable;
class PlayerYear;

// What the bot sees of a running match: its own crowd, the rival crowds still in play, the camps still standing
// and the size of the arena. The crowds and camps are looked up once, when the match starts (they only ever go
// away during a match); each look then reads their current state.
class ArenaView {
public:
    struct Rival {
        Vec3 position;
        FightOdds::Side strength;
    };

    // What one look shows. Positions are world positions on the ground.
    struct Sight {
        bool hasPlayer = false;  // the player's crowd is still there
        Vec3 playerPosition;
        FightOdds::Side player;
        std::vector<Rival> rivals;   // crowds with live points left
        std::vector<Vec3> camps;     // camps not broken yet
        float arenaHalfSize = 0.0f;  // half the side of the active layout's ground; 0 when there is none
    };

    // Finds the player's crowd, the crowds tagged "Enemy" and the camps tagged "Destructable" of the active layout.
    explicit ArenaView(const host::Scene& scene);

    Sight look() const;

private:
    void lookAtPlayer(Sight& sight) const;
    void lookAtRivals(Sight& sight) const;
    void lookAtCamps(Sight& sight) const;

    host::Ref<PlayerYear> player_;
    std::vector<host::Ref<host::GameObject>> rivals_;
    std::vector<host::Ref<Destructable>> camps_;
    float arenaHalfSize_ = 0.0f;
};
