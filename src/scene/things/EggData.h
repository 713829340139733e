/// One of the points of a scene where the server may lay a pet egg.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_sprite_catch.h"
#include "engine/scene/Node.h"

namespace Engine {
class ClipPlayer;
class Collider;
}  // namespace Engine

namespace Modules {

namespace UI {
class Billboard_Model;
}

class EggData final : public Object {
public:
    EggData(uint16_t number, Node& point);

    void LoadEggModel(Node& model, Found<const Item_t_sprite_catch> config);
    /// Empties the point, and gives the model that was on it.
    Handle<Node> RemoveModel();

    const uint16_t pos;
    const Handle<Node> root;
    /// Enabled only while there is an egg to tap.
    const Handle<Collider> collider;

    // Empty without an egg.
    Found<const Item_t_sprite_catch> catchConfig;
    Handle<Node> eggModel;
    Handle<ClipPlayer> eggAnim;
    Handle<UI::Billboard_Model> modelBillBoard;
};

}  // namespace Modules
