/*
 * Lets the player choose a gift, a count and a receiver from the room's seats, then buys what is
 * missing or sends the gift. Gift cells and receiver cells report clicks to the window, which
 * holds the choice and has the cells redraw their marks. RefreshBuyCount turns gift, count and
 * stock into either a buy or a send button. A purchase leads on to sending, which asks for
 * confirmation, keeps what it requested and reports it to analytics once the success event
 * arrives.
 */
#include "features/party/ui/UI_Party_SendGift.h"

#include <charconv>

#include "commons/function/FunctionOpen.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "features/room/ClientRoom.h"
#include "resources/loaders/UILoaders.h"
#include "scene/RoomSyncEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Tab index of the common gifts; OnChooseTab treats any other index as the VIP list.
constexpr int kCommonTab = 1;

Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

/// The goods' price of one gift, or none for a gift that the mall does not sell.
std::optional<std::pair<uint32_t, CurrencyType>> PriceOf(uint32_t giftID) {
    const Client::GoodsPtr goods = Clients().CMall().GetGoodsByID(giftID);
    if (!goods) return std::nullopt;
    // The reference points into the goods object, which the local pointer holds until the amount
    // and currency are copied out.
    const Client::ClientGoodsPrices& tier = goods->FirstPrice();
    return std::pair{tier.CurrentPrice(), tier.Currency()};
}

uint32_t Owned(uint32_t giftID) {
    return Clients().CItem().GetItemAllCount(giftID);
}

}  // namespace

// ---- A gift

REFLECT(UI_Cell_SendGift);

void UI_Cell_SendGift::OnCreate() {
    PATCHABLE(UI_Cell_SendGift::OnCreate);
    // The id is read when the click comes, not when it is bound, because the list reuses a cell
    // for different gifts.
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (viewHandler) viewHandler->OnClickChooseGift(giftID);
                }));
}

void UI_Cell_SendGift::OnDestroy() {
    PATCHABLE(UI_Cell_SendGift::OnDestroy);
    ClearIcon();
}

void UI_Cell_SendGift::Show(const Item_t_party_rewardgift& gift, uint32_t chosenID, IHandler* handler) {
    PATCHABLE(UI_Cell_SendGift::Show, gift, chosenID, handler);
    // Hide may have switched this cell off while it had no gift to show.
    GetNode().SetActive(true);
    viewHandler = handler;
    giftID = gift.f_ID;
    const auto price = PriceOf(giftID);
    // Name and icon come from the item table and the price from the mall, so either can be absent
    // on its own: no item row leaves the name blank, no goods hide price and currency.
    const auto item = Config_t_item::Instance()->GetConfig(giftID);
    if (!item) Log::Warning("UI_Cell_SendGift, gift {} has no item row", giftID);
    lblName->SetText(item ? item->f_Name() : "");
    lblPrice->GetNode().SetActive(price.has_value());
    spCurrency->GetNode().SetActive(price.has_value());
    if (price) {
        lblPrice->SetText(std::to_string(price->first));
        spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(price->second));
    }
    // The two tags exclude each other: level 1 shows the animation tag, level 2 the broadcast tag,
    // and other levels none.
    tagAnim->SetActive(gift.f_level == 1);
    tagBroadcast->SetActive(gift.f_level == 2);
    RefreshCount();
    // The icon loads only when its name changes.
    if (item) txIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    RefreshChoose(chosenID);
}

void UI_Cell_SendGift::RefreshCount() {
    PATCHABLE(UI_Cell_SendGift::RefreshCount);
    // Read again from the player's items, so this must be called whenever a purchase or a gift
    // changes the stock.
    OwnCount = Owned(giftID);
    lblCount->SetText(Utility::Text::Format("x{0}", OwnCount));
}

void UI_Cell_SendGift::RefreshChoose(uint32_t chosenID) {
    PATCHABLE(UI_Cell_SendGift::RefreshChoose, chosenID);
    chooseObj->SetActive(chosenID == giftID);
}

void UI_Cell_SendGift::Hide() {
    PATCHABLE(UI_Cell_SendGift::Hide);
    GetNode().SetActive(false);
}

void UI_Cell_SendGift::ClearIcon() {
    PATCHABLE(UI_Cell_SendGift::ClearIcon);
    txIcon->Clear();
}

// ---- A receiver

REFLECT(UI_Cell_SendGiftPlayer);

