/// The badge of a player's VIP level, which follows that level by itself.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Modules::Event {
struct RefreshVipLevelEventArgs;
}

namespace Modules::UI {

class UI_VipLevel final : public Component {
    REFLECTED(UI_VipLevel, Component)

    static void LoadPrefab();
    /// Empty when the template could not be loaded.
    static Handle<UI_VipLevel> Create(uint32_t roleId, uint8_t level, Node& parent);

    void ShowVipLevel(uint32_t roleId, uint8_t level);

    uint32_t RoleId = 0;

private:
    void OnCreate() override;
    void OnRefreshVipLevel(const Event::RefreshVipLevelEventArgs& event);

    Bound<Sprite> spriteLevel_0_6, spriteLevel_7_10;
    FIELDS(RoleId, spriteLevel_0_6, spriteLevel_7_10)
};

}  // namespace Modules::UI
