#pragma once
#include "common/Vec3.h"

// The remaining per-object values of the game scene: the camera rig, the start spinner, the thrown objects, the
// ragdoll push, and whether the frame-rate overlay is shown.
struct SceneContent {
    // The camera's offsets from the player's crowd and its view angles, from an empty crowd (min) to a full
    // one (max); each member moves it humanPercent per cent of the way.
    struct Camera {
        float fieldOfView = 60.0f;
        Vec3 offset;
        Vec3 minCameraPosOffset;
        Vec3 maxCameraPosOffset;
        Vec3 minEulerAngles;
        Vec3 maxEulerAngles;
        float humanPercent = 3.0f;
        float smoothSpeed = 0.125f;  // a frame covers smoothSpeed x frame time of the remaining way to the placement
    };

    // The spinner at the player's start point, turning until the match starts.
    struct Spinner {
        float rotSpeed = 90.0f;  // degrees per second about the vertical axis
    };

    struct Projectiles {
        float speed = 10.0f;                      // world units per second
        Vec3 rotationSpeed{10.0f, 10.0f, 10.0f};  // spin, degrees per second about the model's own axes
    };

    struct Ragdoll {
        Vec3 forceMin;  // bounds of the random push per axis, as a change of velocity
        Vec3 forceMax;
        float upForce = 300.0f;   // extra upward change of velocity
        float angularVel = 5.0f;  // bound of the random spin per axis
    };

    Camera camera;
    Spinner spinner;
    Projectiles projectiles;
    Ragdoll ragdoll;
    bool showFrameRate = false;
};
