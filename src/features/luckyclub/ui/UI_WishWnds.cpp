/*
 * Lets a player publish a wish for an item to kinfolk or to the dance troupe, answer the wishes of
 * others and read who has given what. The wishing and listing windows each keep a current shop
 * type, set by their tabs, which decides the data source, the limits and the messages. Requests go
 * to ClientLuckyClub and come back as events that redraw the window; the diary instead copies what
 * the client already holds when it opens. List cells are reused, so their Show methods clear what
 * the previous entry left.
 */
#include "features/luckyclub/ui/UI_WishWnds.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClubView.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/family/ClientFamily.h"
#include "features/friend/ClientFriend.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "features/vip/ClientVip.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;
using enum EClothingShopType;

REFLECT(UI_CellPushWishItem);
WINDOW(UI_PushWishWnd, ui_push_wish);
REFLECT(UI_WishRewardTips);
REFLECT(UI_CellWishReward);
REFLECT(UI_CellWishList);
WINDOW(UI_WishListWnd, ui_wish_list);
REFLECT(UI_CellWishDiary);
WINDOW(UI_WishDiaryWnd, ui_wish_diary);

namespace {

constexpr float kBannerSeconds = 0.2f;
// clang-format off
constexpr const char* kKinfolkWishTips = "[A7D9FF]选择你想要的碎片，发布到亲友互助里，亲友可以赠送给你最多[-][FFFFFF]3[-][A7D9FF]个该碎片[-]";
constexpr const char* kTroupeWishTips = "[A7D9FF]选择你想要的碎片，发布到舞团互助里，舞团成员可以赠送给你最多[-][FFFFFF]3[-][A7D9FF]个该碎片[-]";
// clang-format on
/// Where a random drop's tip opens, above the reward cell.
const Vec3 kRandomTipOffset{0, 60, 0};

std::string SexSprite(SexType sex) {
    // The sprite name carries the number of the enum value: 1 gives s_sex1. A new value of SexType
    // needs a sprite named to match.
    return Utility::Text::Format("s_sex{0}", static_cast<int>(sex));
}

void ShowItemIcon(TextureCtrl& icon, uint32_t itemId) {
    // Cleared before the lookup, so an item id without a config row leaves an empty icon and not
    // that of the previous item.
    icon.Clear();
    if (const auto row = Config_t_item::Instance()->GetConfig(itemId))
        icon.Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
}

/// The title that the player calls a kinfolk by; empty for one who is not.
std::string KinfolkCallOf(uint32_t roleId) {
    // Two lookups are needed: the kinfolk record gives the relation type, and the relation table
    // gives the titles for that type. A miss in either yields the empty title.
    const KinfolkInfoPtr info = Clients().CFamily().GetKinfolkInfo(roleId);
    if (!info) return "";
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(info->m_nRelationType);
    if (!relation) return "";
    // Each relation row has two titles, one for each side, and m_bSender on the record decides
    // which of them applies.
    return info->m_bSender ? relation->f_SenderCall() : relation->f_ReceiverCall();
}

}  // namespace

// ---- Making a wish

void UI_CellPushWishItem::Show(uint32_t id, IHandler& owner) {
    PATCHABLE(UI_CellPushWishItem::Show, id, owner);
    // Show can run again on the same cell, so the flag keeps a single handler on the toggle; with
    // two, each choice would be reported twice.
    if (!std::exchange(isInit, true)) toggle->onChange.Add(Bind(this, &UI_CellPushWishItem::OnToggle));
    // Only the address is kept, so the owner has to live for as long as the toggle can still fire.
    handler = &owner;
    itemId = id;
    ShowItemIcon(*icon, id);
    GetNode().SetActive(true);
}

void UI_CellPushWishItem::Hide() {
    PATCHABLE(UI_CellPushWishItem::Hide);
    icon->Clear();
    GetNode().SetActive(false);
}

void UI_CellPushWishItem::RestToggle() {
    PATCHABLE(UI_CellPushWishItem::RestToggle);
    // Silently: turning toggles off in code is not the player choosing.
    if (toggle->Value()) toggle->SetValueSilently(false);
}

void UI_CellPushWishItem::OnToggle() {
    PATCHABLE(UI_CellPushWishItem::OnToggle);
    // Only switching on is passed to the window. A toggle that goes off when another is chosen
    // stays silent, so it cannot overwrite the new choice.
    if (toggle->Value() && handler) handler->OnToggleChangek(itemId);
}

