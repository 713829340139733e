/// A round of the arrow mode.
#pragma once

#include "dance/DanceBase.h"
#include "dance/audition/AuditionArrowsController.h"

namespace Modules {

class AuditionDance final : public DanceBase {
public:
    AuditionDance() : DanceBase(DanceModeType::Audition) {}

    void Update() override;
    void Dispose() override;
    void OnEndDance() override;

private:
    Routine LoadOther() override;
    void BeginDance() override;

    // Null until `LoadOther` makes it and again after `Dispose`, so `Update` tests it.
    // `BeginDance` does not, and needs loading to come first.
    Owned<AuditionArrowsController> ArrowsCtrl;
};

}  // namespace Modules
