#include "ui/window/UIWndData.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

UIFlag UIWndData::PreUIID() const {
    PATCHABLE(UIWndData::PreUIID);
    return preUIID;
}

bool UIWndData::IsReturn() const {
    PATCHABLE(UIWndData::IsReturn);
    return bReturn;
}

const std::any& UIWndData::ExData() const {
    PATCHABLE(UIWndData::ExData);
    return exData;
}

}  // namespace Modules::UI