void UI_PushWishWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_PushWishWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_PushWishWnd>());
}

void UI_PushWishWnd::InitWndOnAwake() {
    PATCHABLE(UI_PushWishWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    for (const Handle<Node>& close : {btnClose.Get(), btnMask.Get(), btnCancel.Get()})
        WhenClicked(close, Bind(this, &UI_PushWishWnd::Close));
    WhenClicked(btnOk->GetNode(), Bind(this, &UI_PushWishWnd::OnOkClick));
    // Filled once when the window is set up, not on each opening, so the cells keep their chips
    // for the life of the window. With 8 cells and 6 chips, cells 6 and 7 are hidden; chips beyond
    // the last cell do not appear.
    const std::vector<uint32_t>& chips = Clients().CLClub().AllWishChip();
    for (size_t index = 0; index < items.size(); ++index) {
        if (index < chips.size())
            items[index]->Show(chips[index], *this);
        else
            items[index]->Hide();
    }
    tagManager->onChooseHandle.Add(Bind(this, &UI_PushWishWnd::OnTab));
}

void UI_PushWishWnd::Listen(Listening& on) {
    PATCHABLE(UI_PushWishWnd::Listen, on);
    on.Event(Bind(this, &UI_PushWishWnd::OnWishRes));
}

void UI_PushWishWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PushWishWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    tagManager->SetSelectedIndex(static_cast<int>(EClothingShopType_Kinfolk));
    // Tab indices and EClothingShopType share their values, so the enum is cast to an index here
    // and back in OnTab. The direct call resets the choice and the text on every opening, whether
    // or not the tag manager reports the selection.
    OnTab(static_cast<int>(EClothingShopType_Kinfolk));
    // A success banner from an earlier opening must not be visible at the start.
    spriteSucBg->SetActive(false);
}

void UI_PushWishWnd::OnTab(int index) {
    PATCHABLE(UI_PushWishWnd::OnTab, index);
    currType = static_cast<EClothingShopType>(index);
    // A choice does not carry over between tabs. The toggles are cleared without raising OnToggle,
    // so the stored id has to be reset by hand; otherwise the button would stay lit for an item
    // that no toggle shows as chosen.
    for (const Handle<UI_CellPushWishItem>& item : items) item->RestToggle();
    curritemId = 0;
    labTips->SetText(Localize(currType == EClothingShopType_Kinfolk ? kKinfolkWishTips : kTroupeWishTips));
    RefreshOkButton();
}

void UI_PushWishWnd::OnToggleChangek(uint32_t itemId) {
    PATCHABLE(UI_PushWishWnd::OnToggleChangek, itemId);
    curritemId = itemId;
    RefreshOkButton();
}

void UI_PushWishWnd::RefreshOkButton() {
    PATCHABLE(UI_PushWishWnd::RefreshOkButton);
    const ClientLuckyClub& club = Clients().CLClub();
    // Each type has its own allowance, and only that of the open tab counts: with the kinfolk wish
    // used and the troupe wish left, the button is dark on the kinfolk tab and can light up on the
    // troupe tab.
    const bool isSpent = (currType == EClothingShopType_DanceTroupe && !club.CanDanceClubWish()) ||
                         (currType == EClothingShopType_Kinfolk && !club.CanFanilyWish());
    // Only a hint: a click explains why nothing is sent.
    btnOk->SetColor(!isSpent && curritemId != 0 ? Color::kWhite : Color::kBlack);
}

void UI_PushWishWnd::OnOkClick() {
    PATCHABLE(UI_PushWishWnd::OnOkClick);
    // A missing choice is reported first, before any limit, and this return also keeps id 0 from
    // being sent.
    if (curritemId == 0) return UIMessageMgr::ShowMessageTips(Localize("您还未选择祈愿物品!"));
    ClientLuckyClub& club = Clients().CLClub();
    if (currType == EClothingShopType_Kinfolk) {
        // A refusal from CanFanilyWish can have two causes, so IsHasKinfolk picks the message:
        // today's wishes are used up, or there is no one to wish to.
        if (club.CanFanilyWish()) return club.SendClothingShopWish(EClothingShopType_Kinfolk, curritemId);
        return UIMessageMgr::ShowMessageTips(Localize(
            Clients().CFamily().IsHasKinfolk() ? "今日亲友祈愿次数已用完!" : "你还没有亲友，不能发布亲友祈愿!"));
    }
    // The troupe branch works the same way, with ClubView::InClub telling a spent allowance from
    // the lack of a troupe.
    if (club.CanDanceClubWish()) return club.SendClothingShopWish(EClothingShopType_DanceTroupe, curritemId);
    UIMessageMgr::ShowMessageTips(
        Localize(ClubView::InClub() ? "今日舞团祈愿次数已用完!" : "你还未加入舞团，不能发布舞团祈愿!"));
}

