/*
 * Draws the player's family: the player, the couple, and a set of places for other kinfolk, with
 * an info panel for gifts, chat, home and deletion. A touched avatar goes from its place to the
 * window, which opens the panel; the panel lists the gifts and passes a chosen one to the count
 * control, which sends it. Sending changes nothing on screen: the reply and notification events do
 * that when they arrive. Places and panel hold their own pointers to a record, so an update has to
 * reach both.
 */
#include "features/family/ui/UI_KinfolkWnd.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/FamilyView.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_item.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/KinfolkFaces.h"
#include "features/family/ui/UI_CpApplyListWnd.h"
#include "features/family/ui/UI_InviteKinfolkListWnd.h"
#include "features/family/ui/UI_KinfolkRequestListWnd.h"
#include "features/family/ui/UI_KinfolkSettingWnd.h"
#include "features/family/ui/UI_OtherKinfolkWnd.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/vip/ClientVip.h"
#include "types/RedPointType.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_Kinfolk_Icon.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Matched by index with the button arrays in UI_KinfolkSendGiftCtrl's Init and Show: the button at
// index 2 sends 20. A change of order or length here has to be made in both arrays too.
constexpr std::array<uint32_t, 5> kGiftCounts{1, 10, 20, 50, 99};
constexpr int kInviteDotDepth = 20;
const Vec3 kInviteDotPosition{28, 30, 0};
/// Of the private chat that a kinfolk's chat button opens.
constexpr int32_t kChatDepth = 30;

// Finds the callback interface on the owning component. The result is null when the handle is
// empty or the owner does not implement Handler, so callers test it before use.
template <class Handler>
Handler* HandlerOf(const Handle<Component>& owner) {
    return owner ? dynamic_cast<Handler*>(owner.Get()) : nullptr;
}

// The comma expression drops ReadFrom's result and yields true; the constant exists so that the
// three window openers are registered during static initialization, before anyone opens this
// window.
const bool kFamilyViewRead =
    (FamilyView::ReadFrom({
         .openOwnKin = [] { UI_KinfolkWnd::CreateWnd(); },
         .openKinOf = [](OtherPlayerRecord player) { UI_OtherKinfolkWnd::CreateWnd(std::move(player)); },
         .openLoveLetters = [] { UI_CpApplyListWnd::CreateWnd(); },
     }),
     true);

}  // namespace

// ---- A place of the family.

REFLECT(UI_CellSelfKinfolk);

// Fills the place from a record or, given null, turns it into an add button; DeleteKinfolk empties
// a place this way. All visuals are reset before the early returns, so neither an empty place nor
// a missing face can leave the previous kinfolk's name or icon behind.
void UI_CellSelfKinfolk::Show(Client::KinfolkInfoPtr record, Handle<Component> owner) {
    PATCHABLE(UI_CellSelfKinfolk::Show, record, owner);
    if (!std::exchange(isInit, true)) WhenClicked(btnAddKinfolk, Bind(this, &UI_CellSelfKinfolk::OnAddClick));
    info = std::move(record);
    handler = owner;
    infoRoot->SetActive(info != nullptr);
    addRoot->SetActive(info == nullptr);
    // A place that a former friend holds shows nothing of the previous one, and does nothing when touched.
    avatarIcon->HideIcon();
    labName->SetText("");
    labCall->SetText("");
    labPlan->SetText("");
    spriteSex->GetNode().SetActive(false);
    if (kinfolkIcon) kinfolkIcon->Hide();
    if (!info) return;
    const std::optional<PlayerBaseInfo> face = FriendFaceOf(info->roleId);
    if (!face) return;
    const uint32_t roleId = info->roleId;
    avatarIcon->ShowIcon(face->m_nRoleID, face->m_nHeadPhoto, face->m_nHeadFrame, Bind(this, [this, roleId](uint32_t) {
                             auto* listener = HandlerOf<IHandler>(handler);
                             // The callback remembers the role it was made for and compares it
                             // with the current record, so a touch that arrives after the place
                             // has been emptied or given to someone else is ignored.
                             if (listener && info && info->roleId == roleId) listener->OnKinfoClick(info);
                         }));
    // Names the kinfolk's side of the relation, so m_bSender goes in as it is; the setting
    // window's cell negates the flag because it names the player's side.
    labCall->SetText(CallOf(info->m_nRelationType, info->m_bSender));
    Utility::SetVipRoleNameColor(*labName, face->m_nNameColor, face->m_strRoleName);
    spriteSex->GetNode().SetActive(true);
    spriteSex->SetSpriteName(SexSpriteOf(face->m_nSex));
    RefreshRelation();
}

