#pragma once
#include <filesystem>

#include "content/SceneContent.h"

// Reads scene.json: the camera rig, the start spinner, the thrown objects, the ragdoll push and the frame-rate
// overlay switch.
// Throws ContentError.
SceneContent readSceneFile(const std::filesystem::path& file);