// Fixes the cell to its seat; the shorter overload then redraws it when the occupant changes.
void UI_Cell_SendGiftPlayer::Show(int16_t position, int16_t chosenPos, uint32_t chosenRoleID, IHandler* handler) {
    PATCHABLE(UI_Cell_SendGiftPlayer::Show, position, chosenPos, chosenRoleID, handler);
    viewHandler = handler;
    pos = position;
    Show(chosenPos, chosenRoleID);
}

void UI_Cell_SendGiftPlayer::Show(int16_t chosenPos, uint32_t chosenRoleID) {
    PATCHABLE(UI_Cell_SendGiftPlayer::Show, chosenPos, chosenRoleID);
    const auto player = Room().GetPlayerByPos(pos);
    // Empty seats and the player's own are hidden. Clearing roleID marks the cell as having no
    // receiver, which LayOutReceivers counts, and makes the next occupant draw in full.
    if (!player || player->m_nRoleID == LocalRole::RoleID()) {
        GetNode().SetActive(false);
        roleID = 0;
        return;
    }
    // The same person is already on display, so the avatar isn't loaded again. The choice mark
    // needs no update either, as RefreshChooseUI follows each new choice.
    if (player->m_nRoleID == roleID && GetNode().IsActiveSelf()) return;
    roleID = player->m_nRoleID;
    GetNode().SetActive(true);
    avatarIcon->ShowIcon(player->m_nRoleID, player->m_nHeadPhoto, player->m_nHeadFrame,
                         Bind(this, &UI_Cell_SendGiftPlayer::OnClickChoose));
    lblName->SetText(Literal(player->m_strRoleName));
    RefreshChooseUI(chosenPos, chosenRoleID);
}

uint32_t UI_Cell_SendGiftPlayer::RoleID() const {
    SCRIPT_CALLABLE(UI_Cell_SendGiftPlayer::RoleID);
    return roleID;
}

void UI_Cell_SendGiftPlayer::RefreshChooseUI(int16_t chosenPos, uint32_t chosenRoleID) {
    PATCHABLE(UI_Cell_SendGiftPlayer::RefreshChooseUI, chosenPos, chosenRoleID);
    if (!GetNode().IsActiveSelf()) return;
    // Both seat and role must match: a newcomer in the chosen seat, or the chosen player in
    // another seat, is not marked.
    chooseObj->SetActive(chosenPos == pos && chosenRoleID == roleID);
}

void UI_Cell_SendGiftPlayer::OnClickChoose(uint32_t clicked) {
    PATCHABLE(UI_Cell_SendGiftPlayer::OnClickChoose, clicked);
    if (viewHandler) viewHandler->OnClickChoosePlayer(roleID, pos);
}

// ---- The window

WINDOW(UI_Party_SendGift, ui_party_send_gift);

void UI_Party_SendGift::CreateWnd() {
    PATCHABLE_STATIC(UI_Party_SendGift::CreateWnd);
    UIManager::ShowUISync(UIFlag::ui_party_send_gift);
}

// Turns typed text into a count from 1 to MaxBuyCount. Empty text, "0", "-5" and "12a" all give 1,
// while a number too large for 32 bits gives MaxBuyCount.
uint32_t UI_Party_SendGift::ParseCount(const std::string& text) {
    PATCHABLE_STATIC(UI_Party_SendGift::ParseCount, text);
    uint32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Tested before the other errors, since a number that is too large should end at the upper
    // limit and not at 1.
    if (error == std::errc::result_out_of_range) return MaxBuyCount;
    // Comparing the end pointer rejects trailing characters, which from_chars itself would accept
    // after leading digits.
    if (error != std::errc() || end != text.data() + text.size() || count == 0) return 1;
    return std::min(count, MaxBuyCount);
}

void UI_Party_SendGift::InitWndOnAwake() {
    PATCHABLE(UI_Party_SendGift::InitWndOnAwake);
    WhenClicked(colliderClose, Bind(this, &UI_Party_SendGift::OnClickClose));
    WhenClicked(btnBuyGem, Bind(this, [] { FunctionOpen::Instance().OpenFunction("hud_charge"); }));
    WhenClicked(btnSubCount, Bind(this, &UI_Party_SendGift::OnClickSubCount));
    WhenClicked(btnAddCount, Bind(this, &UI_Party_SendGift::OnClickAddCount));
    WhenClicked(btnSend, Bind(this, &UI_Party_SendGift::OnClickSend));
    WhenClicked(btnBuy, Bind(this, &UI_Party_SendGift::OnClickBuy));
    inputBuyCount->onSubmit.Add(Bind(this, &UI_Party_SendGift::OnBuyCountChange));
    mainTag->onChooseHandle.Add(Bind(this, &UI_Party_SendGift::OnChooseTab));
    // A cell's index in this list is its seat number, so the order of the grid's children has to
    // match the seats.
    cellPlayerList.clear();
    for (Node* child : cellPlayerGrid->GetNode().Children()) {
        if (const auto cell = child->GetComponent<UI_Cell_SendGiftPlayer>()) cellPlayerList.push_back(cell);
    }
}

