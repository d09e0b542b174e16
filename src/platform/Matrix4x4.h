#pragma once

namespace regolith {

// 4x4 matrix; mRC is row R, column C. Column vectors: a point p transforms as M * p.
struct Matrix4x4 {
    float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
    float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
    float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
    float m30 = 0, m31 = 0, m32 = 0, m33 = 0;

    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace regolith