void UI_CellSelfKinfolk::RefreshRelation() {
    PATCHABLE(UI_CellSelfKinfolk::RefreshRelation);
    if (!info) return;
    // The icon is created once under kinfolkIconRoot and reused afterwards. Show hides it rather
    // than destroying it, so ShowKinfoIcon also has to bring it back.
    if (kinfolkIcon) {
        kinfolkIcon->ShowKinfoIcon(info->roleId, info->m_nRelationType, info->m_nLevel);
    } else {
        kinfolkIcon = UI_Kinfolk_Icon::Create(info->roleId, info->m_nRelationType, info->m_nLevel, *kinfolkIconRoot);
    }
    labPlan->SetText(Utility::Text::FormatLocalized("[9AFFF4]关系度:[-]{0}", info->m_nExp));
}

// Takes the record only if the place is empty; false tells the caller to try the next place.
// Callers must pass a record, since null would leave the place empty and still return true.
bool UI_CellSelfKinfolk::AddKinfolk(Client::KinfolkInfoPtr record, Handle<Component> owner) {
    PATCHABLE(UI_CellSelfKinfolk::AddKinfolk, record, owner);
    if (info) return false;
    Show(std::move(record), owner);
    return true;
}

bool UI_CellSelfKinfolk::DeleteKinfolk(uint32_t roleId, Handle<Component> owner) {
    PATCHABLE(UI_CellSelfKinfolk::DeleteKinfolk, roleId, owner);
    if (!info || info->roleId != roleId) return false;
    Show(nullptr, owner);
    return true;
}

// Swaps in a newer record for the same role and redraws only the relation icon and points, not
// name or avatar. The result doubles as a test of whether this place belongs to that role, which
// the window's loops rely on to stop.
bool UI_CellSelfKinfolk::RefreshExp(Client::KinfolkInfoPtr record) {
    PATCHABLE(UI_CellSelfKinfolk::RefreshExp, record);
    if (!info || !record || info->roleId != record->roleId) return false;
    info = std::move(record);
    RefreshRelation();
    return true;
}

void UI_CellSelfKinfolk::Hide() {
    PATCHABLE(UI_CellSelfKinfolk::Hide);
    info = nullptr;
    avatarIcon->HideIcon();
    GetNode().SetActive(false);
}

uint32_t UI_CellSelfKinfolk::RoleId() const {
    PATCHABLE(UI_CellSelfKinfolk::RoleId);
    return info ? info->roleId : 0;
}

void UI_CellSelfKinfolk::OnAddClick() {
    PATCHABLE(UI_CellSelfKinfolk::OnAddClick);
    UI_InviteKinfolkListWnd::CreateWnd(FriendFaces());
}

// ---- A gift.

REFLECT(UI_CellKinfolkGift);

void UI_CellKinfolkGift::Show(uint32_t item, Handle<Component> owner) {
    PATCHABLE(UI_CellKinfolkGift::Show, item, owner);
    // Both buttons are bound once per pooled cell. The lambdas read itemId and handler when
    // touched, not when bound, so a reused cell reports the gift it shows now.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnBuy, Bind(this, [this] {
                        if (auto* listener = HandlerOf<IHandler>(handler)) listener->OnBuyClick(itemId);
                    }));
        WhenClicked(btnUse, Bind(this, [this] {
                        if (auto* listener = HandlerOf<IHandler>(handler)) listener->OnUseClick(itemId);
                    }));
    }
    itemId = item;
    handler = owner;
    GetNode().SetName(std::to_string(itemId));
    const auto row = Config_t_item::Instance()->GetConfig(itemId);
    if (!row) return Log::Warning("kinfolk gift {} has no item row", itemId);
    labName->SetText(row->f_Name());
    icon->GetComponent<TextureCtrl>()->Show(row->f_IconName, "ItemIcon/");
    labPoints->SetText(Utility::Text::FormatLocalized("关系度+{0}", row->f_Assignment));
    RefreshCount();
}

