/*
 * Shows the waiting gift notices in a loop. ShowOne takes a notice from the party client, fills
 * the banner and slides it in; showTimer then slides it out, and leaveTimer calls ShowOne for the
 * next. With no notice left the window closes, and hiding it stops whichever timer is pending, so
 * the loop starts again from OnShowWnd.
 */
#include "features/party/ui/UI_GiftNotify.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyMessages.h"
#include "features/room/ui/RoomLooks.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The banner travels from right to left: in from x 1500, to rest at 0, then out to -2000.
const Vec3 kEnterFrom{1500, 0, 0};
const Vec3 kLeaveTo{-2000, 0, 0};

}  // namespace

WINDOW(UI_GiftNotify, ui_gift_notify);

void UI_GiftNotify::Create() {
    PATCHABLE_STATIC(UI_GiftNotify::Create);
    UIManager::ShowUISync(UIFlag::ui_gift_notify);
}

void UI_GiftNotify::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_GiftNotify::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    ShowOne();
}

void UI_GiftNotify::OnHideWnd() {
    PATCHABLE(UI_GiftNotify::OnHideWnd);
    UIPanelBase::OnHideWnd();
    txGiftIcon->Clear();
    showTimer.Stop();
    leaveTimer.Stop();
}

void UI_GiftNotify::ShowOne() {
    PATCHABLE(UI_GiftNotify::ShowOne);
    const auto notice = Clients().CParty().GetOneGiftNotifyData();
    if (!notice) return Close();
    lblRoomName->SetText(Literal(RoomLooks::ShownRoomName(notice->m_strRoomName)));
    lblRoomNumb->SetText(std::to_string(notice->m_nRoomID));
    lblSenderName->SetText(Literal(notice->m_Sender.m_strRoleName));
    lblReceiverName->SetText(Literal(notice->m_Receiver.m_strRoleName));
    const auto item = Config_t_item::Instance()->GetConfig(notice->m_nGiftID);
    if (!item) Log::Warning("UI_GiftNotify, gift {} has no item row", notice->m_nGiftID);
    lblGiftName->SetText(item ? item->f_Name() : "");
    // The icon loads only when its name changes.
    if (item)
        txGiftIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    else
        txGiftIcon->Clear();
    senderIcon->ShowIcon(notice->m_Sender.m_nRoleID, notice->m_Sender.m_nHeadPhoto, notice->m_Sender.m_nHeadFrame);
    receiverIcon->ShowIcon(notice->m_Receiver.m_nRoleID, notice->m_Receiver.m_nHeadPhoto,
                           notice->m_Receiver.m_nHeadFrame);
    lblGiftCount->SetText("x" + std::to_string(notice->m_nCount));

    // After an earlier notice the root still lies at kLeaveTo, so it is put back on the right
    // before it slides in.
    root->SetLocalPosition(kEnterFrom);
    PositionTween::Begin(*root, kSlideSeconds, Vec3(0));
    // The wait counts from the start of the slide in, so the banner stands still for about 3.8 of
    // the 4 seconds.
    showTimer = CallAfter(kShowSeconds, Bind(this, &UI_GiftNotify::OnShowTimer));
}

void UI_GiftNotify::OnShowTimer() {
    PATCHABLE(UI_GiftNotify::OnShowTimer);
    showTimer = {};
    PositionTween::Begin(*root, kSlideSeconds, kLeaveTo);
    // The 0.4 second wait outlasts the 0.2 second slide, so the labels change only once the banner
    // has left.
    leaveTimer = CallAfter(kLeaveSeconds, Bind(this, &UI_GiftNotify::OnRootHide));
}

void UI_GiftNotify::OnRootHide() {
    PATCHABLE(UI_GiftNotify::OnRootHide);
    leaveTimer = {};
    ShowOne();
}

}  // namespace Modules::UI
