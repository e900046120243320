/*
 * Turns the running scene into the plain snapshot the planner works on. The constructor searches
 * the scene once and keeps references; look() then fills a fresh Sight in three passes, for the
 * player, the rivals and the camps, each leaving out what is gone. Nothing is searched for again,
 * so a view is of use only for the scene it was made from.
 */
#include "sim/ArenaView.h"

#include "combat/DetectForEnemy.h"
#include "combat/EnemyDetect.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "crowds/Destructable.h"
#include "host/core/Scene.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {

// The year components share the names of their defaults but not that of the current year, which is
// why yearValue comes in separately.
template <class Year>
FightOdds::Side sideOf(const Year& year, float yearValue, int livePoints, float attackInterval) {
    // The order must follow the fields of FightOdds::Side, since swapped floats would still
    // compile.
    return {yearValue, livePoints, attackInterval, year.defaultYearValue, year.defaultDamage, year.damageValue};
}

// The ground of the active layout is a box as wide as the arena.
float groundHalfSize(const host::Scene& scene) {
    const host::GameObject* levels = scene.find("Levels");
    if (!levels) return 0.0f;
    for (std::size_t i = 0; i < levels->childCount(); ++i) {
        const host::GameObject& layout = levels->child(i);
        if (!layout.activeSelf()) continue;
        // An x scale of 60 gives 30. An active layout without this child lets the search go on to
        // the next.
        if (const host::GameObject* ground = layout.findChild("Ground"))
            return ground->transform().lossyScale().x * 0.5f;
    }
    // Zero switches off the planner's wall penalty.
    return 0.0f;
}

}  // namespace

ArenaView::ArenaView(const host::Scene& scene)
    : player_(scene.findObjectOfType<PlayerYear>()), arenaHalfSize_(groundHalfSize(scene)) {
    for (host::GameObject* crowd : scene.findAllWithTag("Enemy")) rivals_.emplace_back(crowd);
    for (host::GameObject* camp : scene.findAllWithTag("Destructable"))
        if (Destructable* destructable = camp->getComponent<Destructable>()) camps_.emplace_back(destructable);
}

ArenaView::Sight ArenaView::look() const {
    Sight sight;
    sight.arenaHalfSize = arenaHalfSize_;
    lookAtPlayer(sight);
    lookAtRivals(sight);
    lookAtCamps(sight);
    return sight;
}

void ArenaView::lookAtPlayer(Sight& sight) const {
    // Leaving early keeps hasPlayer false, on which the planner stands still.
    if (!player_) return;
    const host::GameObject& crowd = player_->gameObject();
    const auto* points = crowd.getComponent<CollectAlly>();
    if (!points) return;
    // Without a detector the attack interval becomes 0, which FightOdds::duel takes as a fight not
    // won.
    const auto* detector = crowd.getComponentInChildren<EnemyDetect>();
    sight.hasPlayer = true;
    sight.playerPosition = crowd.transform().position();
    sight.player =
        sideOf(*player_, player_->playerYearValue, points->livePoints, detector ? detector->clock.timerToAttack : 0.0f);
}

void ArenaView::lookAtRivals(Sight& sight) const {
    for (const host::Ref<host::GameObject>& crowd : rivals_) {
        if (!crowd || crowd->isPendingDestroy()) continue;
        const auto* year = crowd->getComponent<EnemyYear>();
        const auto* points = crowd->getComponent<CollectAllyEnemy>();
        // A crowd at zero points must not get through, or the planner could pick it as the weakest
        // rival.
        if (!year || !points || points->livePoints <= 0) continue;
        const auto* detector = crowd->getComponentInChildren<DetectForEnemy>();
        sight.rivals.push_back(
            {crowd->transform().position(),
             sideOf(*year, year->enemyYearValue, points->livePoints, detector ? detector->clock.timerToAttack : 0.0f)});
    }
}

void ArenaView::lookAtCamps(Sight& sight) const {
    // A broken camp's object can still exist, so the flag is asked as well; otherwise the bot
    // would keep walking to it.
    for (const host::Ref<Destructable>& camp : camps_)
        if (camp && !camp->isDestroyed) sight.camps.push_back(camp->gameObject().transform().position());
}
