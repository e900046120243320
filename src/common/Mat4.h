#pragma once
#include "Quat.h"
#include "Vec3.h"
#include "Vec4.h"

// A 4x4 matrix of floats in column-major order, as OpenGL takes it: element (row r, column c) is m[c * 4 + r].
struct Mat4 {
    float m[16] = {};

    static Mat4 identity();
    static Mat4 translation(Vec3 offset);
    static Mat4 rotation(Quat q);
    static Mat4 scale(Vec3 factors);
    // OpenGL perspective projection: eye space looking down -z into clip space with z in -w..w.
    static Mat4 perspective(float fieldOfViewYDegrees, float aspect, float nearPlane, float farPlane);

    float at(int row, int column) const { return m[column * 4 + row]; }
    float& at(int row, int column) { return m[column * 4 + row]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
};
