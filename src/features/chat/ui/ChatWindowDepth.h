/// Windows of the chat that show above others raise the depth of their panels while they show, and lower exactly the
/// panels they raised when they hide, whatever became active meanwhile.
#pragma once

#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/ui/Panel.h"

namespace Modules::UI {

using RaisedPanels = std::vector<std::pair<Handle<Panel>, int32_t>>;

/// Raises every panel of the window's tree by `offset`, the inactive ones too when `inactiveToo`.
RaisedPanels RaisePanels(Node& window, int32_t offset, bool inactiveToo);
/// Gives back what `RaisePanels` added, and forgets it.
void LowerPanels(RaisedPanels& raised);

}  // namespace Modules::UI
