/// What a scene asks of the local player's outfit as a ride's card is used. The bag feature answers, from a
/// registration beside its client systems, so that a scene names no feature:
///
///     const Wardrobe::Answer kAnswer(s_wardrobe);   // in the feature
///     LocalWardrobe().TakeOffVehicle();             // in a scene
#pragma once

#include <cstdint>

namespace Modules {

class Wardrobe {
public:
    /// Made before `main`; what it names answers from then on.
    class Answer {
    public:
        explicit Answer(Wardrobe& wardrobe);
    };

    virtual ~Wardrobe() = default;

    /// The item is part of the outfit that the player wears.
    virtual bool IsInCurrentClothGroup(uint32_t itemID) const = 0;
    /// Puts on the copy of the item in the bag that lasts longest, a permanent one before all; nothing without a copy.
    virtual void WearLongestLastingVehicle(uint32_t itemID) = 0;
    virtual void TakeOffVehicle() = 0;
};

/// Throws while nothing answers.
Wardrobe& LocalWardrobe();

}  // namespace Modules
