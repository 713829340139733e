/*
 * Supplies bodies that hold nothing but a patch point, so a derived panel overrides just the calls
 * it needs and inherits the rest.
 */
#include "features/yacht/ui/YachtPanelBase.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

REFLECT(YachtPanelBase);

void YachtPanelBase::InitUI() {
    PATCHABLE(YachtPanelBase::InitUI);
}

void YachtPanelBase::ShowUI() {
    PATCHABLE(YachtPanelBase::ShowUI);
}

void YachtPanelBase::RefreshUI() {
    PATCHABLE(YachtPanelBase::RefreshUI);
}

void YachtPanelBase::HideUI() {
    PATCHABLE(YachtPanelBase::HideUI);
}

void YachtPanelBase::CloseUI() {
    PATCHABLE(YachtPanelBase::CloseUI);
}

}  // namespace Modules::UI