void UI_PushWishWnd::OnWishRes(const ClothingShopWishResEventArgs& event) {
    PATCHABLE(UI_PushWishWnd::OnWishRes, event);
    // The wish just published may have used up the allowance that the button's colour reflects.
    RefreshOkButton();
    // The text follows the type in the event and not currType, because the player may have changed
    // tabs while the answer was on its way.
    labSucTips->SetText(
        Localize(event.ShopType == EClothingShopType_Kinfolk ? "亲友祈愿发布成功" : "舞团祈愿发布成功"));
    spriteSucBg->SetActive(true);
    // The first success creates the tween, which unfolds the banner from a thousandth of its
    // height to full height in 0.2 seconds. Later ones rewind and replay the same tween, so the
    // finish handler is attached only once.
    if (!m_TsBG) {
        spriteSucBg->SetLocalScale({1, 0.001f, 1});
        m_TsBG = ScaleTween::Begin(*spriteSucBg, kBannerSeconds, Vec3{1, 1, 1});
        m_TsBG->onFinish.Add(Bind(this, &UI_PushWishWnd::OnBannerShown));
    } else {
        m_TsBG->ResetToBeginning();
        m_TsBG->PlayForward();
    }
}

void UI_PushWishWnd::OnBannerShown() {
    PATCHABLE(UI_PushWishWnd::OnBannerShown);
    // A timer left from an earlier banner is dropped, or it would hide this one before its own
    // time was up. The countdown starts when the unfolding ends, so the 0.2 seconds of movement do
    // not count towards m_ShowDuration.
    if (m_ShowTimer) TimerManager::Remove(m_ShowTimer);
    m_ShowTimer = TimerManager::AddTimerReturn(m_ShowDuration, Bind(this, &UI_PushWishWnd::HideBanner));
}

void UI_PushWishWnd::HideBanner() {
    PATCHABLE(UI_PushWishWnd::HideBanner);
    spriteSucBg->SetActive(false);
    // Forgotten once it has fired, so OnBannerShown does not try to remove a timer that is already
    // over.
    m_ShowTimer = nullptr;
}

void UI_PushWishWnd::OnHideWnd() {
    PATCHABLE(UI_PushWishWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
}

// ---- The wish list

void UI_WishRewardTips::Show(const Vec3& worldPosition) {
    PATCHABLE(UI_WishRewardTips::Show, worldPosition);
    if (!std::exchange(isInit, true)) WhenClicked(btnClose, Bind(this, &UI_WishRewardTips::Hide));
    // The close button and the tip's root are separate nodes, so Show and Hide have to switch the
    // two together; a close button left on would linger without its tip.
    btnClose->SetActive(true);
    root->SetActive(true);
    root->SetPosition(worldPosition);
}

void UI_WishRewardTips::Hide() {
    PATCHABLE(UI_WishRewardTips::Hide);
    btnClose->SetActive(false);
    root->SetActive(false);
}

void UI_CellWishReward::Show(const std::optional<ItemInfo>& reward, UI_WishListWnd& wnd) {
    PATCHABLE(UI_CellWishReward::Show, reward, wnd);
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellWishReward::OnClick));
    _iteminfo = reward;
    _wnd = wnd;
    // An empty reward stands for a random drop, with no item icon or count but with the random
    // mark. Both branches set all three, since the reused cell may have shown the other kind
    // before.
    if (reward) {
        ShowItemIcon(*icon, reward->m_nItemID);
        labCount->SetText(std::to_string(reward->m_nCount));
        spriteRandom->SetActive(false);
    } else {
        icon->Clear();
        labCount->SetText("");
        spriteRandom->SetActive(true);
    }
    GetNode().SetActive(true);
}

