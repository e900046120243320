/*
 * Chooses one finger action per call from the present positions of player, rivals and armor. An
 * attack spans calls: one presses, later ones drag, and the one that finds a rival within reach
 * lifts, after which the next call presses again. Distances ignore height, and no target is
 * remembered between calls.
 */
#include "sim/ArenaBot.h"

#include "arena/Player.h"
#include "host/core/Engine.h"
#include "host/input/InputModule.h"
#include "host/view/Screen.h"

namespace {

Vec2 screenCentre(const host::Screen& screen) {
    return {static_cast<float>(screen.width()) * 0.5f, static_cast<float>(screen.height()) * 0.5f};
}

float groundDistance(Vec3 a, Vec3 b) { return distance(Vec3{a.x, 0.0f, a.z}, Vec3{b.x, 0.0f, b.z}); }

}  // namespace

ArenaBot::ArenaBot(host::Engine& engine, BotStyle style)
    : engine_(engine), style_(style), finger_(host::InputModule::install(engine)) {}

void ArenaBot::act() {
    const host::GameObject* player = engine_.scene().findWithTag("Player");
    const Player* character = player ? player->getComponent<Player>() : nullptr;
    if (style_ == BotStyle::Passive || !character) return finger_.lift();
    const Vec3 at = player->transform().position();
    const host::GameObject* rival = nearestTagged("Enemy", at);
    // The huge distance stands for having no rival, so armor still counts as free to fetch.
    const float rivalDistance = rival ? groundDistance(rival->transform().position(), at) : 1e9f;
    // Pressing uses up this call; steering and the reach test wait for the next one.
    if (!finger_.isDown()) return finger_.press(screenCentre(host::Screen::of(engine_)));
    // A player scaled to 1.5 swings at rivals nearer than 6.
    if (rival && rivalDistance < reach * player->transform().localScale().x) return finger_.lift();
    const host::GameObject* armor = character->armor ? nullptr : nearestTagged("Armor", at);
    // A rival at exactly 15 is already close enough to be preferred to armor.
    const host::GameObject* target = armor && rivalDistance > closeRival ? armor : rival;
    // With nothing to go for, the finger stays where it is.
    if (target) steerToward(at, target->transform().position());
}

const host::GameObject* ArenaBot::nearestTagged(const char* tag, Vec3 from) const {
    const host::GameObject* nearest = nullptr;
    float best = 0.0f;
    for (const host::GameObject* candidate : engine_.scene().findAllWithTag(tag)) {
        const float d = groundDistance(candidate->transform().position(), from);
        // The strict comparison keeps the first of equally near objects.
        if (!nearest || d < best) {
            nearest = candidate;
            best = d;
        }
    }
    return nearest;
}

// The camera looks along +z, so the screen's right and up are the ground's +x and +z.
void ArenaBot::steerToward(Vec3 from, Vec3 to) {
    const Vec3 heading = Vec3{to.x - from.x, 0.0f, to.z - from.z}.normalized();
    // Measured from the press point, not the finger's present place, so repeated calls do not
    // lengthen the drag. A target 3 to the right and 4 ahead gives an offset of (48, 64).
    finger_.moveTo(finger_.pressPosition() + Vec2{heading.x, heading.z} * dragPixels);
}
