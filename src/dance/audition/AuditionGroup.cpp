/*
 * Matches typed keys against a row of arrows in order, with `curArrowIndex` marking the next one.
 */
#include "dance/audition/AuditionGroup.h"

#include <algorithm>

namespace Modules {

AuditionBeatType AuditionArrows::Key() const {
    using enum AuditionBeatType;
    const auto key = static_cast<AuditionBeatType>(arrowsDir);
    // Any other type, `doubleKey` included, takes the arrow's own direction.
    if (arrowType != AuditionArrowType::reverse) return key;
    switch (key) {
        case Up: return Down;
        case Down: return Up;
        case Left: return Right;
        case Right: return Left;
        default: return key;
    }
}

bool AuditionGroup::CheckNextHit(AuditionBeatType key) {
    // A wrong key or a finished row changes nothing; going back to the start takes
    // `ResetArrowsHit`.
    if (curArrowIndex >= std::ssize(arrowsList) || arrowsList[curArrowIndex].Key() != key) return false;
    arrowsList[curArrowIndex++].isHit = true;
    return true;
}

bool AuditionGroup::IsAllHit() const {
    // Also true for a group without arrows.
    return std::ranges::all_of(arrowsList, &AuditionArrows::isHit);
}

void AuditionGroup::ResetArrowsHit() {
    for (AuditionArrows& arrow : arrowsList) arrow.isHit = false;
    isHitBeat = false;
    curArrowIndex = 0;
}

}  // namespace Modules
