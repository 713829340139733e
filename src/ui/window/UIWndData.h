/// What an opening hands to its window.
#pragma once

#include <any>

#include "engine/reflect/Fields.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {

/// A window that takes data receives it typed (`ui/window/OpenedWith.h`); `ExData` is what an opening by flag gave.
struct UIWndData {
    /// The window that this one is opened from.
    UIFlag PreUIID() const;
    /// A return to an earlier window leaves that window's own previous window as it was.
    bool IsReturn() const;
    const std::any& ExData() const;

    UIFlag preUIID = UIFlag::none;
    bool bReturn = false;
    std::any exData;
    FIELDS(preUIID, bReturn)
};

}  // namespace Modules::UI
