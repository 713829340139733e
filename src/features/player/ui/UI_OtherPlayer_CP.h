/// The couple tab of another player's page: the player and the partner, the anniversary and their declaration. The
/// photo and badge tabs are panels that the tab bar alone shows and hides.
#pragma once

#include <memory>
#include <optional>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/family/CoupleMessages.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::UI {

class UI_AvatarIcon;

class UI_OtherPlayer_CP final : public Component {
    REFLECTED(UI_OtherPlayer_CP, Component)

    /// Asks for the couple once an opening.
    void Show(const std::shared_ptr<Client::ClientPlayerData>& info);
    void ShowCpInfo(const Common::ModelShowInfo& partner, const Common::FamilyCPData& couple);
    void Hide();

    /// The player whose couple is asked for; 0 when none is.
    uint32_t ShownRoleId() const;

private:
    void OnOpenPlayerInfo(uint32_t roleId);

    bool isInit = false;
    std::shared_ptr<Client::ClientPlayerData> selfInfo;
    std::optional<Common::ModelShowInfo> cpInfo;

    Bound<Label> labTime, labSelfName, labCpName, labCpDec;
    Bound<UI_AvatarIcon> selfIcon, cpIcon;
    Bound<Sprite> spriteSelfSex, spriteCpSex;
    FIELDS(isInit, labTime, labSelfName, labCpName, labCpDec, selfIcon, cpIcon, spriteSelfSex, spriteCpSex)
};

class UI_OtherPlayer_Photo final : public Component {
    REFLECTED(UI_OtherPlayer_Photo, Component)
};

class UI_OtherPlayer_Badge final : public Component {
    REFLECTED(UI_OtherPlayer_Badge, Component)
};

}  // namespace Modules::UI
