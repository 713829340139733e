/*
 * Fills a window with one cell for each target reward of a theme and sends the request for the
 * first reward that is due. OnShow stores the theme, then OfferedReward fills the cells, sets the
 * button and returns the index that OnClickReceived will send. The success event reaches
 * OnGetRewardSucc, which shows the item and runs OfferedReward again without refilling the cells.
 * Cells stay in rewardList from one opening to the next, and a cell's index there equals the
 * reward's index in the theme's row and in the taken list.
 */
#include "features/traincamp/ui/UI_AlbumRewardWnd.h"

#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "features/traincamp/TrainCampEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- Reward cells

REFLECT(UI_Cell_AlbumReward);

void UI_Cell_AlbumReward::OnCreate() {
    PATCHABLE(UI_Cell_AlbumReward::OnCreate);
    WhenClicked(txIcon->GetNode(), Bind(this, &UI_Cell_AlbumReward::OnClickShowItemInfo));
}

void UI_Cell_AlbumReward::Show(const ThemeTargetReward& reward, bool isReceived, uint32_t sCount) {
    PATCHABLE(UI_Cell_AlbumReward::Show, reward, isReceived, sCount);
    GetNode().SetActive(true);
    const auto role = Clients().CPlayer().RoleInfo();
    // Until the role info is there, the male reward is shown.
    const SexType sex = role ? role->RoleSex : SexType::Boy;
    // Stored before the table lookup, so RewardItem returns the reward even when its item has no
    // row and the icon is left as it was.
    rewardItemInfo = BySex(sex, reward.maleRewardItem, reward.femaleRewardItem);
    if (const auto item = Config_t_item::Instance()->GetConfig(rewardItemInfo.m_nItemID)) {
        txIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    } else {
        Log::Warning("Training reward item {} has no row", rewardItemInfo.m_nItemID);
    }
    if (!isReceived) {
        // Below the target the two numbers differ in colour: 3 of 5 gives a pink 3 and a cyan 5,
        // while 5 of 5 is cyan throughout.
        const char* format = sCount < reward.targetNumb ? "[FF559D]{0}[-]/[00FFEA]{1}[-]" : "[00FFEA]{0}/{1}[-]";
        lblSCount->SetText(Utility::Text::Format(format, sCount, reward.targetNumb));
    }
    RefreshReceived(isReceived);
}

const ItemInfo& UI_Cell_AlbumReward::RewardItem() const {
    SCRIPT_CALLABLE(UI_Cell_AlbumReward::RewardItem);
    return rewardItemInfo;
}

bool UI_Cell_AlbumReward::HasItem() const {
    PATCHABLE(UI_Cell_AlbumReward::HasItem);
    // Item ID 0 means no item; it holds back both the info window on a tap and the pop-up after a
    // claim.
    return rewardItemInfo.m_nItemID != 0;
}

// Kept apart from Show so that a claim can move the mark without loading the icon again. It does
// not write the count's text, so a cell that was filled as received needs Show before its count
// can appear.
void UI_Cell_AlbumReward::RefreshReceived(bool isReceived) {
    PATCHABLE(UI_Cell_AlbumReward::RefreshReceived, isReceived);
    receivedObj->SetActive(isReceived);
    lblSCount->GetNode().SetActive(!isReceived);
}

void UI_Cell_AlbumReward::Hide() {
    PATCHABLE(UI_Cell_AlbumReward::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
}

void UI_Cell_AlbumReward::OnClickShowItemInfo() {
    PATCHABLE(UI_Cell_AlbumReward::OnClickShowItemInfo);
    if (HasItem())
        UI_ItemInfoWnd::CreateWnd(rewardItemInfo.m_nItemID, rewardItemInfo.m_nCount, rewardItemInfo.m_nMatune);
}

// ---- The window

WINDOW(UI_AlbumRewardWnd, ui_album_reward);

void UI_AlbumRewardWnd::Create(uint8_t theme) {
    PATCHABLE_STATIC(UI_AlbumRewardWnd::Create, theme);
    UIManager::Show<UI_AlbumRewardWnd>(theme);
}

void UI_AlbumRewardWnd::InitWndOnAwake() {
    PATCHABLE(UI_AlbumRewardWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_AlbumRewardWnd::OnClickClose));
    WhenClicked(btnMask, Bind(this, &UI_AlbumRewardWnd::OnClickClose));
    WhenClicked(btnReceived, Bind(this, &UI_AlbumRewardWnd::OnClickReceived));
    // Only the copies are meant to be seen; each is activated by its own Show.
    cellTemplate->SetActive(false);
}

