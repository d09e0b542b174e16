/*
 * Builds, combines and inverts 4x4 matrices for column vectors, with the translation in the last
 * column. Get and Set reach the named fields by row and column through Cell, and the loops in the
 * products, the transpose and the inverse go through them. The determinant and the inverse share
 * one cofactor routine that works on a plain row-major array. Points and directions have separate
 * multiply functions, which differ in how they treat translation and w.
 */
#include "platform/Matrix4x4.h"

#include <cmath>

namespace regolith {

namespace {

// Steps from m00 to the wanted element, so the sixteen floats must be declared row by row with
// nothing between them. Reordering the fields would break each function that uses Get or Set.
float* Cell(Matrix4x4& m, int r, int c) {
    return &m.m00 + r * 4 + c;
}
const float* Cell(const Matrix4x4& m, int r, int c) {
    return &m.m00 + r * 4 + c;
}

}  // namespace

float Matrix4x4::Get(int row, int column) const {
    // The mask keeps the access inside the matrix by wrapping the index: row 4 reads row 0, and -1
    // reads row 3.
    return *Cell(*this, row & 3, column & 3);
}

void Matrix4x4::Set(int row, int column, float value) {
    *Cell(*this, row & 3, column & 3) = value;
}

Vector4 Matrix4x4::GetColumn(int c) const {
    return {Get(0, c), Get(1, c), Get(2, c), Get(3, c)};
}

Vector4 Matrix4x4::GetRow(int r) const {
    return {Get(r, 0), Get(r, 1), Get(r, 2), Get(r, 3)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 m = identity();
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The formulas below hold only for unit quaternions; another length would mix scale and skew
    // into the rotation. A quarter turn about z has zz = wz = 0.5, giving m00 = 0 and m10 = 1, so
    // the x axis turns into y.
    q = Quaternion::Normalize(q);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m = identity();
    m.m00 = 1 - 2 * (yy + zz);
    m.m01 = 2 * (xy - wz);
    m.m02 = 2 * (xz + wy);
    m.m10 = 2 * (xy + wz);
    m.m11 = 1 - 2 * (xx + zz);
    m.m12 = 2 * (yz - wx);
    m.m20 = 2 * (xz - wy);
    m.m21 = 2 * (yz + wx);
    m.m22 = 1 - 2 * (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    // Only the diagonal is written, so this counts on a default-constructed matrix having zeros
    // elsewhere.
    Matrix4x4 m;
    m.m00 = s.x;
    m.m11 = s.y;
    m.m22 = s.z;
    m.m33 = 1;
    return m;
}

// Gives the same matrix as Translate * Rotate * Scale without the two products. A point is scaled
// first, then rotated, then moved: with t = (10, 0, 0), no rotation and scale 2, the point (1, 0,
// 0) lands on (12, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 m = Rotate(r);
    for (int row = 0; row < 3; ++row) {
        // Scales columns, not rows: column 0 is the image of the x axis, so this applies the scale
        // before the rotation. Scaling rows would stretch along the parent's axes instead.
        m.Set(row, 0, m.Get(row, 0) * s.x);
        m.Set(row, 1, m.Get(row, 1) * s.y);
        m.Set(row, 2, m.Get(row, 2) * s.z);
    }
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

// The product applies b first and then a, so a parent's matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.Get(i, k) * b.Get(k, j);
            }
            r.Set(i, j, sum);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    // The last column is weighted by v.w, so w = 1 takes the translation and w = 0 ignores it.
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.Set(i, j, Get(j, i));
        }
    }
    return r;
}

namespace {

// Cofactor expansion; a[16] is row-major.
void Inverse4(const float* a, float* inv, float& det) {
    // inv receives the cofactors already transposed but not yet divided by the determinant;
    // inv[4], for instance, is the cofactor of a[1]. The division is left to inverse(), which
    // first checks that it is possible.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along the first row, reusing the cofactors found above, which sit in the first
    // column of inv.
    det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

void ToArray(const Matrix4x4& m, float* a) {
    for (int i = 0; i < 16; ++i) {
        // Row-major order as Inverse4 expects: i = 6 is row 1, column 2.
        a[i] = m.Get(i / 4, i % 4);
    }
}

}  // namespace

float Matrix4x4::determinant() const {
    float a[16], inv[16], det;
    ToArray(*this, a);
    Inverse4(a, inv, det);
    return det;
}

Matrix4x4 Matrix4x4::inverse() const {
    float a[16], inv[16], det;
    ToArray(*this, a);
    Inverse4(a, inv, det);
    Matrix4x4 r;
    // A singular matrix, or one whose determinant overflows or is NaN, gives a default-constructed
    // matrix instead of infinities. There is no tolerance on purpose of scale: a uniform scale of
    // 0.01 has determinant 0.000001 and still inverts to 100.
    if (det == 0.0f || !std::isfinite(det)) {
        return r;
    }
    const float k = 1.0f / det;
    for (int i = 0; i < 16; ++i) {
        r.Set(i / 4, i % 4, inv[i] * k);
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1.0f};
    // The perspective divide: (4, 2, 6) with w = 2 becomes (2, 1, 3). A w of zero has no finite
    // point, so the coordinates are returned undivided.
    const float w = r.w == 0.0f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

// Leaves out the bottom row and the divide, so it matches MultiplyPoint only when that row is 0,
// 0, 0, 1, as in the matrices TRS builds.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// For directions and offsets: the translation column is left out, while rotation and scale still
// apply, so the length can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

}  // namespace regolith
