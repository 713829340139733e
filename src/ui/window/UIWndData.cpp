#include "ui/window/UIWndData.h"

namespace Modules::UI {

UIFlag UIWndData::PreUIID() const {
    return preUIID;
}

bool UIWndData::IsReturn() const {
    return bReturn;
}

const std::any& UIWndData::ExData() const {
    return exData;
}

}  // namespace Modules::UI
