/// The persistent host of window openings and of routines that must outlast a window's hiding. Destroying all windows
/// stops everything on it.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class UICoroutine final : public Component {
public:
    /// Created on first use.
    static UICoroutine& uiCoroutine();

private:
    static inline Handle<UICoroutine> s_instance;
};

}  // namespace Modules::UI
