#include "movement/FollowerToPlayer.h"

void FollowerToPlayer::OnCreated() {
    player = gameObject().parent();
    const float parentScale = player ? player->transform().localScale().x : 1.0f;
    posOffset = transform().localPosition() * parentScale;
    originalRotation = Quat::identity();
}

void FollowerToPlayer::OnUpdate() { Follow(); }

void FollowerToPlayer::OnLateUpdate() { Follow(); }

// Keeps its own height; x and z follow the parent, the offset growing with the parent's scale.
void FollowerToPlayer::Follow() {
    if (!player) return;
    const host::Transform& parent = player->transform();
    const float scale = parent.localScale().x;
    const Vec3 parentPosition = parent.position();
    host::Transform& own = transform();
    own.setPosition({parentPosition.x + posOffset.x * scale, own.position().y, parentPosition.z + posOffset.z * scale});
    if (isVFX) own.setRotation(originalRotation);
}