// Exactly one of the two buttons is visible: with 3 held the cell shows x3 and the use button,
// with 0 held it shows x0 and the buy button.
void UI_CellKinfolkGift::RefreshCount() {
    PATCHABLE(UI_CellKinfolkGift::RefreshCount);
    const uint32_t count = Clients().CItem().GetItemAllCount(itemId);
    labCount->SetText(Utility::Text::Format("x{0}", count));
    btnUse->SetActive(count > 0);
    btnBuy->SetActive(count == 0);
}

void UI_CellKinfolkGift::OnRefreshGiftCount(uint32_t item) {
    PATCHABLE(UI_CellKinfolkGift::OnRefreshGiftCount, item);
    if (item == itemId) RefreshCount();
}

void UI_CellKinfolkGift::Hide() {
    PATCHABLE(UI_CellKinfolkGift::Hide);
}

// ---- The count of a gift.

REFLECT(UI_KinfolkSendGiftCtrl);

void UI_KinfolkSendGiftCtrl::Init() {
    PATCHABLE(UI_KinfolkSendGiftCtrl::Init);
    const std::array buttons{btnSendGift1.Get(), btnSendGift10.Get(), btnSendGift20.Get(), btnSendGift50.Get(),
                             btnSendGift99.Get()};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const uint32_t count = kGiftCounts[i];
        WhenClicked(*buttons[i], Bind(this, [this, count] { SendCount(count); }));
    }
    WhenClicked(btnClose, Bind(this, &UI_KinfolkSendGiftCtrl::Hide));
    // A typed number is sent only on an explicit submit. Otherwise, leaving the field, for
    // instance to touch a fixed count or the close button, could send a gift as well.
    inputCount->submitsOnLeave = false;
    inputCount->onSubmit.Add(Bind(this, &UI_KinfolkSendGiftCtrl::OnInputSubmit));
    inputCount->SetPlaceholder(Localize("自定义"));
}

void UI_KinfolkSendGiftCtrl::Show(uint32_t item, uint32_t role) {
    PATCHABLE(UI_KinfolkSendGiftCtrl::Show, item, role);
    itemId = item;
    roleId = role;
    const uint32_t held = Clients().CItem().GetItemAllCount(itemId);
    const std::array buttons{btnSendGift1.Get(), btnSendGift10.Get(), btnSendGift20.Get(), btnSendGift50.Get(),
                             btnSendGift99.Get()};
    // A count the bag cannot give is dimmed, and still answers with the reason.
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The colour is only a hint, worked out once when the control opens; SendCount checks the
        // bag again. With 20 held, the buttons for 1, 10 and 20 are white and those for 50 and 99
        // grey.
        if (auto* sprite = buttons[i]->GetComponent<Sprite>().Get())
            sprite->SetColor(held >= kGiftCounts[i] ? Color::kWhite : Color::kGrey);
    }
    GetNode().SetActive(true);
    inputCount->SetText("");
    inputCount->SetPlaceholder(Localize("自定义"));
}

// Shared end of the fixed buttons and the typed count. The range check keeps the uint8_t cast
// below lossless: 256 would otherwise become 0. An itemId of 0 means the control is hidden, so a
// late call sends nothing.
void UI_KinfolkSendGiftCtrl::SendCount(uint32_t count) {
    PATCHABLE(UI_KinfolkSendGiftCtrl::SendCount, count);
    // Giving nothing is no gift.
    if (count == 0 || count > 255 || itemId == 0) return;
    // Falling short shows a tip and sends nothing: with 7 held, asking for 10 names the item and
    // the 10 that were asked for. A missing item row only leaves the name blank in the tip.
    if (Clients().CItem().GetItemAllCount(itemId) < count) {
        const auto row = Config_t_item::Instance()->GetConfig(itemId);
        return UIMessageMgr::ShowMessageTips(
            Utility::Text::FormatLocalized("您的{0}数量不足{1}个!", row ? row->f_Name() : std::string(), count));
    }
    Clients().CFamily().SendSendKinfolkGift(roleId, itemId, uint8_t(count));
}

