/// Leads to the window in which a kind of task is done.
#pragma once

#include "core/Singleton.h"
#include "types/TaskTypes.h"
#include "ui/window/UIFlag.h"

namespace Common {

class CommonJump final : public Singleton<CommonJump> {
public:
    /// Does nothing for a kind that has no such window.
    void TaskJump(ETask_Complete_Type complete_Type, Modules::UI::UIFlag preID, Modules::UI::UIFlag hideID) const;
};

}  // namespace Common
