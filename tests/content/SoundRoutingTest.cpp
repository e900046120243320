/*
 * Checks that moments of play ask for the right sounds, in a match and in the gun arena. Each test
 * loads a scene and hands expectEach a list of moments; for each one the waiting requests are
 * emptied, the action is run, and the clips asked for since are searched for the expected names.
 * The moments of a list share one scene, so their order matters: what one changes, the next starts
 * from. Much of the game state is set by hand, so a moment needs at most one frame.
 */
#include <gtest/gtest.h>

#include "RepoContentScene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/CoinPickUp.h"
#include "arena/Destructables.h"
#include "arena/GameControl.h"
#include "arena/GunShotProjectile.h"
#include "arena/KillSequence.h"
#include "arena/PlayerLeftText.h"
#include "arena/PowerUp.h"
#include "common/StoredKeys.h"
#include "content/GameSetup.h"
#include "content/SoundNames.h"
#include "crowds/CollectAlly.h"
#include "crowds/CollectAllyEnemy.h"
#include "economy/PlayerPowerUps.h"
#include "host/physics/Collider.h"
#include "host/store/Store.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/view/AudioSource.h"
#include "hud/MusicTrack.h"
#include "match/GameManager.h"
#include "years/EnemyYear.h"
#include "years/PlayerYear.h"

namespace {

// One moment of play, brought about by `act`, and the clips it must ask for.
struct Moment {
    const char* what;
    std::function<void()> act;
    // The list need not be complete: a clip asked for beyond those named here does not fail the
    // moment.
    std::vector<std::string_view> clips;
};

class SoundRoutingTest : public RepoContentScene {
protected:
    // The clips asked for by every audio source of the scene since the last call.
    std::vector<std::string> requested() {
        // takeRequests hands over what a source has gathered and clears it, so a second call right
        // after this one gives an empty list.
        std::vector<std::string> names;
        scene().forEachComponentOfType<host::AudioSource>([&](host::AudioSource& source) {
            for (const host::AudioSource::Request& request : source.takeRequests()) names.push_back(request.clip.name);
        });
        return names;
    }
    void expectEach(const std::vector<Moment>& moments) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.what);
            // Throws away what the scene load or earlier moments have asked for, so that a clip
            // counts for the moment that caused it.
            requested();
            moment.act();
            const std::vector<std::string> names = requested();
            for (std::string_view clip : moment.clips)
                EXPECT_NE(std::find(names.begin(), names.end(), clip), names.end()) << "should sound " << clip;
        }
    }
    // Presses the button at `path` below the canvas, shown or not.
    void press(std::string_view path) {
        // click() is called on the button itself, without a finger or a screen position, which is
        // why a hidden control can be pressed too. A failed assertion leaves press alone; the clip
        // that is then missing fails in expectEach as well.
        host::GameObject* control = object("Canvas").find(path);
        ASSERT_NE(control, nullptr) << path;
        control->getComponent<host::Button>()->click();
    }
    template <class T>
    T& component() {
        T* found = scene().findObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    void runFrame() { engine.runFrame(); }
};

