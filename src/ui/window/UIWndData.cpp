#include "ui/window/UIWndData.h"

#include "core/script/Patchable.h"
#include "engine/base/Log.h"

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

namespace Detail {

void ReportOtherData(const std::type_info& wanted, const std::type_info& given) {
    Log::Error("A window that takes {} was opened with {}", ShortName(wanted), ShortName(given));
}

}  // namespace Detail

}  // namespace Modules::UI