void UI_Party_SendGift::Listen(Listening& on) {
    PATCHABLE(UI_Party_SendGift::Listen, on);
    on.Event<Event::RefreshGemEventArgs>(Bind(this, &UI_Party_SendGift::RefreshOwnerGem));
    on.Event(Bind(this, &UI_Party_SendGift::OnScenePlayerChange));
    on.Event<PartyRoomSendGiftSucEventArgs>(Bind(this, &UI_Party_SendGift::OnSendGiftSuc));
}

void UI_Party_SendGift::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_Party_SendGift::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Starts the short period in which OnClickClose ignores clicks.
    showTime = Time::Now();
    Events().FireNow(this, OnShowSendGiftWndEventArgs::Create(true));
    // The cells are built on the first successful load and kept, so later openings skip the
    // loading.
    if (!warpContent->WasInitPrefab()) {
        cellAsset = MakeOwned<UITemplateAssetBundleItem>("ui_cell_send_gift");
        // The load may finish before or after the tab is chosen below. OnCellsLoaded shows
        // whatever configList holds at that time, and OnChooseTab shows the list again.
        cellAsset->Load(Bind(this, &UI_Party_SendGift::OnCellsLoaded));
    }
    RefreshOwnerGem();
    OnChooseTab(kCommonTab);
    for (size_t k = 0; k < cellPlayerList.size(); ++k)
        cellPlayerList[k]->Show(static_cast<int16_t>(k), chooseRolePos, chooseRoleID, this);
    LayOutReceivers();
    mainTag->SetSelectedIndex(kCommonTab);
    OnChooseTab(kCommonTab);
}

void UI_Party_SendGift::OnReadShow() {
    PATCHABLE(UI_Party_SendGift::OnReadShow);
    UIPanelBase::OnReadShow();
    LayOutReceivers();
}

void UI_Party_SendGift::LayOutReceivers() {
    PATCHABLE(UI_Party_SendGift::LayOutReceivers);
    cellPlayerGrid->Reposition();
    // The hint for an empty room appears when no cell has a role, as is the case when the player
    // sits there alone.
    noReceivers->SetActive(std::ranges::none_of(cellPlayerList, [](const auto& cell) { return cell->RoleID() != 0; }));
}

void UI_Party_SendGift::OnHideWnd() {
    PATCHABLE(UI_Party_SendGift::OnHideWnd);
    UIPanelBase::OnHideWnd();
    Events().FireNow(this, OnShowSendGiftWndEventArgs::Create(false));
    // Gives up the template when the window hides; a load that ends afterwards finds cellAsset
    // null in OnCellsLoaded.
    cellAsset.reset();
}

void UI_Party_SendGift::OnCellsLoaded() {
    PATCHABLE(UI_Party_SendGift::OnCellsLoaded);
    if (!cellAsset || !cellAsset->Template) return Log::Error("UI_Party_SendGift, ui_cell_send_gift is missing");
    int index = 0;
    for (const Handle<Node>& cell : warpContent->PrepareCell(cellAsset->Template->Root())) {
        cell->SetName(std::to_string(index++));
    }
    // The fill callback is set before ShowItems asks for rows.
    warpContent->FillWith<UI_Cell_SendGift>(Bind(this, &UI_Party_SendGift::OnInitializeItem));
    warpContent->ShowItems(configList.size());
}

void UI_Party_SendGift::OnInitializeItem(UI_Cell_SendGift& cell, int index) {
    PATCHABLE(UI_Party_SendGift::OnInitializeItem, cell, index);
    // An index outside the current gifts hides its cell, as when the new tab has fewer gifts than
    // the cells prepared. The signed size keeps the comparison with a negative index correct.
    if (index < 0 || index >= std::ssize(configList)) return cell.Hide();
    cell.Show(*configList[index], chooseID, this);
}

