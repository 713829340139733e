/// The club scene's own screen: the room, the chat, the tool chests and their refresh, the yacht's lock, the fishing
/// preview and the way into the club's base.
#pragma once

#include <memory>
#include <optional>

#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UI_LabelCountDown;
struct YachtToolChestData;
}  // namespace Common

namespace Modules::Event {
struct PickYachtToolChestResEventArgs;
struct RefresPickToolBoxBtnEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class HUDChat;
class HUDCurrencyBar;

class UI_DanceClubWnd final : public UIPanelBase {
    REFLECTED(UI_DanceClubWnd, UIPanelBase)

    void SetCurrencyRootState(bool isShow);

    /// The fishing preview's list: the automatic catch's drops, then each fish's new ones, for the player's sex.
    static std::vector<ItemInfo> FishingDropList();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;

    void InitPanel();
    void ShowToolChestPlan();
    void RefreshToolBoxTime();
    void RefreshYachtTime();
    /// Seconds since the player joined the club; negative ones count as locked too.
    int32_t SecondsInClub() const;

    void OnClickClose();
    void OnClickChangeRoom();
    void OnClickYacht();
    void OnClickWork();
    void OnClickHelp();
    void OnClickPickTool();
    void OnClickFishingPreview();
    void OnPickYachtToolChestRes(const Event::PickYachtToolChestResEventArgs& event);
    void OnRefresPickToolBoxBtn(const Event::RefresPickToolBoxBtnEventArgs& event);
    void OnPhotoGraphWndChangeShow(UIFlag flag, bool isShow);
    void OnFishingWndChangeShow(UIFlag flag, bool isShow);

    std::shared_ptr<YachtToolChestData> currToolBoxData;
    std::optional<std::vector<ItemInfo>> fishingDropList;
    Handle<HUDChat> ChatPanel;
    Handle<Node> ChatUnit;
    bool hasPanels = false;

    Bound<Node> currencyRoot, TopRightRoot, btnClose, ChatRoot, btnChangeRoom, btnYacht, btnWork, btnHelp,
        btnFishingPreview, root, btnPickTool;
    Bound<Label> labRoomNum, lblNextRfContent, labPickToolChestCount;
    Bound<HUDCurrencyBar> currencyBar;
    Bound<UI_LabelCountDown> yachtCdTimeTips, rfTimeTips;
    FIELDS(hasPanels, currencyRoot, TopRightRoot, btnClose, ChatRoot, btnChangeRoom, btnYacht, btnWork, btnHelp,
           btnFishingPreview, root, btnPickTool, labRoomNum, lblNextRfContent, labPickToolChestCount, currencyBar,
           yachtCdTimeTips, rfTimeTips)
};

}  // namespace Modules::UI
