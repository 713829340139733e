/*
 * Shows the love letters waiting for an answer and sends the player's yes or no for each. The
 * window copies the family system's list, and the recycling list asks OnInitializeItem to fill a
 * cell for each index from that copy. A click in a cell only sends a request; the window changes
 * when the answer event arrives, closing after an acceptance and refilling after a refusal. A sync
 * event or a new opening copies the list again and starts it from the top.
 */
#include "features/family/ui/UI_CpApplyListWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
REFLECT(UI_CellCpApply);

void UI_CellCpApply::ShowUI(const FamilyLoveMessageData& data) {
    PATCHABLE(UI_CellCpApply::ShowUI, data);
    // The exchange sets the flag and gives back its old value, so the buttons are bound at the
    // first filling and not again when the cell is reused for another letter.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnConsent, Bind(this, &UI_CellCpApply::OnConsentClick));
        WhenClicked(btnDeclined, Bind(this, &UI_CellCpApply::OnDeclinedClick));
    }
    // The sender is copied because the click handlers run later and need the role id to answer.
    baseInfo = data.m_PlayerBaseInfo;
    playerIcon->ShowIcon(baseInfo->m_nRoleID, baseInfo->m_nHeadPhoto, baseInfo->m_nHeadFrame);
    Utility::SetVipRoleNameColor(*labName, baseInfo->m_nNameColor, baseInfo->m_strRoleName);
    // The letter is written by another player, so it passes through Literal like any foreign text
    // put in a label.
    labDes->SetText(Literal(data.m_strLoveMessage));
    GetNode().SetActive(true);
}

void UI_CellCpApply::HideUI() {
    PATCHABLE(UI_CellCpApply::HideUI);
    playerIcon->HideIcon();
    // With no sender held, both click handlers do nothing until the next ShowUI.
    baseInfo.reset();
    GetNode().SetActive(false);
}

void UI_CellCpApply::OnConsentClick() {
    PATCHABLE(UI_CellCpApply::OnConsentClick);
    if (!baseInfo) return;
    Client::ClientFamily& family = Clients().CFamily();
    // Only consent is held back by the break-up cooldown; OnDeclinedClick sends a refusal at any
    // time.
    if (family.CoupleIsInCD())
        return UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized(
            "您当前处于分手期，无法接受情书和表白.倒计时:{0}", family.CoupleCDLeftText()));
    family.SendAnswerLoveMessage(baseInfo->m_nRoleID, true);
}

void UI_CellCpApply::OnDeclinedClick() {
    PATCHABLE(UI_CellCpApply::OnDeclinedClick);
    if (baseInfo) Clients().CFamily().SendAnswerLoveMessage(baseInfo->m_nRoleID, false);
}

WINDOW(UI_CpApplyListWnd, ui_cp_apply_list);

void UI_CpApplyListWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_CpApplyListWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_CpApplyListWnd>());
}

void UI_CpApplyListWnd::InitWndOnAwake() {
    PATCHABLE(UI_CpApplyListWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_CpApplyListWnd::Close));
    WhenClicked(btnClose, Bind(this, &UI_CpApplyListWnd::Close));
    wrapContentEyHelper->FillWith<UI_CellCpApply>(Bind(this, &UI_CpApplyListWnd::OnInitializeItem));
    // Read once here and used again by ShowCurrLoveMessage: 3 letters with a limit of 20 are
    // counted as "3/20".
    maxCount = Config_t_popular_config::Instance()->First().f_LoveMessageCount;
    labApplyTips->SetText(Utility::Text::FormatLocalized("提示:表白墙情书上限{0}封", maxCount));
}

void UI_CpApplyListWnd::Listen(Listening& on) {
    PATCHABLE(UI_CpApplyListWnd::Listen, on);
    on.Event<Event::SyncLoveMessageEventArgs>(Bind(this, [this] { ShowCurrLoveMessage(true); }));
    on.Event(Bind(this, &UI_CpApplyListWnd::OnAnswerLoveMessageRes));
}

void UI_CpApplyListWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CpApplyListWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    ShowCurrLoveMessage(true);
}

void UI_CpApplyListWnd::ShowCurrLoveMessage(bool isRestPanel) {
    PATCHABLE(UI_CpApplyListWnd::ShowCurrLoveMessage, isRestPanel);
    const auto& waiting = Clients().CFamily().CurrLoveMessageList;
    // A family system without a list counts as one with no letters, which switches the window to
    // its empty view below.
    currDataList = waiting ? *waiting : std::vector<FamilyLoveMessageData>();
    labApplyCount->SetText(Utility::Text::Format("{0}/{1}", currDataList.size(), maxCount));
    cellRoot->SetActive(!currDataList.empty());
    noApplyRoot->SetActive(currDataList.empty());
    if (isRestPanel) {
        wrapContentEyHelper->ShowItems(currDataList.size());
    } else {
        wrapContentEyHelper->RefreshItems(currDataList.size());
    }
}

void UI_CpApplyListWnd::OnInitializeItem(UI_CellCpApply& cell, int index) {
    PATCHABLE(UI_CpApplyListWnd::OnInitializeItem, cell, index);
    // The negative test comes first, since a negative index cast to size_t would become huge. With
    // 3 letters, indices 0 to 2 are shown and index 3 hides its cell.
    if (index < 0 || size_t(index) >= currDataList.size()) return cell.HideUI();
    cell.ShowUI(currDataList[size_t(index)]);
}

void UI_CpApplyListWnd::OnAnswerLoveMessageRes(const Event::AnswerLoveMessageResEventArgs& event) {
    PATCHABLE(UI_CpApplyListWnd::OnAnswerLoveMessageRes, event);
    if (event.IsAccept) return Close();
    UIMessageMgr::ShowMessageTips(Localize("拒绝成功!"));
    // Refilling in place keeps the player's position. The letters are read from the family system
    // again, so the refused one disappears only if it has left that list before this event.
    ShowCurrLoveMessage(false);
}

}  // namespace Modules::UI