void UI_CellWishReward::Hide() {
    PATCHABLE(UI_CellWishReward::Hide);
    icon->Clear();
    _iteminfo.reset();
    GetNode().SetActive(false);
}

void UI_CellWishReward::OnClick() {
    PATCHABLE(UI_CellWishReward::OnClick);
    // A known item opens its info window. A random drop has no item to describe, so the list
    // window opens its tip instead, at a point 60 units up in the cell's own space, converted to
    // world space.
    if (_iteminfo) return UI_ItemInfoWnd::CreateWnd(*_iteminfo, EGoodItemType::Item);
    if (_wnd) _wnd->ShowRewardTips(GetNode().ToWorld(kRandomTipOffset));
}

void UI_CellWishList::Show(const std::shared_ptr<ClothShopWishInfo>& wish, EClothingShopType type,
                           UI_WishListWnd& wnd) {
    PATCHABLE(UI_CellWishList::Show, wish, type, wnd);
    if (!wish) return;
    if (!std::exchange(isInit, true)) WhenClicked(btnSend->GetNode(), Bind(this, &UI_CellWishList::OnSendClick));
    _Data = wish;
    _Type = type;
    _wnd = wnd;
    const uint32_t roleId = wish->m_nRoleId;

    // The title is looked up for both types of list, so a troupe member who is also kinfolk shows
    // it as well. The label is switched off when there is none.
    const std::string call = KinfolkCallOf(roleId);
    labCall->GetNode().SetActive(!call.empty());
    labCall->SetText(call);

    ClearWisher();
    if (Clients().CPlayer().IsSelf(roleId)) {
        // The player's own wish is drawn from the local role data and cannot be answered, so the
        // button changes its sprite and its HitArea is switched off. The other branch has to undo
        // both, as the cell may have shown the player's own wish before.
        const auto role = Clients().CPlayer().RoleInfo();
        ShowWisher(role->RoleID, role->HeadIcon, role->HeadFrame, role->RoleSex, Clients().CVip().NameColor,
                   role->RoleName, false);
        btnSend->SetSpriteName("btn_2");
        btnSend->GetNode().GetComponent<HitArea>()->SetEnabled(false);
    } else {
        btnSend->SetSpriteName("btn_1");
        btnSend->GetNode().GetComponent<HitArea>()->SetEnabled(true);
        // The type of list decides where the wisher is looked up: troupe members through ClubView,
        // kinfolk through friend data. Only the head of a friend opens the player window. When the
        // lookup finds no one, the wisher stays blank but the wish itself is still shown.
        if (type == EClothingShopType_DanceTroupe) {
            if (const auto member = ClubView::Member(roleId)) {
                ShowWisher(member->m_nRoleID, member->m_nHeadPhoto, member->m_nHeadFrame, member->m_nSex,
                           member->m_nNameColor, member->m_strRoleName, false);
            }
        } else if (const FriendDataPtr friendData = Clients().CFriend().GetFriendData(roleId)) {
            ShowWisher(friendData->RoleID(), friendData->HeadPhoto(), friendData->HeadFrame(), friendData->Sex(),
                       friendData->NameColor(), friendData->Name(), true);
        }
    }
    ShowItemIcon(*icon, wish->m_nWishItemType);

    const ClientLuckyClub& club = Clients().CLClub();
    // The rewards depend on the type of list and not on the single wish. Slots beyond the end of
    // the chosen list are hidden.
    const auto& rewards = type == EClothingShopType_DanceTroupe ? club.TroupekSendReward : club.KinfolkSendReward;
    for (size_t index = 0; index < rewardList.size(); ++index) {
        if (index < rewards.size())
            rewardList[index]->Show(rewards[index], wnd);
        else
            rewardList[index]->Hide();
    }
    // Divided as floats: 1 received out of 3 fills a third of the bar, where whole numbers would
    // give 0 until the wish is complete.
    sliderPlan->SetFillAmount(static_cast<float>(wish->m_nRecvCount) / static_cast<float>(maxAcceptCount));
    labPlan->SetText(Utility::Text::Format("[00FCFF]{0}[-]/{1}", wish->m_nRecvCount, maxAcceptCount));
    GetNode().SetActive(true);
}

