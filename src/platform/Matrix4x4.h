#pragma once

#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace regolith {

// 4x4 matrix; mRC is row R, column C. Column vectors: a point p transforms as M * p.
struct Matrix4x4 {
    float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
    float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
    float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
    float m30 = 0, m31 = 0, m32 = 0, m33 = 0;

    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    static constexpr Matrix4x4 identity() {
        Matrix4x4 m;
        m.m00 = m.m11 = m.m22 = m.m33 = 1;
        return m;
    }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    // Element by row and column, 0..3.
    float Get(int row, int column) const;
    void Set(int row, int column, float value);
    Vector4 GetColumn(int c) const;
    Vector4 GetRow(int r) const;

    float determinant() const;
    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (ignores the bottom row).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);

}  // namespace regolith
