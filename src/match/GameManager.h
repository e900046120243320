#pragma once
#include <vector>

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Shared.h"

class PlayerYear;

// The match state every other component tests: started, won, how long it has run and how many rival
// crowds are left. Picks the level layout when the game scene loads and declares the win.
class GameManager : public host::ComponentOf<GameManager> {
public:
    inline static host::Shared<bool> isGameStarted{false};
    inline static host::Shared<bool> isGameFinished{false};

private:
    // The analytics client is initialised by the first GameManager of the process only.
    inline static host::Shared<bool> isAnalyticsStarted{false};

public:
    // Match time in seconds: runs while started and not won; it keeps running after a loss.
    inline static host::Shared<float> scoreTimer{0.0f};

    int enemyCount = 0;                                // rival crowds still alive
    std::vector<host::Ref<host::GameObject>> enemies;  // the objects tagged "Enemy" at creation
    std::vector<host::Ref<host::GameObject>> levels;   // the layouts under "Levels", in child order
    int activeLevel = 1;                               // index into `levels` of the layout in use
    int levelNo = 1;                                   // the level number being played
    host::Ref<PlayerYear> playerYear;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Loads the game scene afresh. Bound to UI controls by the content.
    void Restart();

private:
    void CountEnemies();
    void SetUpLevels();
    void SelectLevel();
    void SendLevelStartEvents();
};
