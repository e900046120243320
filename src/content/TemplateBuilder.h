#pragma once
#include "content/SceneContent.h"
#include "content/SceneTemplates.h"
#include "host/core/Scene.h"

// Builds the templates of the game scene under the inactive root object "Templates": the ragdoll body, each era's
// thrown object, the world gem, the four power-ups and the broken camp objects.
class TemplateBuilder {
public:
    static SceneTemplates build(host::Scene& scene, const SceneContent& content);

private:
    static host::GameObject& ragdoll(host::GameObject& holder, const SceneContent::Ragdoll& push);
    static host::GameObject& thrown(host::GameObject& holder, int era, const SceneContent::Projectiles& flight);
    static host::GameObject& gem(host::GameObject& holder);
    static host::GameObject& powerUp(host::GameObject& holder, std::size_t type);
};