// Text that does not parse, or a number above 255, is dropped without a tip; 0 gets through here
// and is turned away by SendCount.
void UI_KinfolkSendGiftCtrl::OnInputSubmit() {
    PATCHABLE(UI_KinfolkSendGiftCtrl::OnInputSubmit);
    const std::optional<uint32_t> count = TryParse<uint32_t>(inputCount->Text());
    if (count && *count <= 255) SendCount(*count);
}

void UI_KinfolkSendGiftCtrl::Hide() {
    PATCHABLE(UI_KinfolkSendGiftCtrl::Hide);
    itemId = 0;
    roleId = 0;
    GetNode().SetActive(false);
}

// ---- The info panel.

REFLECT(UI_KinfolkInfoCtrl);

void UI_KinfolkInfoCtrl::Init() {
    PATCHABLE(UI_KinfolkInfoCtrl::Init);
    // The template cell is hidden before the pool is built on it, so it does not appear as an
    // extra gift beside the pooled ones.
    cellGift->GetNode().SetActive(false);
    giftPool = MonoPool<UI_CellKinfolkGift>(cellGift, grid, {}, true);
    WhenClicked(btnHome, Bind(this, &UI_KinfolkInfoCtrl::OnHomeClick));
    WhenClicked(btnChat, Bind(this, &UI_KinfolkInfoCtrl::OnChatClick));
    WhenClicked(btnDeleteKinfolk, Bind(this, &UI_KinfolkInfoCtrl::OnDeleteClick));
    WhenClicked(btnClose, Bind(this, &UI_KinfolkInfoCtrl::Hide));
    giftCtrl->Init();
    giftCtrl->Hide();
}

void UI_KinfolkInfoCtrl::Show(Client::KinfolkInfoPtr record, Handle<UI_KinfolkWnd> wnd) {
    PATCHABLE(UI_KinfolkInfoCtrl::Show, record, wnd);
    if (!record) return;
    // The panel can be shown for another kinfolk without a Hide in between, so the old gift cells
    // go back first; otherwise the list would grow with every opening.
    giftPool.FreeAll();
    _data = std::move(record);
    _wnd = wnd;
    _friendData = FriendFaceOf(_data->roleId);
    for (const uint32_t itemId : Clients().CFamily().KinfolkGiftList()) {
        giftPool.GetOne().Show(itemId, Handle<Component>(this));
    }
    grid->GetComponent<Grid>()->Reposition();
    // The couple's place opens this same panel, and a couple is not ended by deleting a kinfolk,
    // so the button is hidden for that role.
    btnDeleteKinfolk->SetActive(!Clients().CFamily().IsCp(_data->roleId));
    selfKinfolk->Show(_data, Handle<Component>(wnd.Get()));
    GetNode().SetActive(true);
}

void UI_KinfolkInfoCtrl::Hide() {
    PATCHABLE(UI_KinfolkInfoCtrl::Hide);
    giftPool.FreeAll();
    _data = nullptr;
    _friendData.reset();
    giftCtrl->Hide();
    GetNode().SetActive(false);
}

void UI_KinfolkInfoCtrl::CloseGift() {
    PATCHABLE(UI_KinfolkInfoCtrl::CloseGift);
    giftCtrl->Hide();
}

// True only if the panel is open on that very role. The window asks this before closing it, so
// losing one kinfolk does not shut a panel that shows another.
bool UI_KinfolkInfoCtrl::isShow(uint32_t roleId) const {
    PATCHABLE(UI_KinfolkInfoCtrl::isShow, roleId);
    return GetNode().IsActiveSelf() && _data && _data->roleId == roleId;
}

