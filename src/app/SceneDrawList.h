#pragma once
#include <array>
#include <vector>

#include "common/Color.h"
#include "common/Mat4.h"
#include "host/view/PrimitiveShape.h"

// What one frame of the 3D view draws: instances grouped by shape (one draw call per group), and the blob shadows
// under the objects that stand on the ground.
struct SceneDrawList {
    static constexpr std::size_t shapeCount = 9;

    // Laid out as the renderer's instance buffer takes it: the world matrix, then the colour.
    struct Instance {
        Mat4 model;
        Color color;
    };
    struct Shadow {
        float x;
        float z;
        float radius;
        float strength;  // 0..1
    };

    std::array<std::vector<Instance>, shapeCount> opaque;
    std::array<std::vector<Instance>, shapeCount> transparent;  // colour alpha below 1, drawn after the opaque ones
    std::vector<Shadow> shadows;

    static std::size_t slot(host::PrimitiveShape shape) { return static_cast<std::size_t>(shape); }

    void add(host::PrimitiveShape shape, const Mat4& model, Color color) {
        auto& group = color.a < 0.999f ? transparent[slot(shape)] : opaque[slot(shape)];
        group.push_back({model, color});
    }
    std::size_t instanceCount() const {
        std::size_t count = 0;
        for (std::size_t s = 0; s < shapeCount; ++s) count += opaque[s].size() + transparent[s].size();
        return count;
    }
    void clear() {
        for (auto& group : opaque) group.clear();
        for (auto& group : transparent) group.clear();
        shadows.clear();
    }
};

static_assert(sizeof(SceneDrawList::Instance) == 20 * sizeof(float), "instances are uploaded as 20 floats");
