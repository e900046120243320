#pragma once
#include "content/GemContent.h"
#include "content/SceneTemplates.h"
#include "host/core/Scene.h"

// Attaches the gem rewards to the game scene once the levels and "Canvas" are built: the flying gem image
// template "Flying Gem" under "Templates", GemPickUpAnimations on "Canvas" flying to the in-match gem icon, and
// under each layout's "Gem Launches" one InstantiateGem per launch with its start point and landing points.
class GemBuilder {
public:
    static void build(host::Scene& scene, const GemContent& gems, const SceneTemplates& templates);

private:
    static host::GameObject& flyingGem(host::GameObject& holder);
    static void addLaunch(host::GameObject& launches, const GemContent::Launch& launch,
                          const SceneTemplates& templates);
};