void UI_Party_SendGift::OnChooseTab(int index) {
    PATCHABLE(UI_Party_SendGift::OnChooseTab, index);
    // A gift chosen on one tab doesn't carry over to another. With no gift chosen, RefreshBuyCount
    // shows the send button and a total of 0.
    chooseID = 0;
    RefreshBuyCount();
    const auto& table = *Config_t_party_rewardgift::Instance();
    configList = index == kCommonTab ? table.CommonGift() : table.VipGift();
    warpContent->ShowItems(configList.size());
}

void UI_Party_SendGift::RefreshOwnerGem() {
    PATCHABLE(UI_Party_SendGift::RefreshOwnerGem);
    const auto role = Clients().CPlayer().RoleInfo();
    // Without role data the balance shows as 0.
    ownerGemCount = role ? role->GemCount : 0;
    lblOwnerGem->SetText(std::to_string(ownerGemCount));
}

// Decides between buying and sending. With 3 owned, a count of 10 and a price of 5, the buy button
// shows a total of (10 - 3) * 5 = 35; with 10 owned, the send button shows and the total is 0. A
// gift without a mall price can't be bought, so it gets the send button whatever the stock.
void UI_Party_SendGift::RefreshBuyCount() {
    PATCHABLE(UI_Party_SendGift::RefreshBuyCount);
    const auto price = chooseID == 0 ? std::nullopt : PriceOf(chooseID);
    const uint32_t owned = price ? Owned(chooseID) : 0;
    const bool buys = price && owned < nowSendCount;
    btnBuy->SetActive(buys);
    btnSend->SetActive(!buys);
    spCurrency->GetNode().SetActive(buys);
    // The subtraction runs only if fewer are owned than wanted, so it can't wrap below zero.
    // Widening to 64 bits first keeps a large product from overflowing.
    lblTotalPrice->SetText(buys ? std::to_string(uint64_t{nowSendCount - owned} * price->first) : "0");
    // Writes the accepted number back, so a typed "12a" turns into 1 in the field.
    inputBuyCount->SetText(std::to_string(nowSendCount));
}

void UI_Party_SendGift::RefreshAllCounts() {
    PATCHABLE(UI_Party_SendGift::RefreshAllCounts);
    for (UI_Cell_SendGift* cell : warpContent->GetNode().GetComponentsInTree<UI_Cell_SendGift>()) cell->RefreshCount();
}

void UI_Party_SendGift::OnClickChooseGift(uint32_t giftID) {
    PATCHABLE(UI_Party_SendGift::OnClickChooseGift, giftID);
    // Clicking the chosen gift again keeps the count already set.
    if (giftID == chooseID) return;
    chooseID = giftID;
    for (UI_Cell_SendGift* cell : warpContent->GetNode().GetComponentsInTree<UI_Cell_SendGift>())
        cell->RefreshChoose(chooseID);
    // A newly chosen gift starts again from one piece.
    nowSendCount = 1;
    RefreshBuyCount();
    // Sets only the currency picture; RefreshBuyCount has already decided whether it is visible.
    if (const auto price = PriceOf(giftID))
        spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(price->second));
}

void UI_Party_SendGift::OnClickSubCount() {
    PATCHABLE(UI_Party_SendGift::OnClickSubCount);
    // The count never falls below 1 here, and without a chosen gift both count buttons do nothing.
    if (chooseID == 0 || nowSendCount <= 1) return;
    --nowSendCount;
    RefreshBuyCount();
}

void UI_Party_SendGift::OnClickAddCount() {
    PATCHABLE(UI_Party_SendGift::OnClickAddCount);
    if (chooseID == 0 || nowSendCount >= MaxBuyCount) return;
    ++nowSendCount;
    RefreshBuyCount();
}

void UI_Party_SendGift::OnBuyCountChange() {
    PATCHABLE(UI_Party_SendGift::OnBuyCountChange);
    nowSendCount = ParseCount(inputBuyCount->Text());
    RefreshBuyCount();
}

// Buys only the shortfall: with 3 owned and 10 wanted, 7 are ordered. The check against the stock
// also keeps the subtraction from wrapping.
void UI_Party_SendGift::OnClickBuy() {
    PATCHABLE(UI_Party_SendGift::OnClickBuy);
    const uint32_t owned = Owned(chooseID);
    if (chooseID == 0 || owned >= nowSendCount) return;
    UI_QuickBuyWnd::CreateWnd(chooseID, nowSendCount - owned,
                              Bind(this,
                                   [this] {
                                       // The stock has changed by now, so the buttons and the
                                       // counts on the cells are brought up to date before the
                                       // sending begins. That still asks for confirmation.
                                       RefreshBuyCount();
                                       RefreshAllCounts();
                                       OnClickSend();
                                   }),
                              true);
}

