/// What an opening hands to its window.
#pragma once

#include <any>

#include "engine/reflect/Fields.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {
namespace Detail {
void ReportOtherData(const std::type_info& wanted, const std::type_info& given);
}

struct UIWndData {
    /// The window that this one is opened from.
    UIFlag PreUIID() const;
    /// A return to an earlier window leaves that window's own previous window as it was.
    bool IsReturn() const;
    const std::any& ExData() const;

    /// The caller's data when it is exactly a `T`, else null. Data of another type is an error, which is logged.
    template <class T>
    const T* ExDataAs() const {
        const T* data = std::any_cast<T>(&exData);
        if (!data && exData.has_value()) Detail::ReportOtherData(typeid(T), exData.type());
        return data;
    }

    UIFlag preUIID = UIFlag::none;
    bool bReturn = false;
    std::any exData;
    FIELDS(preUIID, bReturn)
};

}  // namespace Modules::UI
