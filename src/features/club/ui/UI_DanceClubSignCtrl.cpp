/*
 * Shows the rewards of the daily check-in and sends the check-in when the button is clicked.
 * InitUI reads the rewards from the configuration once and fills the slots; the same list is shown
 * again in the reward window by CheckInRes. The button's colour follows the club client's
 * CanSigin, which this class reads but does not change.
 */
#include "features/club/ui/UI_DanceClubSignCtrl.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {

REFLECT(UI_DanceClubSignCtrl);

void UI_DanceClubSignCtrl::InitUI() {
    PATCHABLE(UI_DanceClubSignCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    WhenClicked(btnSgin->GetNode(), Bind(this, &UI_DanceClubSignCtrl::OnSignClick));
    const auto& constants = *Config_t_popular_config::Instance();
    // An empty table gives an empty reward list, which turns off every slot and keeps the reward
    // window closed later.
    rewardList = constants.Array().empty() ? std::vector<ItemInfo>{}
                                           : Utility::ConvertExcel::ParseRewards(constants.First().f_TroupeCheckIn);
    for (size_t i = 0; i < rewardArray.size(); ++i) {
        // With 2 rewards and 4 slots, the last 2 slots are turned off.
        const bool shown = i < rewardList.size();
        rewardArray[i]->GetNode().SetActive(shown);
        if (shown) rewardArray[i]->Show(rewardList[i], true, {}, EGoodItemIconType::Square);
    }
    // The grid is laid out after the slots have been switched on or off.
    rewardGrid->Reposition();
    SetSignState();
}

void UI_DanceClubSignCtrl::ShowUI() {
    PATCHABLE(UI_DanceClubSignCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    SetSignState();
}

void UI_DanceClubSignCtrl::SetSignState() {
    PATCHABLE(UI_DanceClubSignCtrl::SetSignState);
    // Black is a tint and nothing more: the button still takes clicks, and OnSignClick answers
    // them with a tip.
    btnSgin->SetColor(Clients().CDanceClub().CanSigin ? Color::kWhite : Color::kBlack);
}

void UI_DanceClubSignCtrl::OnSignClick() {
    PATCHABLE(UI_DanceClubSignCtrl::OnSignClick);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    if (club.CanSigin) return club.SendCheckIn();
    UIMessageMgr::ShowMessageTips(Localize("您今天已经签到过了哦"));
}

void UI_DanceClubSignCtrl::CheckInRes() {
    PATCHABLE(UI_DanceClubSignCtrl::CheckInRes);
    // CanSigin must already be up to date when this is called, as the colour is read from it here.
    SetSignState();
    if (!rewardList.empty()) UI_ItemRewardWnd::CreateWnd(rewardList);
}

}  // namespace Modules::UI