void UI_KinfolkInfoCtrl::OnRefreshGiftCount(uint32_t itemId) {
    PATCHABLE(UI_KinfolkInfoCtrl::OnRefreshGiftCount, itemId);
    for (const Handle<UI_CellKinfolkGift>& cell : giftPool.ListData()) {
        if (cell) cell->OnRefreshGiftCount(itemId);
    }
}

void UI_KinfolkInfoCtrl::RefreshExp(const Client::KinfolkInfoPtr& record) {
    PATCHABLE(UI_KinfolkInfoCtrl::RefreshExp, record);
    if (!_data || !record || _data->roleId != record->roleId) return;
    _data = record;
    selfKinfolk->RefreshExp(record);
}

void UI_KinfolkInfoCtrl::OnBuyClick(uint32_t itemId) {
    PATCHABLE(UI_KinfolkInfoCtrl::OnBuyClick, itemId);
    // The callback recounts the item after the purchase, which turns the cell's buy button into a
    // use button once the bag holds at least one.
    UI_QuickBuyWnd::CreateWnd(itemId, 1, Bind(this, [this, itemId] { OnRefreshGiftCount(itemId); }), true);
}

void UI_KinfolkInfoCtrl::OnUseClick(uint32_t itemId) {
    PATCHABLE(UI_KinfolkInfoCtrl::OnUseClick, itemId);
    if (_data) giftCtrl->Show(itemId, _data->roleId);
}

void UI_KinfolkInfoCtrl::OnDeleteClick() {
    PATCHABLE(UI_KinfolkInfoCtrl::OnDeleteClick);
    if (!_data || !_friendData) return;
    // The role is copied because the player may confirm after the panel has closed or moved to
    // another kinfolk. The place itself is emptied only when the deletion reply arrives.
    const uint32_t roleId = _data->roleId;
    UIMessageMgr::ShowFunctionMessageBox_OKCancel(
        Utility::Text::FormatLocalized("[A7D9FF]是否将[-]{0}[A7D9FF]从你的亲友里删除?\n(你们的关系度将会清零)",
                                       Literal(_friendData->m_strRoleName)),
        Bind(this, [roleId] { Clients().CFamily().SendDeleteKinfolkMember(roleId); }), {}, Localize("删除亲友"));
}

void UI_KinfolkInfoCtrl::OnChatClick() {
    PATCHABLE(UI_KinfolkInfoCtrl::OnChatClick);
    if (!_data) return;
    // The chat has to be opened before Hide, which resets _friendData. Without a friend's face no
    // chat opens, but the windows still close.
    if (_friendData) UI_ChatChannelWnd::Create(*_friendData, kChatDepth);
    Hide();
    UIManager::HideUIWnd(UIFlag::ui_kinfolk);
    UIManager::HideUIWnd(UIFlag::ui_player_info);
}

void UI_KinfolkInfoCtrl::OnHomeClick() {
    PATCHABLE(UI_KinfolkInfoCtrl::OnHomeClick);
    if (!_data) return;
    // Copied before Hide, which sets _data to null; reading the role afterwards would dereference
    // a null pointer.
    const uint32_t roleId = _data->roleId;
    Hide();
    UIManager::HideUIWnd(UIFlag::ui_kinfolk);
    UIManager::HideUIWnd(UIFlag::ui_player_info);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

// ---- The window.

WINDOW(UI_KinfolkWnd, ui_kinfolk);

void UI_KinfolkWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_KinfolkWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_KinfolkWnd>());
}

void UI_KinfolkWnd::InitWndOnAwake() {
    PATCHABLE(UI_KinfolkWnd::InitWndOnAwake);
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_KinfolkWnd::Close));
    WhenClicked(btnSet, Unowned([] { UI_KinfolkSettingWnd::CreateWnd(); }));
    WhenClicked(btnInviteList, Unowned([] { UI_KinfolkRequestListWnd::CreateWnd(); }));
    WhenClicked(btnHelp, Unowned([] { UI_HelpWnd::CreateWnd(HelpType::Kinfolk); }));
    // Init has to come first: it builds the gift pool and sets up the count control, and Hide then
    // works on both.
    kinfolkInfoCtrl->Init();
    kinfolkInfoCtrl->Hide();
    UI_RedPoint::Create(*btnInviteList, kInviteDotDepth, kInviteDotPosition, SystemType::FamilySystem,
                        RedPointType::FamilySystem_KinfolkInvite);
}

