/*
 * Clones a note field by field, so DisplayTime and NodeNumb start at zero and a newly stored field
 * must be added here.
 */
#include "dance/bubble/BubbleNote.h"

namespace Modules {

BubbleNote BubbleNote::Clone() const {
    return {.Beat = Beat,
            .BeatType = BeatType,
            .NoteIndex = NoteIndex,
            .Duration = Duration,
            .Channel = Channel,
            .Type = Type,
            .Position = Position,
            .Position_B = Position_B,
            .RotateAngle = RotateAngle};
}

}  // namespace Modules
