/// The row of VIP marks on a player's page: one to five marks, whose picture tells the tier of five levels.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Modules::UI {

class UI_PlayerInfo_VipShow final : public Component {
    REFLECTED(UI_PlayerInfo_VipShow, Component)

    static inline const std::array<std::string, 3> VIPSpriteName{"vip_level_1", "vip_level_2", "vip_level_3"};

    void Set(uint32_t vipLevel);

    /// How many marks the layout has; the row shows what `levelArray` holds.
    int32_t MaxCount = 5;
    std::vector<Handle<Sprite>> levelArray;
    FIELDS(MaxCount, levelArray)
};

}  // namespace Modules::UI
