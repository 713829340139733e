/// Gates and opens the game's functions by their keys in `Config_t_functions`.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/Object.h"

namespace Modules {

namespace UI {
enum class UIFlag : int32_t;
}

/// The data of a window that a function with parameters opens: those, each a `std::string`, and then the caller's own.
using FunctionArgs = std::vector<std::any>;

class IFunctionOpenModule : public Object {
public:
    /// A key without a row counts as open, and an empty one as closed. The tip names the first condition that fails.
    virtual bool IsFuncOpen(const std::string& key, bool ShowTips) = 0;
    /// Performs the function, or tells the player why it is closed. Its window returns to `preID`, and replaces `hide`.
    virtual void OpenFunction(const std::string& key, UI::UIFlag preID, UI::UIFlag hide,
                              const FunctionArgs& args = {}) = 0;
    virtual void OpenFunction(const std::string& key, const FunctionArgs& args = {}) = 0;

    /// A scene has been entered, which ends a travel.
    virtual void OnSceneChanged() = 0;
    /// Gives up a travel, with the function that was to follow it.
    virtual void ChangeGotoSceneState() = 0;
};

}  // namespace Modules
