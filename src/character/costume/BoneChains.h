/// The swinging bones that clothes add to an avatar's skeleton.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"

namespace Modules {

class Player;
struct SpringBoneElement;

/// Adds the bones and their spring, in place of any chain of the same name, and gives the root; empty for a chain
/// that does not describe its own root.
Handle<Node> GrowBoneChain(Player& owner, const SpringBoneElement& chain);

/// Takes away `root`, the bones below it and the springs that swing them.
void CutBoneChain(Player& owner, Node& root);

}  // namespace Modules
