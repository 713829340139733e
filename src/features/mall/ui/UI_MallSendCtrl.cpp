/*
 * Lets the player pick one friend to receive a gift and confirm its price. UI_MallSendCtrl owns
 * the choice as a role id; its rows read it through IsSelected when they are filled and report the
 * player's ticks through OnToggleChange to OnChoose, which stores the id and refills the rows. The
 * send button hands that id to the cart window. UI_MallSendTips is a separate panel that holds one
 * action until OK runs it or a hide drops it.
 */
#include "features/mall/ui/UI_MallSendCtrl.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/friend/ClientFriend.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

using namespace Client;

namespace {

/// Why no friend can receive goods that `sex` may wear.
std::string_view WhyNobody(SexType sex) {
    // For Both the sex excludes nobody, so an empty list can just mean no friends; the same text
    // serves when the friend list itself is empty. Otherwise the text names the sex that is
    // lacking.
    if (sex == SexType::Both || Clients().CFriend().FriendList.empty()) return "你还没有好友，礼物只能送给好友";
    return sex == SexType::Girl ? "所选的商品只有女生能穿，你还没有女生好友"
                                : "所选的商品只有男生能穿，你还没有男生好友";
}

}  // namespace

REFLECT(UI_MallSendTips);
REFLECT(UI_Cell_MallSendFriend);
REFLECT(UI_MallSendCtrl);

// ---- The confirmation

void UI_MallSendTips::Show(const std::string& text, Action<> action) {
    PATCHABLE(UI_MallSendTips::Show, text, action);
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnOk, Bind(this, &UI_MallSendTips::OnOkClick));
        WhenClicked(btnCancel, Bind(this, &UI_MallSendTips::Hide));
        WhenClicked(btnClose, Bind(this, &UI_MallSendTips::Hide));
    }
    callBack = std::move(action);
    labEmojiLabel->Show(text, CurrencyType::CurrencyType_Gem);
    root->SetActive(true);
}

void UI_MallSendTips::Hide() {
    PATCHABLE(UI_MallSendTips::Hide);
    callBack = {};
    root->SetActive(false);
}

bool UI_MallSendTips::IsShown() const {
    PATCHABLE(UI_MallSendTips::IsShown);
    return root->IsActiveSelf();
}

void UI_MallSendTips::OnOkClick() {
    PATCHABLE(UI_MallSendTips::OnOkClick);
    // Hide empties callBack, so the action is copied out before it; the action may then open this
    // panel again without its new callback being cleared.
    const Action<> action = callBack;
    Hide();
    if (action) action();
}

// ---- A friend's row

void UI_Cell_MallSendFriend::ShowUI(const FriendDataPtr& data, UI_MallSendCtrl& chooser) {
    PATCHABLE(UI_Cell_MallSendFriend::ShowUI, data, chooser);
    if (!std::exchange(isHooked, true)) toggleSelect->onChange.Add(Bind(this, &UI_Cell_MallSendFriend::OnToggle));
    friendData = data;
    // Without a friend the row is hidden, which also clears its callback.
    if (!data) return HideUI();
    labName->SetText(Literal(data->Name()));
    // Ticking in code is no choice of the player's.
    isFilling = true;
    toggleSelect->SetValueSilently(chooser.IsSelected(data->RoleID()));
    isFilling = false;
    avatar->ShowIcon(data->RoleID(), data->HeadPhoto(), data->HeadFrame());
    GetNode().SetActive(true);
}

void UI_Cell_MallSendFriend::HideUI() {
    PATCHABLE(UI_Cell_MallSendFriend::HideUI);
    friendData = nullptr;
    OnToggleChange = {};
    avatar->ClearAsset();
    GetNode().SetActive(false);
}

const FriendDataPtr& UI_Cell_MallSendFriend::Friend() const {
    SCRIPT_CALLABLE(UI_Cell_MallSendFriend::Friend);
    return friendData;
}

