/*
 * Shows the mailbox as a recycled list of rows beside the details of one chosen mail. RestPanel
 * takes a fresh list from ClientMail and drops the choice, and ShowMailInfo then draws the details
 * from chooseMail, so the two are called in that order. Clicks only send requests through
 * ClientMail; the screen changes when the reply's event arrives. The read and take events refresh
 * rows and details in place, while a deletion or a new mail rebuilds the list. Rows and attachment
 * cells are reused, so their methods tolerate being hidden or showing another mail.
 */
#include "features/mail/ui/UI_Social_MailView.h"

#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/mail/ClientMail.h"
#include "features/mail/MailEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

using namespace Client;

/// Of an attachment cell beside its template.
constexpr float kItemScale = 0.8f;

}  // namespace

// ---- Mail row

REFLECT(UI_Cell_Mail);

void UI_Cell_Mail::OnCreate() {
    PATCHABLE(UI_Cell_Mail::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The handler is a plain pointer and cannot tell whether its view still
                    // exists, so the owner's handle is tested beside it. A hidden row has no
                    // mailData and ignores the click.
                    if (handlerOwner && handler && mailData) handler->OnChooseMail(*this);
                }));
}

// Fills a row that may have shown another mail before, so every part is set again, including those
// to be switched off. The mail must not be null.
void UI_Cell_Mail::Show(MailDataPtr mail, Handle<Component> owner, IHandler* viewHandler, bool selected) {
    PATCHABLE(UI_Cell_Mail::Show, mail, owner, viewHandler, selected);
    GetNode().SetActive(true);
    mailData = std::move(mail);
    handlerOwner = owner;
    handler = viewHandler;
    lblTitle->SetText(mailData->Title());
    lblTime->SetText(mailData->SendTimeString());
    spRead->SetSpriteName(mailData->IsRead() ? "mail_read" : "mail_unread");
    // The days left are worked out at this moment and stay as they are until the row is shown
    // again.
    const int64_t now = Clients().CPlayer().Clock().SavedServerTime();
    lblDayTime->SetText(Utility::Text::FormatLocalized("{0}天后过期", mailData->DaysToExpiry(now)));
    spItem->SetActive(mailData->HasItem() && !mailData->IsGetItem());
    SetIcon(ClientMail::GetMailTypeByType(mailData->MailType()));
    // Comes after mailData is set, because SetSelectState does nothing for a row without a mail.
    SetSelectState(selected);
}

void UI_Cell_Mail::SetIcon(eMailType type) {
    PATCHABLE(UI_Cell_Mail::SetIcon, type);
    const char* sprite = nullptr;
    switch (type) {
        case eMailType::PlayerMail: sprite = "icon_player"; break;
        case eMailType::SystemMail: sprite = "icon_system"; break;
        case eMailType::DanceClubMail: sprite = "icon_danceclub"; break;
        default: break;
    }
    // A kind without a sprite hides the icon, so that a reused row does not keep the one of its
    // previous mail.
    spIcon->GetNode().SetActive(sprite != nullptr);
    if (sprite) spIcon->SetSpriteName(sprite);
}

void UI_Cell_Mail::SetSelectState(bool selected) {
    PATCHABLE(UI_Cell_Mail::SetSelectState, selected);
    if (mailData) spSelect->SetActive(selected);
}

void UI_Cell_Mail::SetReadState(int64_t mailId) {
    PATCHABLE(UI_Cell_Mail::SetReadState, mailId);
    // The row may have been given another mail since the request was sent, so the id is compared
    // before the sprite changes.
    if (GetNode().IsActiveSelf() && mailData && mailData->MailID() == mailId) spRead->SetSpriteName("mail_read");
}

void UI_Cell_Mail::SetRewardState() {
    PATCHABLE(UI_Cell_Mail::SetRewardState);
    // Reads the state from the mail itself, so the mail must be marked as taken before this is
    // called.
    if (GetNode().IsActiveSelf() && mailData) spItem->SetActive(mailData->HasItem() && !mailData->IsGetItem());
}

const MailDataPtr& UI_Cell_Mail::MailData() const {
    SCRIPT_CALLABLE(UI_Cell_Mail::MailData);
    return mailData;
}

void UI_Cell_Mail::Hide() {
    PATCHABLE(UI_Cell_Mail::Hide);
    // Without its mail the row also ignores later calls of SetSelectState, SetReadState and
    // SetRewardState.
    mailData.reset();
    handlerOwner = {};
    handler = nullptr;
    GetNode().SetActive(false);
}