void UI_CellWishList::ShowWisher(uint32_t roleId, uint8_t headPhoto, uint32_t headFrame, SexType sex,
                                 uint32_t nameColor, const std::string& name, bool isClickable) {
    PATCHABLE(UI_CellWishList::ShowWisher, roleId, headPhoto, headFrame, sex, nameColor, name, isClickable);
    // Stays empty unless the head may be clicked, so for the player and for troupe members
    // ShowIcon receives an action that opens nothing.
    Action<uint32_t> open;
    if (isClickable) open = Bind(this, [](uint32_t id) { AppInterface::UIModule->ShowPlayerInfoUI(id, false); });
    avatarIcon->GetNode().SetActive(true);
    avatarIcon->ShowIcon(roleId, headPhoto, headFrame, open);
    Utility::SetVipRoleNameColor(*labName, nameColor, name);
    spriteSex->GetNode().SetActive(true);
    spriteSex->SetSpriteName(SexSprite(sex));
}

void UI_CellWishList::ClearWisher() {
    PATCHABLE(UI_CellWishList::ClearWisher);
    // A reused cell must not go on showing the last wisher when this one is not found.
    avatarIcon->HideIcon();
    labName->SetText("");
    spriteSex->GetNode().SetActive(false);
}

void UI_CellWishList::Hide() {
    PATCHABLE(UI_CellWishList::Hide);
    // The handles are tested because OnDestroy comes through here too, when child components may
    // already be gone.
    for (const Handle<UI_CellWishReward>& reward : rewardList) {
        if (reward) reward->Hide();
    }
    // Without its wish the cell ignores a click in OnSendClick.
    _Data.reset();
    if (avatarIcon) avatarIcon->HideIcon();
    if (icon) icon->Clear();
    GetNode().SetActive(false);
}

void UI_CellWishList::OnDestroy() {
    PATCHABLE(UI_CellWishList::OnDestroy);
    Hide();
}

void UI_CellWishList::OnSendClick() {
    PATCHABLE(UI_CellWishList::OnSendClick);
    // Show already switches the button off for the player's own wish; this test keeps the rule
    // even if a click gets through.
    if (!_Data || Clients().CPlayer().IsSelf(_Data->m_nRoleId)) return;
    const uint32_t wisher = _Data->m_nRoleId;
    ClientLuckyClub& club = Clients().CLClub();
    // Used for refusals which mean that the list on screen is out of date: besides telling the
    // player why, it asks for a new list. It captures by reference, so it must not be kept beyond
    // this call.
    const auto refuse = [&](const char* text) {
        club.GetClothingShopWishListAsync(_Type);
        UIMessageMgr::ShowMessageTips(Localize(text));
    };
    // The checks run from the people to the item: whether the two are still connected, whether the
    // player may give more today, whether the wish is already full, and whether the player owns
    // any of the item. The first failure ends the click with its own message, and the request goes
    // out only when all have passed.
    if (_Type == EClothingShopType_DanceTroupe) {
        if (!ClubView::InClub()) return refuse("赠送失败，您已经被移除当前舞团!");
        if (!ClubView::Member(wisher)) return refuse("赠送失败，该玩家已经退出了当前舞团!");
    } else if (!Clients().CFriend().IsFriend(wisher)) {
        return refuse("赠送失败，该玩家已经和您移除了亲友关系!");
    }
    if (!club.CanSendWish()) return UIMessageMgr::ShowMessageTips(Localize("今日赠送数量已达上限!"));
    if (_Data->m_nRecvCount >= maxAcceptCount) return UIMessageMgr::ShowMessageTips(Localize("该玩家的祈愿已完成"));
    if (Clients().CItem().GetItemAllCount(_Data->m_nWishItemType) == 0)
        return UIMessageMgr::ShowMessageTips(Localize("您没有该玩家需要的碎片用来赠送!"));
    club.SendClothingShopSend(wisher, _Data->m_nWishItemType, _Type);
}

void UI_WishListWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_WishListWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_WishListWnd>());
}

EClothingShopType UI_WishListWnd::CurrShopType() const {
    SCRIPT_CALLABLE(UI_WishListWnd::CurrShopType);
    return currShopType;
}

