#pragma once

namespace host {
class Collider;
class GameObject;
}  // namespace host

// What every knock-out in the gun arena does: the character's death model (its last child) is shown in its place
// for a few seconds and the character is removed.
class KillSequence {
public:
    static constexpr float deathModelSeconds = 4.0f;  // how long the shown death model stays

    // Knocks out a rival: shows its death model, removes it and lowers GameControl::enemyCount by one.
    static void Run(host::GameObject& rival);
    // Puts a copy of `character`'s last child, without parent, at the character's position with that child's world
    // angles and the character's local scale, and removes the copy after deathModelSeconds. A character without
    // children shows none.
    static void ShowDeathModel(host::GameObject& character);
    // The collider's object is already being removed in this frame (a knock-out earlier in the same step).
    static bool IsGone(const host::Collider& collider);
};
