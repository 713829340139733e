/// A value over time: cubic segments between keys with tangents.
#pragma once

#include <vector>

#include "engine/reflect/Fields.h"

namespace Engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time, with which the curve arrives and leaves.
    float inTangent = 0;
    float outTangent = 0;

    FIELDS(time, value, inTangent, outTangent)
};

struct Curve {
    /// In order of time.
    std::vector<CurveKey> keys;

    FIELDS(keys)

    /// Both go from (0, 0) to (1, 1).
    static Curve Linear();
    static Curve EaseInOut();

    /// Holds the first and last values outside the keys; 0 without keys.
    float Evaluate(float time) const;
    /// Sets the tangents so that the curve flows through its keys without overshooting any, and is level at its ends.
    void SmoothTangents();
};

}  // namespace Engine