void UI_KinfolkWnd::Listen(Listening& on) {
    PATCHABLE(UI_KinfolkWnd::Listen, on);
    on.Event(Bind(this, &UI_KinfolkWnd::OnDeleteKinfolkMemberRes));
    on.Event(Bind(this, &UI_KinfolkWnd::OnNotifyKinfolkMemberIn));
    on.Event(Bind(this, &UI_KinfolkWnd::OnNotifyDeleteKinfolkMember));
    on.Event(Bind(this, &UI_KinfolkWnd::OnReplyKinfolkInviteRes));
    on.Event(Bind(this, &UI_KinfolkWnd::OnSendKinfolkGiftRes));
    on.Event(Bind(this, &UI_KinfolkWnd::OnNotifyUpdateKinfolkIntimacy));
    on.Event(Bind(this, &UI_KinfolkWnd::OnNotifyCPBreakUp));
    // The other handlers take the event as a parameter, which tells Event its type. ShowCouple
    // takes none, so the type is spelled out.
    on.Event<Event::SyncCPDataEventArgs>(Bind(this, &UI_KinfolkWnd::ShowCouple));
}

void UI_KinfolkWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_KinfolkWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const Client::RoleInfoData& self = *Clients().CPlayer().RoleInfo();
    selfAvatarIcon->ShowIcon(self.RoleID, self.HeadIcon, self.HeadFrame);
    Utility::SetVipRoleNameColor(*labSelfName, Clients().CVip().NameColor, self.RoleName);
    spriteSelfSex->SetSpriteName(SexSpriteOf(self.RoleSex));
    ShowCouple();
    const std::vector<Client::KinfolkInfoPtr> all = Clients().CFamily().AllKinfolkInfo(false);
    // Every place is shown, with null once the records run out, so places left over from an
    // earlier opening are emptied. With 3 records, the places from index 3 on become add buttons.
    for (size_t i = 0; i < kinfolks.size(); ++i) {
        kinfolks[i]->Show(i < all.size() ? all[i] : nullptr, Handle<Component>(this));
    }
}

void UI_KinfolkWnd::ShowCouple() {
    PATCHABLE(UI_KinfolkWnd::ShowCouple);
    const Client::KinfolkInfoPtr couple = Clients().CFamily().GetCpRelationInfo();
    cpInfo->Show(couple, Handle<Component>(this));
    labTips->GetNode().SetActive(couple == nullptr);
}

void UI_KinfolkWnd::OnKinfoClick(const Client::KinfolkInfoPtr& info) {
    PATCHABLE(UI_KinfolkWnd::OnKinfoClick, info);
    kinfolkInfoCtrl->Show(info, Handle<UI_KinfolkWnd>(this));
}

// Stops at the first match, because AddToFirstEmptyPlace never gives a role a second place. The
// panel is checked separately, since it keeps its own record.
void UI_KinfolkWnd::RemoveFromPlaces(uint32_t roleId) {
    PATCHABLE(UI_KinfolkWnd::RemoveFromPlaces, roleId);
    for (const Handle<UI_CellSelfKinfolk>& place : kinfolks) {
        if (place->DeleteKinfolk(roleId, Handle<Component>(this))) break;
    }
    if (kinfolkInfoCtrl->isShow(roleId)) kinfolkInfoCtrl->Hide();
}

// Gaps are filled in order: with places A, empty, C, a new B takes the second. The refresh pass
// must look at all places first, or an update for C would put C into the gap as well. When all
// places are taken, the record is not shown.
void UI_KinfolkWnd::AddToFirstEmptyPlace(const Client::KinfolkInfoPtr& info) {
    PATCHABLE(UI_KinfolkWnd::AddToFirstEmptyPlace, info);
    if (!info) return;
    // A kinfolk who has a place already keeps it, refreshed.
    for (const Handle<UI_CellSelfKinfolk>& place : kinfolks) {
        if (place->RefreshExp(info)) return;
    }
    for (const Handle<UI_CellSelfKinfolk>& place : kinfolks) {
        if (place->AddKinfolk(info, Handle<Component>(this))) return;
    }
}

