/// A round of the track mode: notes lie along a line that is drawn across the screen, and are played with a left and a
/// right button as a circle runs over them.
#pragma once

#include "dance/DanceBase.h"

namespace Modules {

class TrackNoteController;

class TrackDance final : public DanceBase {
public:
    TrackDance();
    ~TrackDance() override;

    void Update() override;
    void Dispose() override;
    void OnEndDance() override;

private:
    Routine LoadOther() override;
    void BeginDance() override;

    Owned<TrackNoteController> noteController;
};

}  // namespace Modules