void UI_WishListWnd::InitWndOnAwake() {
    PATCHABLE(UI_WishListWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_WishListWnd::Close));
    WhenClicked(btnMask, Bind(this, &UI_WishListWnd::Close));
    WhenClicked(btnRefresh, Bind(this, &UI_WishListWnd::OnRefreshClick));
    tagManager->onChooseHandle.Add(Bind(this, &UI_WishListWnd::OnTab));
    // FillCell reads currWishInfoList by index, so that list must be set before ShowItems or
    // RefreshItems is called.
    wrapContentEyHelper->FillWith<UI_CellWishList>(Bind(this, &UI_WishListWnd::FillCell));
    // The tip starts hidden; a click on a random reward brings it up through ShowRewardTips.
    rewardTips->Hide();
}

void UI_WishListWnd::Listen(Listening& on) {
    PATCHABLE(UI_WishListWnd::Listen, on);
    on.Event(Bind(this, &UI_WishListWnd::OnWishList));
    on.Event(Bind(this, &UI_WishListWnd::OnSendRes));
}

void UI_WishListWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_WishListWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    tagManager->SetSelectedIndex(static_cast<int>(EClothingShopType_Kinfolk));
    // Going through OnTab makes every opening request the list again.
    OnTab(static_cast<int>(EClothingShopType_Kinfolk));
}

void UI_WishListWnd::OnTab(int index) {
    PATCHABLE(UI_WishListWnd::OnTab, index);
    // Set before the request, because OnWishList and FillCell use it to choose texts and data
    // sources. The cells on screen stay as they are until the answer arrives.
    currShopType = static_cast<EClothingShopType>(index);
    Clients().CLClub().GetClothingShopWishListAsync(currShopType);
}

void UI_WishListWnd::OnRefreshClick() {
    PATCHABLE(UI_WishListWnd::OnRefreshClick);
    UIMessageMgr::ShowMessageTips(Localize("刷新成功!"));
    Clients().CLClub().GetClothingShopWishListAsync(currShopType);
}

void UI_WishListWnd::OnWishList(const GetClothingShopWishListResEventArgs& event) {
    PATCHABLE(UI_WishListWnd::OnWishList, event);
    currWishInfoList = event.WishInfoList;
    // No list and an empty list are treated alike: the cells give way to a text, and the recycling
    // list is left alone.
    const bool isEmpty = !currWishInfoList || currWishInfoList->empty();
    noWishRoot->SetActive(isEmpty);
    cellRoot->SetActive(!isEmpty);
    if (!isEmpty) return wrapContentEyHelper->ShowItems(currWishInfoList->size());
    // The text tells two situations apart: the player has no troupe or kinfolk at all, or has them
    // but none has published a wish.
    if (currShopType == EClothingShopType_DanceTroupe) {
        labTips->SetText(
            Localize(ClubView::InClub() ? "暂时没有舞团成员发布祈愿" : "你还没有舞团，快去加入一个舞团吧!"));
    } else {
        labTips->SetText(Localize(Clients().CFamily().IsHasKinfolk() ? "暂时没有亲友发布祈愿"
                                                                     : "你还没有亲友，快去找好友成为亲友吧!"));
    }
}

void UI_WishListWnd::FillCell(UI_CellWishList& cell, int index) {
    PATCHABLE(UI_WishListWnd::FillCell, cell, index);
    // The null test comes first because the list is absent until an answer has brought one.
    if (!currWishInfoList || index < 0 || static_cast<size_t>(index) >= currWishInfoList->size()) return cell.Hide();
    cell.Show((*currWishInfoList)[index], currShopType, *this);
}

void UI_WishListWnd::OnSendRes(const ClothingShopSendResEventArgs& event) {
    PATCHABLE(UI_WishListWnd::OnSendRes, event);
    // The gift may earn nothing, so the reward window opens only for a list with entries, while
    // the success message appears either way.
    if (event.RewardList && !event.RewardList->empty()) UI_ItemRewardWnd::CreateWnd(*event.RewardList);
    UIMessageMgr::ShowMessageTips(Localize("赠送成功!"));
    // The list is read from ClientLuckyClub directly instead of being requested again, so the
    // cells can be redrawn at once. A null list gives 0 cells.
    currWishInfoList = Clients().CLClub().GetWishInfoListByType(currShopType);
    wrapContentEyHelper->RefreshItems(currWishInfoList ? currWishInfoList->size() : 0);
}