void UI_Party_SendGift::OnClickSend() {
    PATCHABLE(UI_Party_SendGift::OnClickSend);
    const auto receiver = Room().GetPlayerByID(chooseRoleID);
    // The receiver must still sit where he was chosen. Someone picked in seat 2 who moved to seat
    // 4 has to be picked again.
    if (!receiver || receiver->m_nRoomPos != chooseRolePos) {
        return UIMessageMgr::ShowMessageTips(Localize("请选择赠送的对象"));
    }
    const auto item = Config_t_item::Instance()->GetConfig(chooseID);
    // A choice without an item row, which the message box would need for the name, ends here
    // without a message.
    if (nowSendCount == 0 || !item) return;
    UIMessageMgr::ShowMessageBoxOKCancel(
        Utility::Text::Format(Localize("是否给{0}赠送 {1} x{2}？"), Literal(receiver->m_strRoleName), item->f_Name(),
                              nowSendCount),
        Bind(this, &UI_Party_SendGift::SendConfirmed));
}

// What is asked for is what the box named, even if the window changed meanwhile.
void UI_Party_SendGift::SendConfirmed() {
    PATCHABLE(UI_Party_SendGift::SendConfirmed);
    // Looked up again because the receiver may have left while the box was open.
    if (!Room().GetPlayerByID(chooseRoleID)) return UIMessageMgr::ShowMessageTips(Localize("玩家不存在"));
    // These four values are kept for OnSendGiftSuc, whose event brings no details and may arrive
    // after another choice was made.
    m_nCacheRoomID = Room().RoomNumb();
    m_nTargetID = chooseRoleID;
    m_nItemID = chooseID;
    // The request carries the count in 16 bits, so MaxBuyCount must stay within 65535.
    m_nItemCount = static_cast<uint16_t>(nowSendCount);
    Clients().CParty().SendMsgSendGift(m_nTargetID, m_nItemID, m_nItemCount);
}

void UI_Party_SendGift::OnSendGiftSuc() {
    PATCHABLE(UI_Party_SendGift::OnSendGiftSuc);
    // Reports the stored request, not the current choice. One set of values is kept, so it
    // describes the latest request.
    AnalyticsManager::Instance().Send_GivePresent(m_nCacheRoomID, m_nTargetID, m_nItemID, m_nItemCount);
    nowSendCount = 1;
    RefreshBuyCount();
    RefreshAllCounts();
}

void UI_Party_SendGift::OnClickChoosePlayer(uint32_t roleID, int16_t pos) {
    PATCHABLE(UI_Party_SendGift::OnClickChoosePlayer, roleID, pos);
    // Choosing the same person in the same seat again changes nothing; a second click does not
    // clear the choice.
    if (roleID == chooseRoleID && pos == chooseRolePos) return;
    chooseRolePos = pos;
    chooseRoleID = roleID;
    for (const auto& cell : cellPlayerList) cell->RefreshChooseUI(chooseRolePos, chooseRoleID);
}

void UI_Party_SendGift::OnScenePlayerChange(const Event::ScenePlayerChangeEventArgs& event) {
    PATCHABLE(UI_Party_SendGift::OnScenePlayerChange, event);
    if (event.IsEnter) {
        const auto player = Room().GetPlayerByID(event.RoleID);
        // The seat number is used as an index below, so players without a seat or beyond the last
        // cell are left out.
        if (!player || player->m_nRoomPos < 0 || player->m_nRoomPos >= std::ssize(cellPlayerList)) return;
        cellPlayerList[player->m_nRoomPos]->Show(chooseRolePos, chooseRoleID);
    } else {
        // A leaving player is found by the role the cell remembers, not through the room, which
        // may no longer know him. The cell then reads its seat afresh and hides or shows whoever
        // is there.
        const auto found =
            std::ranges::find_if(cellPlayerList, [&](const auto& cell) { return cell->RoleID() == event.RoleID; });
        if (found == cellPlayerList.end()) return;
        (*found)->Show(chooseRolePos, chooseRoleID);
    }
    // Runs after either change, since a cell that appeared or vanished alters both the grid and
    // the hint for no receivers.
    LayOutReceivers();
}

void UI_Party_SendGift::OnClickClose() {
    PATCHABLE(UI_Party_SendGift::OnClickClose);
    // A click that follows the opening too closely is ignored, so the window can't vanish at once.
    if (Time::Now() - showTime <= kCloseGuardSeconds) return;
    Close();
}

}  // namespace Modules::UI
