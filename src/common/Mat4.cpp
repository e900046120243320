/*
 * Builds transforms for column vectors, with translation in the last column, and multiplies them.
 * In a * b the right-hand matrix therefore acts on a point first.
 */
#include "Mat4.h"

#include <cmath>
#include <numbers>

Mat4 Mat4::identity() {
    Mat4 r;
    for (int i = 0; i < 4; ++i) r.at(i, i) = 1.0f;
    return r;
}

Mat4 Mat4::translation(Vec3 offset) {
    Mat4 r = identity();
    r.at(0, 3) = offset.x;
    r.at(1, 3) = offset.y;
    r.at(2, 3) = offset.z;
    return r;
}

// q must have unit length: the formula does not normalise, so another length would distort the
// result as well as turn it.
Mat4 Mat4::rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r = identity();
    r.at(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r.at(0, 1) = 2.0f * (x * y - w * z);
    r.at(0, 2) = 2.0f * (x * z + w * y);
    r.at(1, 0) = 2.0f * (x * y + w * z);
    r.at(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r.at(1, 2) = 2.0f * (y * z - w * x);
    r.at(2, 0) = 2.0f * (x * z - w * y);
    r.at(2, 1) = 2.0f * (y * z + w * x);
    r.at(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Mat4 Mat4::scale(Vec3 factors) {
    Mat4 r = identity();
    r.at(0, 0) = factors.x;
    r.at(1, 1) = factors.y;
    r.at(2, 2) = factors.z;
    return r;
}

Mat4 Mat4::perspective(float fieldOfViewYDegrees, float aspect, float nearPlane, float farPlane) {
    // The half angle in radians is degrees * pi / 360, so a 90 degree view gives f = 1.
    const float f = 1.0f / std::tan(fieldOfViewYDegrees * std::numbers::pi_v<float> / 360.0f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // After division by w, z = -nearPlane lands on -1 and z = -farPlane on 1. Equal planes would
    // divide by zero.
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    // Copies -z into w, so that the later division shrinks what is farther away.
    r.at(3, 2) = -1.0f;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) out[row] += at(row, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
}