void UI_KinfolkWnd::OnDeleteKinfolkMemberRes(const Event::DeleteKinfolkMemberResEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnDeleteKinfolkMemberRes, event);
    UIMessageMgr::ShowMessageTips(Localize("删除亲友成功"));
    RemoveFromPlaces(event.RoleId);
}

// The silent counterpart of the reply above. If both arrive for one role, the second finds neither
// a place nor an open panel and changes nothing.
void UI_KinfolkWnd::OnNotifyDeleteKinfolkMember(const Event::NotifyDeleteKinfolkMemberEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnNotifyDeleteKinfolkMember, event);
    RemoveFromPlaces(event.RoleId);
}

void UI_KinfolkWnd::OnNotifyKinfolkMemberIn(const Event::NotifyKinfolkMemberInEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnNotifyKinfolkMemberIn, event);
    // The couple is drawn in cpInfo by ShowCouple, so it must not take up an ordinary place too.
    if (!event.Info || Clients().CFamily().IsCp(event.Info->roleId)) return;
    AddToFirstEmptyPlace(event.Info);
}

void UI_KinfolkWnd::OnReplyKinfolkInviteRes(const Event::ReplyKinfolkInviteResEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnReplyKinfolkInviteRes, event);
    // The event carries only a role, so the record is looked up in the family client; a null
    // result leaves the places as they are.
    AddToFirstEmptyPlace(Clients().CFamily().GetKinfolkInfo(event.RoleId));
}

// Closes the count control, whose colours were worked out from the old bag count, then recounts
// the gift and passes the new record to the panel and to the place. Both need it, as the panel
// draws its own copy of the cell.
void UI_KinfolkWnd::OnSendKinfolkGiftRes(const Event::SendKinfolkGiftResEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnSendKinfolkGiftRes, event);
    UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("送礼成功，关系度+{0}", event.AddExp));
    kinfolkInfoCtrl->CloseGift();
    kinfolkInfoCtrl->OnRefreshGiftCount(event.ItemId);
    kinfolkInfoCtrl->RefreshExp(event.Info);
    RefreshRelationValue(event.Info);
}

void UI_KinfolkWnd::OnNotifyUpdateKinfolkIntimacy(const Event::NotifyUpdateKinfolkIntimacyEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnNotifyUpdateKinfolkIntimacy, event);
    kinfolkInfoCtrl->RefreshExp(event.Info);
    RefreshRelationValue(event.Info);
}

// A couple's update goes to cpInfo alone. For others the first place holding the role takes it,
// and a role without a place is ignored: unlike AddToFirstEmptyPlace, this never fills an empty
// one.
void UI_KinfolkWnd::RefreshRelationValue(const Client::KinfolkInfoPtr& info) {
    PATCHABLE(UI_KinfolkWnd::RefreshRelationValue, info);
    if (!info) return;
    if (info->roleId == Clients().CFamily().SelfCpRoleId()) {
        cpInfo->RefreshExp(info);
        return;
    }
    for (const Handle<UI_CellSelfKinfolk>& place : kinfolks) {
        if (place->RefreshExp(info)) return;
    }
}

// Empties the couple's place directly rather than through ShowCouple, so the result does not
// depend on whether the family client has already dropped the couple.
void UI_KinfolkWnd::OnNotifyCPBreakUp(const Event::NotifyCPBreakUpEventArgs& event) {
    PATCHABLE(UI_KinfolkWnd::OnNotifyCPBreakUp, event);
    cpInfo->Show(nullptr, Handle<Component>(this));
    labTips->GetNode().SetActive(true);
    if (kinfolkInfoCtrl->isShow(event.RoleId)) kinfolkInfoCtrl->Hide();
}

}  // namespace Modules::UI