// ---- Attachment

REFLECT(UI_Cell_MailItem);

void UI_Cell_MailItem::OnCreate() {
    PATCHABLE(UI_Cell_MailItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (rewardItem)
                        UI_ItemInfoWnd::CreateWnd(rewardItem->m_nItemID, rewardItem->m_nCount, rewardItem->m_nMatune);
                }));
}

void UI_Cell_MailItem::Show(const ItemInfo& item, bool taken) {
    PATCHABLE(UI_Cell_MailItem::Show, item, taken);
    GetNode().SetActive(true);
    // Clearing first matters for an item without a config row: no new icon is shown then, and the
    // previous item's would remain.
    ClearIcon();
    // The cell keeps its own copy, so the click does not depend on the mail's list of attachments.
    rewardItem = item;
    const auto row = Config_t_item::Instance()->GetConfig(item.m_nItemID);
    if (row) txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    receivedObj->SetActive(taken);
    labCount->SetText(Utility::Text::Format("x{0}", item.m_nCount));
    // Only equipment shows a duration. An item without a config row counts as not equipment, and
    // its label is hidden.
    const bool isEquip = row && row->f_Type1 == Item_1stType::Equip;
    labDay->GetNode().SetActive(isEquip);
    if (isEquip) labDay->SetText(Utility::LocalizationText::GetMatureDaysStr(item.m_nMatune));
}

void UI_Cell_MailItem::ClearIcon() {
    PATCHABLE(UI_Cell_MailItem::ClearIcon);
    txIcon->Clear();
}

void UI_Cell_MailItem::SetGetState(bool taken) {
    PATCHABLE(UI_Cell_MailItem::SetGetState, taken);
    if (GetNode().IsActiveSelf()) receivedObj->SetActive(taken);
}

void UI_Cell_MailItem::Hide() {
    PATCHABLE(UI_Cell_MailItem::Hide);
    GetNode().SetActive(false);
    ClearIcon();
    rewardItem.reset();
}

// ---- View

REFLECT(UI_Social_MailView);

void UI_Social_MailView::OnCreate() {
    PATCHABLE(UI_Social_MailView::OnCreate);
    WhenClicked(btnDeleteMail, Bind(this, &UI_Social_MailView::OnClickDeleteMail));
    WhenClicked(btnReceiveMail, Bind(this, &UI_Social_MailView::OnClickReceiveMail));
    WhenClicked(btnAllReceive, Bind(this, &UI_Social_MailView::OnClickAllReceive));
    WhenClicked(btnBatchDelete, Bind(this, &UI_Social_MailView::OnClickBatchDelete));
    warpContent->onInitItem = Bind(this, &UI_Social_MailView::OnInitMailItem);
    // The template serves only for copying in ShowRewardList; each copy is switched on by its own
    // Show.
    itemTemplate->SetActive(false);
}

void UI_Social_MailView::RegisterMessage() {
    PATCHABLE(UI_Social_MailView::RegisterMessage);
    // The subscriptions belong to m_listening, so ending it in RemoveMessage drops all five
    // together. Each handler's parameter type tells which event it receives.
    Listening on(*this, m_listening.Begin());
    on.Event(Bind(this, &UI_Social_MailView::OnReadRes));
    on.Event(Bind(this, &UI_Social_MailView::OnGetItemRes));
    on.Event(Bind(this, &UI_Social_MailView::OnGetAllItemRes));
    on.Event(Bind(this, &UI_Social_MailView::OnDeleteRes));
    on.Event(Bind(this, &UI_Social_MailView::OnReceiveNewMail));
}

void UI_Social_MailView::RemoveMessage() {
    PATCHABLE(UI_Social_MailView::RemoveMessage);
    m_listening.End();
}

void UI_Social_MailView::Show() {
    PATCHABLE(UI_Social_MailView::Show);
    btnAllReceive->SetActive(true);
    btnBatchDelete->SetActive(true);
    viewRoot->SetActive(true);
    // The rows may be ready at once or later. If at once, RestPanel below shows the fresh list; if
    // later, RestPanel only fills mailList and OnCellsLoaded shows it.
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_Social_MailView::OnCellsLoaded));
    RestPanel();
    ShowMailInfo();
}

void UI_Social_MailView::OnCellsLoaded() {
    PATCHABLE(UI_Social_MailView::OnCellsLoaded);
    if (!cellAsset.Template) return;
    // cellList must be complete before ShowItems, since OnInitMailItem finds rows by their index
    // in it and ignores an index past its end.
    for (const auto& cell : warpContent->PrepareRows<UI_Cell_Mail>(cellAsset.Template->Root()))
        cellList.push_back(cell);
    warpContent->ShowItems(mailList.size());
}

