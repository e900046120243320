#pragma once

namespace host {

// Distances in pixels by which each side of a rectangle is moved outwards (negative values move it in).
struct Margins {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool operator==(const Margins&) const = default;
};

}  // namespace host
