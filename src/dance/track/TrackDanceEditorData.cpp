/*
 * Registers the chart as a `.tracks` asset, and works out the joined line of a round and the
 * quarter beats that a stretch covers.
 */
#include "dance/track/TrackDanceEditorData.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

const AssetFormat kFormat = RecordFormat<TrackDanceEditorData>(".tracks");

}  // namespace

REFLECT(TrackDanceEditorData);

TrackRound TrackRound::Clone() const {
    return {Beat, NoteIndex, Duration, AheadMoveTime, LineList, CameraLineList};
}

LinePointData TrackRound::JoinLines() const {
    std::vector<Vec2> linePoints;
    for (const TrackRoundLine& line : LineList)
        linePoints.insert(linePoints.end(), line.Points.begin(), line.Points.end());
    return LinePointData(std::move(linePoints));
}

void TrackRoundLink::CalcaBeginEndIndex() {
    beginIndex = QuarterIndexOf(*this);
    endIndex = beginIndex + Duration;
}

// Needs `CalcaBeginEndIndex` first, as the bounds aren't stored. Beat 3, slot 0 with 8 quarters
// covers 8 to 15, and 16 is already outside.
bool TrackRoundLink::IsInLink(int32_t beat, int32_t noteIndex) const {
    const int32_t index = QuarterIndexOf(TrackRoundLink{beat, noteIndex});
    return index >= beginIndex && index < endIndex;
}

}  // namespace Modules
