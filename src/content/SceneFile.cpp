/*
 * Turns the scene's JSON file into a SceneContent, one reader per section. Each reader looks its
 * fields up by name and passes the bounds for every number, so the limits on the content live here
 * and not in the struct. The one rule that spans two fields, the order of the push bounds, is
 * checked by hand.
 */
#include "content/SceneFile.h"

#include "content/JsonDocument.h"

namespace {

constexpr float maxOffset = 200.0f;
constexpr float maxAngle = 360.0f;
constexpr float maxPush = 1000.0f;

SceneContent::Camera readCamera(const JsonField& field) {
    SceneContent::Camera camera;
    camera.fieldOfView = field["fieldOfView"].number(10.0f, 120.0f);
    camera.offset = field["offset"].vec3(-maxOffset, maxOffset);
    camera.minCameraPosOffset = field["minCameraPosOffset"].vec3(-maxOffset, maxOffset);
    camera.maxCameraPosOffset = field["maxCameraPosOffset"].vec3(-maxOffset, maxOffset);
    camera.minEulerAngles = field["minEulerAngles"].vec3(-maxAngle, maxAngle);
    camera.maxEulerAngles = field["maxEulerAngles"].vec3(-maxAngle, maxAngle);
    camera.humanPercent = field["humanPercent"].number(0.0f, 100.0f);
    camera.smoothSpeed = field["smoothSpeed"].number(0.01f, 100.0f);
    return camera;
}

SceneContent::Spinner readSpinner(const JsonField& field) { return {field["rotSpeed"].number(-3600.0f, 3600.0f)}; }

// The values fill the struct by position, so their order must follow its declaration: speed, then
// rotationSpeed.
SceneContent::Projectiles readProjectiles(const JsonField& field) {
    return {field["speed"].number(0.1f, 500.0f), field["rotationSpeed"].vec3(-3600.0f, 3600.0f)};
}

SceneContent::Ragdoll readRagdoll(const JsonField& field) {
    SceneContent::Ragdoll ragdoll;
    ragdoll.forceMin = field["forceMin"].vec3(-maxPush, maxPush);
    // The field is kept so that a failed comparison is reported against forceMax.
    const JsonField forceMax = field["forceMax"];
    ragdoll.forceMax = forceMax.vec3(-maxPush, maxPush);
    const Vec3& low = ragdoll.forceMin;
    const Vec3& high = ragdoll.forceMax;
    // Compared axis by axis: a minimum of [0, 2, 0] with a maximum of [5, 1, 5] fails on y. Equal
    // bounds pass and leave no spread on that axis.
    if (high.x < low.x || high.y < low.y || high.z < low.z)
        forceMax.fail("[x, y, z] with no number below the one of forceMin");
    ragdoll.upForce = field["upForce"].number(0.0f, maxPush);
    ragdoll.angularVel = field["angularVel"].number(0.0f, 100.0f);
    return ragdoll;
}

}  // namespace

SceneContent readSceneFile(const std::filesystem::path& file) {
    const JsonDocument document(file);
    const JsonField root = document.root();
    SceneContent scene;
    scene.camera = readCamera(root["camera"]);
    scene.spinner = readSpinner(root["spinner"]);
    scene.projectiles = readProjectiles(root["projectiles"]);
    scene.ragdoll = readRagdoll(root["ragdoll"]);
    scene.showFrameRate = root["showFrameRate"].boolean();
    return scene;
}
