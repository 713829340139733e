/*
 * Lets the player pick one friend as an assistant from a scrolling list of reused cells. Create
 * packs the candidates, the slot and a callback into the window's data, and OnShow copies them and
 * loads the cell template on first use. The list then asks OnInitializeItem to fill or hide each
 * cell. A tap travels from the cell through OnChooseRole, which closes the window and reports the
 * role id together with the slot.
 */
#include "features/traincamp/ui/UI_TrainCamp_InviteAssistedWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/pointer/Listener.h"
#include "features/traincamp/ClientTrainCamp.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- Candidate cells

REFLECT(UI_Cell_InviteAssisted);

void UI_Cell_InviteAssisted::OnCreate() {
    PATCHABLE(UI_Cell_InviteAssisted::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_InviteAssisted::OnClickChoose));
}

// Rebinds a reused cell to another friend. Id and handler are replaced together, so a tap always
// reports the friend on display.
void UI_Cell_InviteAssisted::Show(const Client::ClientFriendData& data, Action<uint32_t> handler) {
    PATCHABLE(UI_Cell_InviteAssisted::Show, data, handler);
    id = data.RoleID();
    GetNode().SetActive(true);
    wndHandler = std::move(handler);
    lblName->SetText(Literal(data.Name()));
    lblRoleType->SetText(Localize("好友身份"));
    lblLevel->SetText(Utility::Text::Format("Lv.{0}", data.Level()));
    // The bonus that the slot will add, as the song view counts it.
    const std::string bonus = Client::BonusPercentText(Clients().CTrainCamp().AssistScoreAddition());
    lblScore->SetText(Utility::Text::FormatLocalized("分数 +{0}%", bonus));
    avatarIcon->ShowIcon(id, data.HeadPhoto(), data.HeadFrame());
}

// Dropping the handler as well as hiding the node leaves OnClickChoose with nothing to call until
// the next Show.
void UI_Cell_InviteAssisted::Hide() {
    PATCHABLE(UI_Cell_InviteAssisted::Hide);
    GetNode().SetActive(false);
    wndHandler = {};
}

void UI_Cell_InviteAssisted::OnClickChoose() {
    PATCHABLE(UI_Cell_InviteAssisted::OnClickChoose);
    if (!wndHandler) return;
    // Works on a copy because choosing closes the window, and OnHideWnd hides the cells, which
    // empties `wndHandler` while the call could still be running.
    const Action<uint32_t> handler = wndHandler;
    handler(id);
}

// ---- The picker

WINDOW(UI_TrainCamp_InviteAssistedWnd, ui_traincamp_invite_assisted);

void UI_TrainCamp_InviteAssistedWnd::Create(const std::vector<Client::FriendDataPtr>& candidates, int32_t slot,
                                            Action<uint32_t, int32_t> callback) {
    PATCHABLE_STATIC(UI_TrainCamp_InviteAssistedWnd::Create, candidates, slot, callback);
    UIManager::Show<UI_TrainCamp_InviteAssistedWnd>(InviteAssistedData{candidates, slot, std::move(callback)});
}

void UI_TrainCamp_InviteAssistedWnd::InitWndOnAwake() {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_TrainCamp_InviteAssistedWnd::OnClickClose));
    // A tap on the mask closes the window just like the button, without calling the callback.
    WhenClicked(btnMask, Bind(this, &UI_TrainCamp_InviteAssistedWnd::OnClickClose));
    warpContent->onInitItem = Bind(this, &UI_TrainCamp_InviteAssistedWnd::OnInitializeItem);
}

void UI_TrainCamp_InviteAssistedWnd::OnShow(const InviteAssistedData* data) {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnShow, data);
    // Stored before the load starts, since OnCellLoaded reads it through Refresh. Opening without
    // data gives an empty list.
    inviteData = data ? *data : InviteAssistedData{};
    // The rows are prepared once. The first opening goes through the load and refreshes in
    // OnCellLoaded; later ones refresh at once.
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_TrainCamp_InviteAssistedWnd::OnCellLoaded));
    Refresh();
}

void UI_TrainCamp_InviteAssistedWnd::OnCellLoaded() {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnCellLoaded);
    // Without a template no rows are made, and WasInitPrefab is asked again at the next opening.
    if (!cellAsset.Template) return Log::Error("The assistant cell could not be loaded");
    for (const auto& cell : warpContent->PrepareRows<UI_Cell_InviteAssisted>(cellAsset.Template->Root()))
        cellList.push_back(cell);
    Refresh();
}

void UI_TrainCamp_InviteAssistedWnd::Refresh() {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::Refresh);
    warpContent->SetItemRange(static_cast<int>(inviteData.friendList.size()), true);
    warpContent->ResetPanelAndClildPos();
}

void UI_TrainCamp_InviteAssistedWnd::OnInitializeItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnInitializeItem, cell, wrapIndex, first, last);
    const Handle<UI_Cell_InviteAssisted> candidate = cell.GetComponent<UI_Cell_InviteAssisted>();
    if (!candidate) return;
    // Only `first` picks the friend. With 3 friends, 2 shows the last one, while 3, a negative
    // index or a null entry hides the cell.
    if (first < 0 || static_cast<size_t>(first) >= inviteData.friendList.size() || !inviteData.friendList[first])
        return candidate->Hide();
    candidate->Show(*inviteData.friendList[first], Bind(this, &UI_TrainCamp_InviteAssistedWnd::OnChooseRole));
}

void UI_TrainCamp_InviteAssistedWnd::OnChooseRole(uint32_t roleID) {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnChooseRole, roleID);
    // Callback and slot are copied before Close, because OnHideWnd resets `inviteData`; read
    // afterwards, a choice for slot 2 would come out as slot 0 with no callback. Calling back last
    // lets the receiver act with the picker already closed.
    const Action<uint32_t, int32_t> callback = inviteData.OnChooseAssistedCallback;
    const int32_t slot = inviteData.chooseIndex;
    Close();
    if (callback) callback(roleID, slot);
}

void UI_TrainCamp_InviteAssistedWnd::OnClickClose() {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnClickClose);
    Close();
}

void UI_TrainCamp_InviteAssistedWnd::OnHideWnd() {
    PATCHABLE(UI_TrainCamp_InviteAssistedWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Releases the friends and the callback, so neither outlives the visit. The cells stay for the
    // next opening but lose their handlers.
    inviteData = {};
    for (const auto& cell : cellList) {
        if (cell) cell->Hide();
    }
}

}  // namespace Modules::UI
