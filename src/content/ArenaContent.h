#pragma once
#include <string>
#include <vector>

#include "common/Color.h"
#include "common/Vec3.h"
#include "content/GroundLook.h"

// The held weapons of the gun arena, in the order of the characters' "Weapons" children.
enum class ArenaWeapon { Sword, Shovel, Shuriken, Rifle };

// Everything the gun arena is built from, read from arena.json. Ground points are (x, 0, z).
struct ArenaContent {
    // A rectangle on the ground, from its smaller corner to its larger one.
    struct Area {
        std::string name;
        Vec3 min;
        Vec3 max;
    };
    // A wall along an axis-aligned centre line on the ground.
    struct Wall {
        Vec3 from;
        Vec3 to;
    };
    struct Player {
        Vec3 position;
        float speedInspector = 10.0f;
        float bodyRadius = 0.5f;
        float bodyHeight = 2.0f;
        float weaponReach = 4.0f;  // radius of the weapon's hit volume
        Color color;
    };
    struct Camera {
        Vec3 offset;  // from the player, in the rig that follows it
        Vec3 eulerAngles;
        float fieldOfView = 60.0f;
        float azalmaMiktari = 1.0f;  // how fast the shake after an attack fades, per second
    };
    struct RivalTemplate {
        std::string name;
        Color color;
        ArenaWeapon weapon = ArenaWeapon::Sword;
    };
    struct Agent {
        float speed = 5.0f;
        float acceleration = 20.0f;
        float radius = 0.8f;
        float stoppingDistance = 0.5f;
    };
    struct Rivals {
        std::vector<Vec3> spawnPoints;
        std::vector<RivalTemplate> templates;
        float walkPointRange = 30.0f;
        float bodySize = 1.2f;     // side of the body box that shots and the player's weapon touch
        float nearRange = 6.0f;    // radius of the first range trigger
        float farRange = 10.0f;    // radius of the second one, which gives way to the first
        float shotRadius = 10.0f;  // radius of the shot's hit volume
        float shootDelay = 0.75f;
        float childShootDelay = 1.0f;
        Agent agent;
    };
    struct WeaponPickup {
        ArenaWeapon weapon = ArenaWeapon::Sword;
        Vec3 position;
    };
    struct Chest {
        Vec3 position;
        float yaw = 0.0f;
        bool isChest = true;  // chests start turned round; other breakables do not
    };
    struct Spinner {
        Vec3 position;
        bool turnsAboutOwnAxes = true;  // Rotate; otherwise Rotate_self with a fixed tilt
        float speed = 90.0f;
    };

    Color groundColor;
    std::vector<Area> grounds;
    GroundLook look;
    Color wallColor;
    float wallHeight = 2.0f;
    float wallThickness = 1.0f;
    std::vector<Wall> walls;
    Player player;
    Camera camera;
    Rivals rivals;
    std::vector<Vec3> armor;
    std::vector<Vec3> speedUps;
    std::vector<WeaponPickup> weapons;
    std::vector<Chest> chests;
    std::vector<Vec3> rocks;
    std::vector<Vec3> trees;
    std::vector<Spinner> spinners;
    Vec3 criminal;  // the statue the guide arrow points at
    Vec3 judge;     // the arrow's final target
};
