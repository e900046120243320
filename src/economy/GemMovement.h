#pragma once
#include "common/Vec3.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

// A world gem: spins in place, hops to a landing point once `Target` is set, and on a touch by the player's crowd
// hands its position to the scene's gem flight and disappears.
class GemMovement : public host::ComponentOf<GemMovement> {
public:
    float rotSpeed = 100.0f;             // spin, degrees per second about the gem's own vertical axis
    float deliveryTime = 1.0f;           // seconds a hop lasts
    float jumpCoefficient = 2.0f;        // height of the hop's apex above the landing point
    float currentCounter = 0.0f;         // seconds into the current hop
    float yTarget = 0.0f;                // world height of the apex, fixed at the hop's first frame
    bool isFlying = false;               // a hop is under way
    host::Ref<host::GameObject> target;  // where the hop lands; set through SetTarget
    bool isRotating = true;              // the gem spins
    bool targetSet = false;              // the hop's start values have been taken
    Vec3 initialPos;                     // world position at the hop's first frame

    host::Ref<host::GameObject> Target() const { return target; }
    // Starts a hop toward `landingPoint` from wherever the gem is.
    void SetTarget(host::Ref<host::GameObject> landingPoint);

    void OnUpdate() override;
    // A touch by an object tagged "Player" picks the gem up, in mid-hop too; other touches do nothing.
    void OnTriggerEnter(host::Collider& other) override;

private:
    void Spin();
    void Hop();
    void TakeHopStart(Vec3 landing);
    void Land(Vec3 landing);
    float HopHeight(float t, Vec3 landing) const;
    void PickUp();
};
