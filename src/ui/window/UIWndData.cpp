/*
 * Plain getters over public fields; `ExData` hands out a reference, which must not outlive the
 * object it came from.
 */
#include "ui/window/UIWndData.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

UIFlag UIWndData::PreUIID() const {
    SCRIPT_CALLABLE(UIWndData::PreUIID);
    return preUIID;
}

bool UIWndData::IsReturn() const {
    SCRIPT_CALLABLE(UIWndData::IsReturn);
    return bReturn;
}

const std::any& UIWndData::ExData() const {
    SCRIPT_CALLABLE(UIWndData::ExData);
    return exData;
}

}  // namespace Modules::UI
