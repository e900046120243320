/*
 * Turns each activation into at most one player hit and one rival knock-out. OnEnabled starts the
 * animation, the sound and the timer; contacts arrive from the object's own trigger or from a
 * child volume and share the same two flags, so the first one wins. Disable clears the flags and
 * switches off the parent container, ready for the next activation.
 */
#include "arena/GunShotProjectile.h"

#include "arena/EnemyAnimatorController.h"
#include "arena/EnemyControl.h"
#include "arena/KillSequence.h"
#include "arena/Player.h"
#include "arena/PlayerLeftText.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"

void GunShotProjectile::OnEnabled() {
    if (auto* animation = gameObject().getComponentInParent<EnemyAnimatorController>()) animation->ShootAnim();
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaShot);
    invoke(&GunShotProjectile::Disable, shotSeconds);
}

void GunShotProjectile::Disable() {
    isPlayerShot = false;
    isEnemyShot = false;
    if (host::GameObject* container = gameObject().parent()) container->setActive(false);
}

void GunShotProjectile::OnTriggerEnter(host::Collider& other) {
    if (other.gameObject().compareTag("Player")) HitPlayer(true);
    if (other.gameObject().compareTag("Enemy")) HitRival(other, false);
}

void GunShotProjectile::CustomColliderHit(host::Collider& other) {
    // A player hit through a child volume does not grow the shooter, unlike one through the
    // object's own trigger.
    if (other.gameObject().compareTag("Player")) HitPlayer(false);
    if (other.gameObject().compareTag("Enemy")) HitRival(other, true);
}

void GunShotProjectile::HitPlayer(bool growsShooter) {
    if (isPlayerShot) return;
    isPlayerShot = true;
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaHit);
    if (auto* player = scene().findObjectOfType<Player>()) player->Shot();
    if (growsShooter) GrowShooter(Shooter());
}

void GunShotProjectile::HitRival(host::Collider& other, bool untag) {
    if (isEnemyShot) return;
    // Set before the IsGone test: touching a rival that is already being removed still uses up
    // this shot's knock-out and grows the shooter, but does not lower enemyCount again.
    isEnemyShot = true;
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaHit);
    GrowShooter(Shooter());
    if (KillSequence::IsGone(other)) return;
    host::GameObject& rival = other.gameObject();
    if (untag) rival.setTag("Untagged");
    KillSequence::Run(rival);
    // Has to follow Run, which lowers enemyCount, so that the display shows the new count and can
    // open the win screen.
    if (auto* display = scene().findObjectOfType<PlayerLeftText>()) display->RefreshText();
}

EnemyControl* GunShotProjectile::Shooter() const { return gameObject().getComponentInParent<EnemyControl>(); }

void GunShotProjectile::GrowShooter(EnemyControl* shooter) {
    if (!shooter) return;
    host::Transform& grown = shooter->transform();
    // Growth adds up rather than multiplies: a scale of 1 becomes 1.6 after one hit and 2.2 after
    // two.
    grown.setLocalScale(grown.localScale() + Vec3::one() * growthPerHit);
}
