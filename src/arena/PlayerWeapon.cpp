/*
 * Runs one swing per activation of the weapon object. OnEnabled starts the timer, camera shake,
 * effect, sound and animation; the first contact, from the own trigger or through
 * CollideInChildren, goes to KnockOut; Disable ends the swing by switching off the parent
 * container. isCollided limits a swing to one contact and is cleared in OnDisabled for the next.
 */
#include "arena/PlayerWeapon.h"

#include <string>

#include "arena/CameraShake.h"
#include "arena/CoinDrop.h"
#include "arena/GameControl.h"
#include "arena/KillSequence.h"
#include "arena/PlayerAnimatorController.h"
#include "arena/PlayerLeftText.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/physics/Collider.h"
#include "hud/FeedbackSounds.h"

void PlayerWeapon::OnFirstFrame() {
    playerScale = scene().findWithTag("Player");
    canvas = scene().find("Canvas");
    enemyCountUI = canvas ? canvas->findChild("Ingame_UI") : nullptr;
    if (enemyCountUI) {
        enemyCountUI->setActive(true);
        // The marks are named from 1: kills[0] is the child "1", kills[1] the child "2".
        for (std::size_t i = 0; i < kills.size(); ++i) kills[i] = enemyCountUI->findChild(std::to_string(i + 1));
        playerLeftText = enemyCountUI->getComponentInChildren<host::Text>(true);
    }
    coinsDropParent = scene().find("Coins");
    coinsDrop = coinsDropParent ? coinsDropParent->findChild("Coin") : nullptr;
    if (playerLeftText) playerLeftText->text = PlayerLeftText::TextFor(GameControl::enemyCount);
}

void PlayerWeapon::OnEnabled() {
    invoke(&PlayerWeapon::Disable, swingSeconds);
    if (auto* shake = scene().findObjectOfType<CameraShake>()) shake->sallanmaSuresi = 1.0f;
    ShowSwingEffect();
    FeedbackSounds::PlayIn(scene(), SoundMoment::ArenaShot);
    if (auto* animation = scene().findObjectOfType<PlayerAnimatorController>()) animation->ShootAnim();
}

void PlayerWeapon::OnDisabled() { isCollided = false; }

void PlayerWeapon::ShowSwingEffect() {
    host::GameObject* player = scene().findWithTag("Player");
    host::GameObject* swordChild = player ? player->findChild("Sword") : nullptr;
    if (!swordChild) return;
    sword = swordChild;
    // The effect is looked up once and then kept, while the sword is looked up again at each
    // swing.
    if (!windvFx) windvFx = swordChild->findChild("WindVFX");
    if (windvFx) windvFx->setActive(true);
}

void PlayerWeapon::Disable() {
    if (windvFx && sword) windvFx->setActive(false);
    // Switching off the parent takes this object with it, which leads to OnDisabled and clears
    // isCollided.
    if (host::GameObject* container = gameObject().parent()) container->setActive(false);
}

void PlayerWeapon::OnTriggerEnter(host::Collider& other) {
    if (other.gameObject().compareTag("Enemy")) KnockOut(other);
}

// Unlike OnTriggerEnter this makes no tag test, so the caller must report only rivals.
void PlayerWeapon::CollideInChildren(host::Collider& other) { KnockOut(other); }

void PlayerWeapon::KnockOut(host::Collider& other) {
    if (isCollided) return;
    // Set before the IsGone test, so touching a rival that is already being removed still uses up
    // the swing, without a second kill being counted.
    isCollided = true;
    if (KillSequence::IsGone(other)) return;
    host::GameObject& rival = other.gameObject();
    // Saved while the rival is still in place; DropCoins scatters the coins here after Run has
    // removed it.
    enemyTransformPos = rival.transform().position();
    // Hides the rival's parts at once. The death model is among these children, but ShowDeathModel
    // switches its copy on again.
    for (std::size_t i = 0; i < rival.childCount(); ++i) rival.child(i).setActive(false);
    KillSequence::Run(rival);
    MarkKill();
    DropCoins();
    // Comes after Run has lowered enemyCount, so the last knock-out shows 0 and opens the win
    // screen.
    if (auto* display = scene().findObjectOfType<PlayerLeftText>()) display->RefreshText();
    if (playerScale) {
        host::Transform& grown = playerScale->transform();
        grown.setLocalScale(grown.localScale() + Vec3::one() * growthPerKill);
    }
}

void PlayerWeapon::MarkKill() {
    GameControl::enemiesShot += 1;
    const int shot = GameControl::enemiesShot;
    // The third knock-out switches on kills[2], the child "3". Knock-outs beyond the number of
    // marks still count in enemiesShot but show nothing, and a mark that was not found is skipped.
    if (shot >= 1 && shot <= static_cast<int>(kills.size()) && kills[static_cast<std::size_t>(shot - 1)])
        kills[static_cast<std::size_t>(shot - 1)]->setActive(true);
}

void PlayerWeapon::DropCoins() {
    // Coins are scattered only when the "Coin" child of "Coins" was found at the first frame.
    if (coinsDrop) coinCount = CoinDrop::Scatter(scene(), engine().random(), enemyTransformPos);
}