void UI_WishListWnd::ShowRewardTips(const Vec3& worldPosition) {
    PATCHABLE(UI_WishListWnd::ShowRewardTips, worldPosition);
    rewardTips->Show(worldPosition);
}

// ---- The assist diary

void UI_CellWishDiary::Show(const ClothingShopAssistDiary& entry) {
    PATCHABLE(UI_CellWishDiary::Show, entry);
    const uint32_t giver = entry.m_nSenderRoleID;
    const std::string age = Utility::LocalizationText::GetPlayerLeftTime(entry.m_nSendTime);
    // A giver who is no longer found shows no one else's name or head.
    avatarIcon->HideIcon();
    labTips->SetText("");
    if (entry.m_nShopType == EClothingShopType_DanceTroupe) {
        // The line needs the giver to be in the troupe still: the post, the name and the age of
        // the gift go into the text in that order.
        if (const auto member = ClubView::Member(giver)) {
            avatarIcon->ShowIcon(member->m_nRoleID, member->m_nHeadPhoto, member->m_nHeadFrame);
            labTips->SetText(Utility::Text::FormatLocalized("[59A2DA]{0}[-]  {1}  [26FCFF]{2}[-]赠送给你",
                                                            Literal(ClubView::MemberPostName(giver)),
                                                            Literal(member->m_strRoleName), age));
        }
    } else if (const FriendDataPtr friendData = Clients().CFriend().GetFriendData(giver)) {
        const std::string call = KinfolkCallOf(giver);
        // Friend data alone is not enough: the giver must still be kinfolk for the head to show,
        // and the line of text also needs a title. Kinfolk without a title therefore show a head
        // with no text, and a friend who is no longer kinfolk shows neither.
        if (Clients().CFamily().GetKinfolkInfo(giver)) {
            avatarIcon->ShowIcon(friendData->RoleID(), friendData->HeadPhoto(), friendData->HeadFrame());
            if (!call.empty()) {
                labTips->SetText(Utility::Text::FormatLocalized("[FFF586]{0}[-]  {1}  [26FCFF]{2}[-]赠送给你", call,
                                                                Literal(friendData->Name()), age));
            }
        }
    }
    // The item and the red point are set whatever became of the giver, so the entry still tells
    // what was given. The point lights for an entry whose reward has not been got.
    ShowItemIcon(*icon, entry.m_nSendItemType);
    redPointObj->SetActive(!entry.m_bGotReward);
    GetNode().SetActive(true);
}

void UI_CellWishDiary::Hide() {
    PATCHABLE(UI_CellWishDiary::Hide);
    avatarIcon->HideIcon();
    icon->Clear();
    GetNode().SetActive(false);
}

void UI_WishDiaryWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_WishDiaryWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_WishDiaryWnd>());
}

void UI_WishDiaryWnd::InitWndOnAwake() {
    PATCHABLE(UI_WishDiaryWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_WishDiaryWnd::Close));
    WhenClicked(btnMask, Bind(this, &UI_WishDiaryWnd::Close));
    grid->FillWith<UI_CellWishDiary>(Bind(this, &UI_WishDiaryWnd::FillCell));
}

void UI_WishDiaryWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_WishDiaryWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // A copy is taken on opening and FillCell reads this snapshot, so its indices hold even if the
    // client's diary changes meanwhile. A diary that has not been set counts as empty and brings
    // up noWishDiary.
    wishDiaryList = Clients().CLClub().AllWishDiary.value_or(std::vector<ClothingShopAssistDiary>{});
    cellRoot->SetActive(!wishDiaryList.empty());
    noWishDiary->SetActive(wishDiaryList.empty());
    grid->ShowItems(wishDiaryList.size());
}

void UI_WishDiaryWnd::FillCell(UI_CellWishDiary& cell, int index) {
    PATCHABLE(UI_WishDiaryWnd::FillCell, cell, index);
    // The same rule as in the wish list: an index outside the snapshot hides the cell.
    if (index < 0 || static_cast<size_t>(index) >= wishDiaryList.size()) return cell.Hide();
    cell.Show(wishDiaryList[index]);
}

void UI_WishDiaryWnd::OnHideWnd() {
    PATCHABLE(UI_WishDiaryWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Reset on closing and not on opening, so the red points are still there while the player
    // reads the diary.
    Clients().CLClub().RestAllAssistDiaryRedPoint();
}

}  // namespace Modules::UI
