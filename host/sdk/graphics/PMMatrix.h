#pragma once

#include "sdk/graphics/PMPoint.h"

// An affine transformation of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
//
// Order of composition: every operation applies after those already in the matrix. A matrix that is
// scaled by (s, s) and then translated by (x, y) maps a point p to s p + (x, y): a picture drawn with it
// is first scaled and then put with its origin at (x, y). The translation is not scaled.
class PMMatrix {
public:
    // The identity.
    constexpr PMMatrix() = default;
    constexpr PMMatrix(PMReal a, PMReal b, PMReal c, PMReal d, PMReal tx, PMReal ty)
        : mA(a), mB(b), mC(c), mD(d), mTx(tx), mTy(ty) {}

    constexpr PMReal A() const { return mA; }
    constexpr PMReal B() const { return mB; }
    constexpr PMReal C() const { return mC; }
    constexpr PMReal D() const { return mD; }
    constexpr PMReal Tx() const { return mTx; }
    constexpr PMReal Ty() const { return mTy; }

    // Scales what the matrix gives so far: x by sx, y by sy.
    constexpr void Scale(PMReal sx, PMReal sy) {
        mA *= sx;
        mC *= sx;
        mTx *= sx;
        mB *= sy;
        mD *= sy;
        mTy *= sy;
    }
    // Moves what the matrix gives so far.
    constexpr void Translate(PMReal dx, PMReal dy) {
        mTx += dx;
        mTy += dy;
    }
    constexpr void Translate(const PMPoint& by) { Translate(by.X(), by.Y()); }

    constexpr PMPoint Transform(const PMPoint& p) const {
        return {mA * p.X() + mC * p.Y() + mTx, mB * p.X() + mD * p.Y() + mTy};
    }

    constexpr bool operator==(const PMMatrix&) const = default;

private:
    PMReal mA = 1.0;
    PMReal mB = 0.0;
    PMReal mC = 0.0;
    PMReal mD = 1.0;
    PMReal mTx = 0.0;
    PMReal mTy = 0.0;
};