TEST_F(SoundRoutingTest, EveryMomentOfAMatchAsksForItsClip) {
    loadAndRunFirstFrame(gameSceneIndex);
    EXPECT_EQ(component<MusicTrack>().Current().name, sound_names::menuMusic);
    const std::string upgrades = "MainMenu_UI/Upgrades/Upgrade_Speed";
    PlayerYear& player = component<PlayerYear>();
    EnemyYear& rival = component<EnemyYear>();
    // The buy that must be refused comes before the wallet is filled, the start of the match
    // before the strikes, and the win after the moments that need a running match.
    expectEach({
        {"a tap on an upgrade panel", [&] { press(upgrades); }, {sound_names::tap}},
        {"a buy without the gems", [&] { press(upgrades + "/Buy"); }, {sound_names::purchaseRefused}},
        {"a buy with the gems",
         [&] {
             // The gems are written straight to the store, and the press that follows must already
             // see them.
             engine.store().setInt("YearPoints", 100000);
             press(upgrades + "/Buy");
         },
         {sound_names::purchase}},
        {"the music control", [&] { press("MainMenu_UI/Sound_Controls/Music"); }, {sound_names::tap}},
        {"the tap that starts the match", [&] { press("MainMenu_UI/TapToStart"); }, {sound_names::matchStart}},
        {"the player's strike landing", [&] { player.DamageCalculation(rival); }, {sound_names::strikeHit}},
        {"a rival's strike landing", [&] { rival.DamageCalculation(player); }, {sound_names::playerHit}},
        {"an ally joining", [&] { component<CollectAlly>().AddAlly(); }, {sound_names::allyRecruited}},
        {"a rival crowd wiped out",
         [&] {
             rival.gameObject().getComponent<CollectAllyEnemy>()->livePoints = 0;
             runFrame();
         },
         {sound_names::rivalEliminated}},
        {"a boost running out",
         [&] {
             // The boost is brought to its end by hand, so one frame is enough to hear it run out.
             auto& boosts = component<PlayerPowerUps>();
             boosts.SpeedUpCollision();
             boosts.ts = boosts.timer;
             runFrame();
         },
         {sound_names::powerUpEnded}},
        {"a new era",
         [&] {
             player.playerYearValue = 400.0f;
             runFrame();
         },
         {sound_names::newEra}},
        {"the last rival gone",
         [&] {
             component<GameManager>().enemyCount = 0;
             runFrame();
         },
         {sound_names::win}},
        {"the end screen's button", [&] { press("Win_UI/Popup/Restart"); }, {sound_names::tap}},
    });
    EXPECT_EQ(component<MusicTrack>().Current().name, sound_names::matchMusic);
    // The single press of the music control among the moments has brought the volume to 75, in the
    // store and on the label alike.
    EXPECT_EQ(engine.store().getInt(storedKeys::musicVolume, 0), 75);
    const host::GameObject* musicControl = object("Canvas").find("MainMenu_UI/Sound_Controls/Music");
    EXPECT_EQ(musicControl->getComponentInChildren<host::Text>(true)->text, "MUSIC 75%");
    runFrame();
    EXPECT_TRUE(requested().empty());  // the win is declared every frame, but heard once
}

TEST_F(SoundRoutingTest, ALostMatchSoundsItsLoss) {
    loadAndRunFirstFrame(gameSceneIndex);
    expectEach({{"the player's crowd wiped out",
                 [&] {
                     // The match is marked as started without a tap, since a loss belongs to a
                     // running match.
                     GameManager::isGameStarted = true;
                     component<CollectAlly>().livePoints = 0;
                     runFrame();
                 },
                 {sound_names::loss}}});
}

TEST_F(SoundRoutingTest, EveryMomentOfTheGunArenaAsksForItsClip) {
    loadAndRunFirstFrame(arenaSceneIndex);
    EXPECT_EQ(component<MusicTrack>().Current().name, sound_names::arenaMusic);
    host::GameObject& player = *scene().findWithTag("Player");
    expectEach({
        {"a coin picked up",
         [&] {
             host::GameObject* coin = object("Coins").findChild("Coin");
             ASSERT_NE(coin, nullptr);
             coin->setActive(true);
             // The trigger handler is called directly with the coin's collider, so no physics
             // contact has to come about.
             component<CoinPickUp>().OnTriggerEnter(*coin->getComponent<host::Collider>());
         },
         {sound_names::arenaCoin}},
        {"the player's gun fired",
         [&] {
             host::GameObject* shot = scene().findWithTag("PlayerGun")->findChild("Gun Shot Projectile");
             // Switching the projectile off first makes the next line a real activation even if it
             // was on already; that activation is what sounds the shot.
             shot->setActive(false);
             shot->setActive(true);
         },
         {sound_names::arenaShot}},
        {"a prop blown up", [&] { component<Destructables>().DestroyThisObject(); }, {sound_names::arenaExplosion}},
        {"a speed pickup",
         [&] {
             host::GameObject* pickup = scene().findWithTag("SpeedUp");
             ASSERT_NE(pickup, nullptr);
             component<PowerUp>().OnTriggerEnter(*pickup->getComponent<host::Collider>());
         },
         {sound_names::arenaPickup}},
        {"a rival knocked out",
         [&] { KillSequence::Run(*scene().findWithTag("Enemy")); },
         {sound_names::arenaKnockOut}},
        {"a shot landing on the player",
         [&] {
             // One shot landing on the player has to ask for both the hit and the loss.
             auto* shot = scene().findWithTag("Enemy")->getComponentInChildren<GunShotProjectile>(true);
             shot->OnTriggerEnter(*player.getComponent<host::Collider>());
         },
         {sound_names::arenaHit, sound_names::loss}},
        {"the last rival gone",
         [&] {
             // The count is static and is set to zero without removing the rivals; refreshing the
             // text is then enough to sound the win.
             GameControl::enemyCount = 0;
             component<PlayerLeftText>().RefreshText();
         },
         {sound_names::win}},
        {"the end screen's button", [&] { component<GameControl>().Restart(); }, {sound_names::tap}},
    });
}

}  // namespace
