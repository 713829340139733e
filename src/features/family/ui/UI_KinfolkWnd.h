/// The player's family: the couple and the kinfolk places, an info panel with gifts, chat, home and ending the
/// relation, and the count of gifts to give.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/family/KinfolkInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
struct Item_t_item;
}  // namespace Common

namespace Engine {
class Sprite;
class TextInput;
}  // namespace Engine

namespace Modules::Event {
struct DeleteKinfolkMemberResEventArgs;
struct NotifyKinfolkMemberInEventArgs;
struct NotifyDeleteKinfolkMemberEventArgs;
struct ReplyKinfolkInviteResEventArgs;
struct SendKinfolkGiftResEventArgs;
struct NotifyUpdateKinfolkIntimacyEventArgs;
struct NotifyCPBreakUpEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_CommonCurrency;
class UI_Kinfolk_Icon;
class UI_KinfolkWnd;

/// One place of the family: a kinfolk, or the button that invites one.
class UI_CellSelfKinfolk final : public Component {
    REFLECTED(UI_CellSelfKinfolk, Component)

    /// Hears a click on the kinfolk's head.
    struct IHandler {
        virtual ~IHandler() = default;
        virtual void OnKinfoClick(const Client::KinfolkInfoPtr& info) = 0;
    };

    /// Without a record, the place invites.
    void Show(Client::KinfolkInfoPtr info, Handle<Component> handler);
    /// Each is false when the place is not the one to change.
    bool AddKinfolk(Client::KinfolkInfoPtr info, Handle<Component> handler);
    bool DeleteKinfolk(uint32_t roleId, Handle<Component> handler);
    bool RefreshExp(Client::KinfolkInfoPtr info);
    void Hide();
    /// The role it shows; 0 for an empty place.
    uint32_t RoleId() const;

private:
    void RefreshRelation();
    void OnAddClick();

    bool isInit = false;
    Client::KinfolkInfoPtr info;
    Handle<Component> handler;

    Bound<Node> infoRoot, addRoot, btnAddKinfolk, kinfolkIconRoot;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labName, labCall, labPlan;
    Bound<Sprite> spriteSex;
    Handle<UI_Kinfolk_Icon> kinfolkIcon;
    FIELDS(isInit, infoRoot, addRoot, btnAddKinfolk, kinfolkIconRoot, avatarIcon, labName, labCall, labPlan, spriteSex)
};

/// One gift of the info panel: what it is worth, how many the bag holds, and giving or buying it.
class UI_CellKinfolkGift final : public Component {
    REFLECTED(UI_CellKinfolkGift, Component)

    struct IHandler {
        virtual ~IHandler() = default;
        virtual void OnBuyClick(uint32_t itemId) = 0;
        virtual void OnUseClick(uint32_t itemId) = 0;
    };

    void Show(uint32_t itemId, Handle<Component> handler);
    /// Only for its own item.
    void OnRefreshGiftCount(uint32_t itemId);
    void Hide();

private:
    void RefreshCount();

    bool isInit = false;
    uint32_t itemId = 0;
    Handle<Component> handler;

    Bound<Label> labName, labPoints, labCount;
    Bound<Node> btnBuy, btnUse, icon;
    FIELDS(isInit, itemId, labName, labPoints, labCount, btnBuy, btnUse, icon)
};

/// How many of a gift to give: five counts, or one typed.
class UI_KinfolkSendGiftCtrl final : public Component {
    REFLECTED(UI_KinfolkSendGiftCtrl, Component)

    void Init();
    void Show(uint32_t itemId, uint32_t roleId);
    void Hide();

private:
    void SendCount(uint32_t count);
    void OnInputSubmit();

    uint32_t itemId = 0;
    uint32_t roleId = 0;

    Bound<Node> btnSendGift1, btnSendGift10, btnSendGift20, btnSendGift50, btnSendGift99, btnClose;
    Bound<TextInput> inputCount;
    FIELDS(itemId, roleId, btnSendGift1, btnSendGift10, btnSendGift20, btnSendGift50, btnSendGift99, btnClose,
           inputCount)
};

/// One kinfolk at a time, with the gifts that raise intimacy.
class UI_KinfolkInfoCtrl final : public Component, public UI_CellKinfolkGift::IHandler {
    REFLECTED(UI_KinfolkInfoCtrl, Component)

    void Init();
    void Show(Client::KinfolkInfoPtr record, Handle<UI_KinfolkWnd> wnd);
    void Hide();
    void CloseGift();
    /// Shown, and for that kinfolk.
    bool isShow(uint32_t roleId) const;
    void OnRefreshGiftCount(uint32_t itemId);
    /// Takes the new record when it is of the kinfolk shown.
    void RefreshExp(const Client::KinfolkInfoPtr& record);

    void OnBuyClick(uint32_t itemId) override;
    void OnUseClick(uint32_t itemId) override;

private:
    void OnDeleteClick();
    void OnChatClick();
    void OnHomeClick();

    Client::KinfolkInfoPtr _data;
    std::optional<PlayerBaseInfo> _friendData;
    Handle<UI_KinfolkWnd> _wnd;
    MonoPool<UI_CellKinfolkGift> giftPool;

    Bound<UI_CellSelfKinfolk> selfKinfolk;
    Bound<Node> btnHome, btnChat, btnDeleteKinfolk, btnClose, grid;
    Bound<UI_CellKinfolkGift> cellGift;
    Bound<UI_KinfolkSendGiftCtrl> giftCtrl;
    FIELDS(selfKinfolk, btnHome, btnChat, btnDeleteKinfolk, btnClose, grid, cellGift, giftCtrl)
};

class UI_KinfolkWnd final : public UIPanelBase, public UI_CellSelfKinfolk::IHandler {
    REFLECTED(UI_KinfolkWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnKinfoClick(const Client::KinfolkInfoPtr& info) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowCouple();
    void RemoveFromPlaces(uint32_t roleId);
    void OnDeleteKinfolkMemberRes(const Event::DeleteKinfolkMemberResEventArgs& event);
    void OnNotifyDeleteKinfolkMember(const Event::NotifyDeleteKinfolkMemberEventArgs& event);
    void OnNotifyKinfolkMemberIn(const Event::NotifyKinfolkMemberInEventArgs& event);
    void OnReplyKinfolkInviteRes(const Event::ReplyKinfolkInviteResEventArgs& event);
    void OnSendKinfolkGiftRes(const Event::SendKinfolkGiftResEventArgs& event);
    void OnNotifyUpdateKinfolkIntimacy(const Event::NotifyUpdateKinfolkIntimacyEventArgs& event);
    void OnNotifyCPBreakUp(const Event::NotifyCPBreakUpEventArgs& event);
    void RefreshRelationValue(const Client::KinfolkInfoPtr& info);
    void AddToFirstEmptyPlace(const Client::KinfolkInfoPtr& info);

    Bound<UI_CommonCurrency> topCtrl;
    Bound<Node> btnSet, btnInviteList, btnHelp;
    Bound<UI_AvatarIcon> selfAvatarIcon;
    Bound<Label> labSelfName, labTips;
    Bound<Sprite> spriteSelfSex;
    Bound<UI_CellSelfKinfolk> cpInfo;
    std::vector<Handle<UI_CellSelfKinfolk>> kinfolks;
    Bound<UI_KinfolkInfoCtrl> kinfolkInfoCtrl;
    FIELDS(topCtrl, btnSet, btnInviteList, btnHelp, selfAvatarIcon, labSelfName, labTips, spriteSelfSex, cpInfo,
           kinfolks, kinfolkInfoCtrl)
};

}  // namespace Modules::UI