void UI_Cell_MallSendFriend::OnToggle() {
    PATCHABLE(UI_Cell_MallSendFriend::OnToggle);
    if (isFilling || !friendData) return;
    // Unticked by the player, the friend is no longer the receiver; ticked, they become it.
    const Action<const FriendDataPtr&> choose = OnToggleChange;
    if (choose) choose(toggleSelect->Value() ? friendData : nullptr);
}

// ---- The chooser

void UI_MallSendCtrl::Show(SexType sex, UI_ShoppingCartWnd& wnd, [[maybe_unused]] UIFlag preWnd) {
    PATCHABLE(UI_MallSendCtrl::Show, sex, wnd, preWnd);
    _wnd = wnd;
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnClose, Bind(this, &UI_MallSendCtrl::Hide));
        WhenClicked(btnSend, Bind(this, &UI_MallSendCtrl::OnSendClick));
        wrapFriend->onInitItem = Bind(this, &UI_MallSendCtrl::OnInitializeItem);
        for (const Handle<Node>& row : wrapFriend->PrepareCell(*objFriend)) {
            if (const Handle<UI_Cell_MallSendFriend> cell = row->GetComponent<UI_Cell_MallSendFriend>()) {
                cell->HideUI();
                listCell.push_back(cell);
            }
        }
        objFriend->SetActive(false);
    }
    // The friends are gathered anew at each opening. The count given to ShowItems has to be that
    // of listFriends, which OnInitializeItem indexes.
    listFriends = Clients().CFriend().GetFriendListBySex(sex);
    labNoFriend->SetText(Localize(WhyNobody(sex)));
    root->SetActive(true);
    wrapFriend->ShowItems(listFriends.size());
    ts->PlayForward();
}

void UI_MallSendCtrl::Hide() {
    PATCHABLE(UI_MallSendCtrl::Hide);
    // _wnd is emptied before the call, so a Hide reached again from the cart window does not
    // refresh its prices twice.
    if (const Handle<UI_ShoppingCartWnd> wnd = std::exchange(_wnd, nullptr)) wnd->RefreshCartGoodsPrice();
    for (const Handle<UI_Cell_MallSendFriend>& cell : listCell) {
        if (cell) cell->HideUI();
    }
    // The next opening starts with no receiver.
    sendRoleID = 0;
    root->SetActive(false);
}

bool UI_MallSendCtrl::IsShown() const {
    PATCHABLE(UI_MallSendCtrl::IsShown);
    return root->IsActiveSelf();
}

bool UI_MallSendCtrl::IsSelected(uint32_t roleId) const {
    PATCHABLE(UI_MallSendCtrl::IsSelected, roleId);
    // 0 means that nobody is chosen, so it matches no row, not even one whose role id is 0.
    return sendRoleID != 0 && sendRoleID == roleId;
}

uint32_t UI_MallSendCtrl::SendRoleID() const {
    SCRIPT_CALLABLE(UI_MallSendCtrl::SendRoleID);
    return sendRoleID;
}

void UI_MallSendCtrl::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_MallSendCtrl::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= listCell.size()) return;
    UI_Cell_MallSendFriend& cell = *listCell[wrapIndex];
    if (first < 0 || static_cast<size_t>(first) >= listFriends.size()) return cell.HideUI();
    cell.ShowUI(listFriends[first], *this);
    // Bound after ShowUI, because HideUI clears the callback whenever the row goes out of use.
    cell.OnToggleChange = Bind(this, &UI_MallSendCtrl::OnChoose);
}

void UI_MallSendCtrl::OnChoose(const FriendDataPtr& chosen) {
    PATCHABLE(UI_MallSendCtrl::OnChoose, chosen);
    sendRoleID = chosen ? chosen->RoleID() : 0;
    // Only the receiver stays ticked.
    wrapFriend->RefreshItems(listFriends.size());
}

void UI_MallSendCtrl::OnSendClick() {
    PATCHABLE(UI_MallSendCtrl::OnSendClick);
    if (_wnd) _wnd->SendGoodsForFriend(sendRoleID);
}

}  // namespace Modules::UI
