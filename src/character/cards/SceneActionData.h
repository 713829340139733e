/// Where in a scene an action card is played, and with which piece of furniture.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_scene_interaction.h"
#include "engine/scene/Node.h"

namespace Modules {

struct SceneActionData {
    /// Where the avatar stands afterwards.
    Handle<Node> PlayerPos;
    /// Where the action plays, and facing which way.
    Handle<Node> ActionPos;
    Found<const Item_t_scene_interaction> config;
    /// The scene's, under which the row's furniture is found.
    Handle<Node> SceneFurnitureRoot;
};

}  // namespace Modules
