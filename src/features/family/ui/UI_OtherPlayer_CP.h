/// The couple tab of another player's page: the player and the partner, the anniversary and their declaration.
#pragma once

#include <memory>
#include <optional>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "features/family/CoupleMessages.h"
#include "features/player/ui/ProfileTab.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Modules::Client {
class ClientPlayerData;
}
namespace Modules::Event {
struct GetCPDataResEventArgs;
}

namespace Modules::UI {

class UI_AvatarIcon;

/// Once the couple arrives, the partner stands beside the player on the page.
class UI_OtherPlayer_CP final : public ProfileTab {
    REFLECTED(UI_OtherPlayer_CP, ProfileTab)

    /// Asks for the couple once an opening.
    void ShowOf(const std::shared_ptr<Client::ClientPlayerData>& info) override;
    void ShowCpInfo(const Common::ModelShowInfo& partner, const Common::FamilyCPData& couple);
    void Hide() override;

    /// The player whose couple is asked for; 0 when none is.
    uint32_t ShownRoleId() const;

private:
    void OnOpenPlayerInfo(uint32_t roleId);
    void OnGetCPDataRes(const Event::GetCPDataResEventArgs& event);

    bool isInit = false;
    std::shared_ptr<Client::ClientPlayerData> selfInfo;
    std::optional<Common::ModelShowInfo> cpInfo;
    /// From the question until the page hides.
    Lifespan m_asking;

    Bound<Label> labTime, labSelfName, labCpName, labCpDec;
    Bound<UI_AvatarIcon> selfIcon, cpIcon;
    Bound<Sprite> spriteSelfSex, spriteCpSex;
    FIELDS(isInit, labTime, labSelfName, labCpName, labCpDec, selfIcon, cpIcon, spriteSelfSex, spriteCpSex)
};

}  // namespace Modules::UI
