#include "features/club/ui/DanceClubPanelBase.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

REFLECT(DanceClubPanelBase);

// Each step does nothing here; a panel's override runs this first and then its own work.

void DanceClubPanelBase::InitUI() {
    PATCHABLE(DanceClubPanelBase::InitUI);
}

void DanceClubPanelBase::ShowUI() {
    PATCHABLE(DanceClubPanelBase::ShowUI);
}

void DanceClubPanelBase::RefreshUI() {
    PATCHABLE(DanceClubPanelBase::RefreshUI);
}

void DanceClubPanelBase::HideUI() {
    PATCHABLE(DanceClubPanelBase::HideUI);
}

void DanceClubPanelBase::CloseUI() {
    PATCHABLE(DanceClubPanelBase::CloseUI);
}

}  // namespace Modules::UI