void UI_Social_MailView::Hide() {
    PATCHABLE(UI_Social_MailView::Hide);
    btnAllReceive->SetActive(false);
    btnBatchDelete->SetActive(false);
    viewRoot->SetActive(false);
}

void UI_Social_MailView::RestPanel() {
    PATCHABLE(UI_Social_MailView::RestPanel);
    Clients().CMail().GetMailList(mailList);
    chooseMail.reset();
    // Cleared before ShowItems, so that no refilled row is drawn as selected. The caller has to
    // follow with ShowMailInfo, or the details of the former choice stay on screen.
    currChooseMailId = 0;
    if (warpContent->WasInitPrefab()) warpContent->ShowItems(mailList.size());
}

void UI_Social_MailView::ShowMailInfo() {
    PATCHABLE(UI_Social_MailView::ShowMailInfo);
    // The id is always derived from chooseMail here; until this runs, OnChooseMail can still find
    // the previous choice by the old id.
    currChooseMailId = chooseMail ? chooseMail->MailID() : 0;
    unSelectMailObj->SetActive(!chooseMail);
    mailInfoRoot->SetActive(chooseMail != nullptr);
    if (chooseMail) {
        lblMailTitle->SetText(chooseMail->Title());
        lblMailContent->SetText(chooseMail->Content());
        // Title and Content come ready for a label, but the sender's name is raw and has to be
        // made literal before it goes into the text.
        lblMailSender->SetText(Utility::Text::FormatLocalized("<发件人:{0}>", Literal(chooseMail->SenderName())));
        ShowTakeButtons();
        ShowRewardList();
    }
    btnGridRoot->Reposition();
    contentPanel->ResetPosition();
}

void UI_Social_MailView::ShowTakeButtons() {
    PATCHABLE(UI_Social_MailView::ShowTakeButtons);
    // Without attachments both buttons are hidden; with some still to take the active one shows,
    // and once they are taken the grey one.
    const bool hasItem = chooseMail && chooseMail->HasItem();
    btnReceiveMail->SetActive(hasItem && !chooseMail->IsGetItem());
    btnReceiveMailGrey->SetActive(hasItem && chooseMail->IsGetItem());
    btnGridRoot->Reposition();
}

void UI_Social_MailView::ShowRewardList() {
    PATCHABLE(UI_Social_MailView::ShowRewardList);
    // All cells are hidden first, so that those beyond the new mail's count do not keep old items.
    for (const auto& cell : cellItemList) cell->Hide();
    if (!chooseMail || !chooseMail->HasItem()) return;
    const std::vector<ItemInfo>& items = chooseMail->RewardItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Cells are created only when the pool runs out. With 3 in the pool, a mail of 5
        // attachments reuses 0 to 2 and adds 3 and 4; a following mail of 2 leaves 2 to 4 hidden.
        if (i == cellItemList.size()) {
            Node& copy = Instantiate(*itemTemplate, itemGrid->GetNode());
            copy.SetName(std::to_string(i));
            copy.SetLocalScale(Vec3(kItemScale));
            cellItemList.push_back(copy.GetComponent<UI_Cell_MailItem>());
        }
        cellItemList[i]->Show(items[i], chooseMail->IsGetItem());
    }
    itemGrid->Reposition();
    itemPanel->ResetPosition();
}

// Called by the list to fill a row: wrapIndex picks the row from cellList, and first picks the
// mail from mailList. With 3 mails, a row given first = 5 is hidden.
void UI_Social_MailView::OnInitMailItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_Social_MailView::OnInitMailItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    const Handle<UI_Cell_Mail>& cell = cellList[size_t(wrapIndex)];
    if (first < 0 || size_t(first) >= mailList.size()) return cell->Hide();
    const MailDataPtr& mail = mailList[size_t(first)];
    cell->Show(mail, Handle<Component>(this), this, mail->MailID() == currChooseMailId);
}

