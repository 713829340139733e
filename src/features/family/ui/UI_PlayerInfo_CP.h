/// The couple tab of the own player page: both partners, the anniversary, the love declaration, which can be edited,
/// and the break-up.
#pragma once

#include "core/Game.h"
#include "engine/base/Object.h"
#include "features/player/ui/ProfileTab.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
struct ModelShowInfo;
}
namespace Modules::Event {
struct ChangeLoveDeclarationResEventArgs;
struct CPBreakUpResEventArgs;
struct GetPlayerShowInfoResEventArgs;
struct NotifyCPBreakUpEventArgs;
struct SyncCPDataEventArgs;
struct SyncLoveDeclarationEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

/// Offered while the player has a partner. While the page shows, it follows the couple's news: a break-up takes the
/// page back to its first tab, and the partner's look, once it arrives, stands beside the player on the page.
class UI_PlayerInfo_CP final : public ProfileTab {
    REFLECTED(UI_PlayerInfo_CP, ProfileTab)

    bool IsOffered() const override;
    void PageShown() override;
    void Show() override;
    /// Once the partner's look has arrived.
    void ShowCpData(const Common::ModelShowInfo& info);
    void ShowLoveDec();
    /// On hiding: the next showing asks for the partner's look again.
    void Hide() override;

    uint32_t CpRoleId() const;

private:
    void OnGetPlayerShowInfoRes(const Event::GetPlayerShowInfoResEventArgs& event);
    void OnCPBreakUpRes(const Event::CPBreakUpResEventArgs& event);
    void OnNotifyCPBreakUp(const Event::NotifyCPBreakUpEventArgs& event);
    void OnCPBreakUp();
    void OnSyncCPData(const Event::SyncCPDataEventArgs& event);
    void OnChangeLoveDeclarationRes(const Event::ChangeLoveDeclarationResEventArgs& event);
    void OnSyncLoveDeclaration(const Event::SyncLoveDeclarationEventArgs& event);
    void OnOpenCpData(uint32_t roleId);
    void OnContentSubmit();
    void OnBreakUpClick();

    bool isInit = false;
    /// The partner whose look was asked for; 0 for none.
    uint32_t cpRoleId = 0;
    std::string cpName;
    /// Bytes of UTF-8.
    uint32_t contentLen = 0;
    /// Seconds after a break-up in which no couple can be formed.
    uint32_t tsCD = 0;
    /// From the page's showing until it hides.
    Lifespan m_pageShowing;

    Bound<Label> labTime, labSelfName, labCpName;
    Bound<UI_AvatarIcon> selfIcon, cpIcon;
    Bound<Sprite> spriteSelfSex, spriteCpSex;
    Bound<TextInput> inputContent;
    Bound<Node> btnBreakUp;
    FIELDS(isInit, cpRoleId, contentLen, tsCD, labTime, labSelfName, labCpName, selfIcon, cpIcon, spriteSelfSex,
           spriteCpSex, inputContent, btnBreakUp)
};

}  // namespace Modules::UI