void UI_AlbumRewardWnd::Listen(Listening& on) {
    PATCHABLE(UI_AlbumRewardWnd::Listen, on);
    on.Event(Bind(this, &UI_AlbumRewardWnd::OnGetRewardSucc));
}

void UI_AlbumRewardWnd::OnShow(const uint8_t* theme) {
    PATCHABLE(UI_AlbumRewardWnd::OnShow, theme);
    if (!theme) {
        Log::Error("The theme rewards were opened without a theme");
        return Close();
    }
    // Must be set before OfferedReward, which reads the theme from this member and not from an
    // argument.
    themeID = *theme;
    canReceivedIndex = OfferedReward(true);
}

// Walks the ladder once, marking cells and noting the first target that is reached but not taken.
// With targets 3, 6 and 9, an S count of 7 and index 0 taken, it returns 1: index 0 is received, 7
// reaches 6, and 9 is still out of reach.
int32_t UI_AlbumRewardWnd::OfferedReward(bool makeCells) {
    PATCHABLE(UI_AlbumRewardWnd::OfferedReward, makeCells);
    const Client::ClientTrainCamp& camp = Clients().CTrainCamp();
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(themeID);
    if (!theme) {
        Log::Warning("Training theme {} has no row", themeID);
        return -1;
    }
    const std::vector<uint8_t>* taken = camp.GetThemeRewardList(themeID);
    const uint32_t count = camp.GetThemeAllSCount(themeID);
    const auto& targets = theme->TargetRewardArray();
    int32_t offered = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        // The list holds target indices, not item IDs or S counts; a null list counts as nothing
        // taken.
        const bool received = taken && std::ranges::count(*taken, i) != 0;
        if (makeCells) {
            // Cells are made only when the ladder is longer than any shown before. The handle is
            // stored even if the component is null, which keeps the indices aligned and is why
            // each use tests it.
            if (i == rewardList.size()) {
                Node& cell = Instantiate(*cellTemplate, centerGrid->GetNode());
                rewardList.push_back(cell.GetComponent<UI_Cell_AlbumReward>());
            }
            if (rewardList[i]) rewardList[i]->Show(targets[i], received, count);
        } else if (i < rewardList.size() && rewardList[i]) {
            rewardList[i]->RefreshReceived(received);
        }
        // Only the first match is kept, but the loop runs on because the later cells need their
        // marks too.
        if (offered < 0 && !received && count >= targets[i].targetNumb) offered = static_cast<int32_t>(i);
    }
    btnReceived->SetActive(offered >= 0);
    btnReceived_Grey->SetActive(offered < 0);
    // A mere change of marks moves no cell, so the grid is laid out only after cells were shown.
    if (makeCells) centerGrid->Reposition();
    return offered;
}

void UI_AlbumRewardWnd::OnClickReceived() {
    PATCHABLE(UI_AlbumRewardWnd::OnClickReceived);
    // The cast below would turn -1 into 255, so an empty offer must stop here.
    if (canReceivedIndex < 0) return;
    Clients().CTrainCamp().SendMsgGetAlbumReward(themeID, static_cast<uint8_t>(canReceivedIndex));
}

void UI_AlbumRewardWnd::OnGetRewardSucc(const Event::GetAlbumRewardSuccEventArgs& event) {
    PATCHABLE(UI_AlbumRewardWnd::OnGetRewardSucc, event);
    UIMessageMgr::ShowMessageTips(Localize("领取成功！"));
    // The index comes from the event and may lie outside the cells built here, so it is checked
    // before the item is read from the cell.
    if (event.GetIndex < rewardList.size() && rewardList[event.GetIndex] && rewardList[event.GetIndex]->HasItem()) {
        UI_ItemRewardWnd::CreateWnd(std::vector<ItemInfo>{rewardList[event.GetIndex]->RewardItem()});
    }
    // The new mark appears only if ClientTrainCamp has entered the index in its taken list before
    // raising the event.
    const int32_t offered = OfferedReward(false);
    if (offered >= 0) canReceivedIndex = offered;
}

void UI_AlbumRewardWnd::OnClickClose() {
    PATCHABLE(UI_AlbumRewardWnd::OnClickClose);
    Close();
}

// The cells are hidden, not destroyed. A theme with a shorter ladder opened next leaves the
// surplus cells hidden, because OfferedReward activates only as many as it has targets.
void UI_AlbumRewardWnd::OnHideWnd() {
    PATCHABLE(UI_AlbumRewardWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    for (const auto& cell : rewardList) {
        if (cell) cell->Hide();
    }
}

}  // namespace Modules::UI
