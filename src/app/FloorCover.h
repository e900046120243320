#pragma once
#include <array>
#include <optional>
#include <vector>

#include "app/SceneDrawList.h"
#include "common/Mat4.h"
#include "common/Vec3.h"

// Whether one layer of floor patches (checker squares side by side at one height) fills the whole picture: the
// picture can then be cleared to the unfogged colour of the patches' even half, which is left undrawn wherever no
// fog reaches it, and the floors beneath the layer with it. This spares a software renderer most of the pixels of
// its largest surface.
class FloorCover {
public:
    // The points where the rays through the picture's four corners meet the plane at `height`, in the order of the
    // corners; nothing when a ray does not meet it in front of the camera (the horizon is in the picture).
    static std::optional<std::array<Vec3, 4>> footprint(const Mat4& viewProjection, float height);

    // True when the patches (unit squares in their x-z plane placed by their model matrices, not rotated, side by
    // side without overlapping) leave no part of the footprint bare.
    static bool covers(const std::array<Vec3, 4>& footprint, const std::vector<SceneDrawList::Instance>& patches);

    // True when every corner of the patch is closer to `camera` than `reach`, and so every point of it.
    static bool withinReach(const Mat4& patch, Vec3 camera, float reach);
};