void UI_Social_MailView::OnChooseMail(UI_Cell_Mail& cell) {
    PATCHABLE(UI_Social_MailView::OnChooseMail, cell);
    const MailDataPtr mail = cell.MailData();
    // Choosing the same mail again neither redraws the details nor sends a second read request.
    if (!mail || mail->MailID() == currChooseMailId) return;
    for (const auto& other : cellList) {
        // The former row is looked up by mail id, because scrolling may have given its mail to
        // another row or to none.
        if (other->MailData() && other->MailData()->MailID() == currChooseMailId) other->SetSelectState(false);
    }
    chooseMail = mail;
    cell.SetSelectState(true);
    // The row keeps its unread sprite until the read event reaches OnReadRes.
    if (!mail->IsRead()) Clients().CMail().SendMsgReadMail(mail->MailID());
    ShowMailInfo();
}

void UI_Social_MailView::OnClickDeleteMail() {
    PATCHABLE(UI_Social_MailView::OnClickDeleteMail);
    // Id 0 means that no mail is chosen. The mail stays on screen until OnDeleteRes.
    if (currChooseMailId != 0) Clients().CMail().SendMsgDeleteMail(currChooseMailId);
}

void UI_Social_MailView::OnClickReceiveMail() {
    PATCHABLE(UI_Social_MailView::OnClickReceiveMail);
    if (currChooseMailId != 0) Clients().CMail().SendMsgGetMailItem(currChooseMailId);
}

void UI_Social_MailView::OnClickAllReceive() {
    PATCHABLE(UI_Social_MailView::OnClickAllReceive);
    Clients().CMail().SendMsgGetAllMailItem();
}

void UI_Social_MailView::OnClickBatchDelete() {
    PATCHABLE(UI_Social_MailView::OnClickBatchDelete);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否删除已读和已领取的邮件?"),
                                         Bind(this, [] { Clients().CMail().SendMsgBatchDeleteMail(); }));
}

void UI_Social_MailView::OnReadRes(const Event::MailReadResEventArgs& event) {
    PATCHABLE(UI_Social_MailView::OnReadRes, event);
    for (const auto& cell : cellList) cell->SetReadState(event.MailID);
}

void UI_Social_MailView::OnGetItemRes(const Event::MailGetItemResEventArgs& event) {
    PATCHABLE(UI_Social_MailView::OnGetItemRes, event);
    // The event fits one mail, but every row simply reads its own mail's state again, which leaves
    // the others unchanged.
    for (const auto& cell : cellList) cell->SetRewardState();
    // The mail of the reply, which a new mail may have unchosen meanwhile.
    const MailDataPtr mail = Clients().CMail().GetMail(event.MailID);
    if (mail && mail->HasItem()) {
        UI_ItemRewardWnd::CreateWnd(mail->RewardItems());
        AnalyticsManager::Instance().Send_GetMailReward(event.MailID,
                                                        AnalyticsManager::TransStructs(mail->RewardItems()));
    } else {
        AnalyticsManager::Instance().Send_GetMailReward(event.MailID);
    }
    // The reward window and the analytics above belong to the reply; the details change only if
    // its mail is still the chosen one.
    if (!chooseMail || chooseMail->MailID() != event.MailID) return;
    for (const auto& cell : cellItemList) cell->SetGetState(chooseMail->IsGetItem());
    ShowTakeButtons();
}

void UI_Social_MailView::OnGetAllItemRes(const Event::MailGetAllItemResEventArgs& event) {
    PATCHABLE(UI_Social_MailView::OnGetAllItemRes, event);
    // The event carries rewards but no mail ids, so all rows and the details read their state from
    // the mails.
    for (const auto& cell : cellList) cell->SetRewardState();
    if (chooseMail) {
        for (const auto& cell : cellItemList) cell->SetGetState(chooseMail->IsGetItem());
        // A mail without attachments already has both buttons hidden by ShowMailInfo.
        if (chooseMail->HasItem()) ShowTakeButtons();
    }
    if (!event.RewardList.empty()) UI_ItemRewardWnd::CreateWnd(event.RewardList);
}

void UI_Social_MailView::OnDeleteRes(const Event::MailDeleteResEventArgs& event) {
    PATCHABLE(UI_Social_MailView::OnDeleteRes, event);
    // The event does not name the deleted mails, so the list is taken anew and the choice is
    // dropped, even if the chosen mail still exists.
    RestPanel();
    ShowMailInfo();
}

void UI_Social_MailView::OnReceiveNewMail(const Event::MailReceiveResEventArgs& event) {
    PATCHABLE(UI_Social_MailView::OnReceiveNewMail, event);
    // The new mail shifts positions in the sorted list, so all rows are filled again. The choice
    // is dropped too, and the player returns to the empty details.
    RestPanel();
    ShowMailInfo();
}

}  // namespace Modules::UI
