/// The wish windows of the clothing shop: making a wish for a wish chip, the wish list of the kinfolk or troupe circle
/// with its gifts, and the assist diary of the gifts received.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "features/luckyclub/ClothShopData.h"
#include "features/luckyclub/LuckyClubRecords.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
// Forward declarations suffice for these and for the Engine types below, since the header names
// them only as arguments of Bound and Handle. A source file that calls into one of them needs its
// full definition.
class TextureCtrl;
class Timer;
class UI_TagManager;
class UIWrapContentEyHelper;
class UIWrapContentHelper;
}  // namespace Common

namespace Engine {
class ScaleTween;
class Toggle;
}  // namespace Engine

namespace Modules::Event {
// The handlers below take these only by const reference, so their full definitions can stay out of
// the header.
struct ClothingShopWishResEventArgs;
struct GetClothingShopWishListResEventArgs;
struct ClothingShopSendResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
// Named ahead of its definition because the wish cell and the reward cell both take the window in
// Show, while the window's FillCell takes the wish cell in turn.
class UI_WishListWnd;

// ---- Making a wish

class UI_CellPushWishItem final : public Component {
    REFLECTED(UI_CellPushWishItem, Component)

    class IHandler {
    public:
        virtual void OnToggleChangek(uint32_t itemId) = 0;

    protected:
        // Protected and not virtual: nobody can delete a handler through an IHandler pointer, so
        // the interface can never be used to own one.
        ~IHandler() = default;
    };

    // The handler comes by reference, so a caller must have one to give. The member for it is a
    // raw pointer, null at first, which keeps nothing alive: the handler must outlast the cell's
    // use of it.
    void Show(uint32_t itemId, IHandler& handler);
    void Hide();
    void RestToggle();

private:
    void OnToggle();

    Bound<Toggle> toggle;
    Bound<TextureCtrl> icon;
    FIELDS(toggle, icon)

    IHandler* handler = nullptr;
    bool isInit = false;
    uint32_t itemId = 0;
};

// Implements the cells' handler interface itself, so that a choice made in a cell can reach
// OnToggleChangek without the cell knowing the window's type.
class UI_PushWishWnd final : public UIPanelBase, public UI_CellPushWishItem::IHandler {
    REFLECTED(UI_PushWishWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnToggleChangek(uint32_t itemId) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnTab(int index);
    void RefreshOkButton();
    void OnOkClick();
    void OnWishRes(const Event::ClothingShopWishResEventArgs& event);
    void OnBannerShown();
    void HideBanner();

    Bound<Node> btnClose, btnMask, btnCancel;
    Bound<Sprite> btnOk;
    Bound<UI_TagManager> tagManager;
    std::vector<Handle<UI_CellPushWishItem>> items;
    Bound<Label> labTips, labSucTips;
    Bound<Node> spriteSucBg;
    // The duration is listed along with the bound nodes, while the current type, the chosen item
    // and the two handles are not, being state of the running window. Each Bound member in this
    // header also appears in its class's FIELDS; a new one should follow suit.
    FIELDS(btnClose, btnMask, btnCancel, btnOk, tagManager, items, labTips, labSucTips, spriteSucBg, m_ShowDuration)

    EClothingShopType currType = EClothingShopType::EClothingShopType_Kinfolk;
    /// 0 while none is chosen.
    uint32_t curritemId = 0;
    Handle<Timer> m_ShowTimer;
    Handle<ScaleTween> m_TsBG;
    /// Seconds the banner stays.
    float m_ShowDuration = 2;
};

// ---- The wish list

class UI_WishRewardTips final : public Component {
    REFLECTED(UI_WishRewardTips, Component)

    void Show(const Vec3& worldPosition);
    void Hide();

private:
    Bound<Node> root, btnClose;
    FIELDS(root, btnClose)

    bool isInit = false;
};

class UI_CellWishReward final : public Component {
    REFLECTED(UI_CellWishReward, Component)

    /// None is a random drop.
    void Show(const std::optional<ItemInfo>& reward, UI_WishListWnd& wnd);
    void Hide();

private:
    void OnClick();

    Bound<TextureCtrl> icon;
    Bound<Label> labCount;
    Bound<Node> spriteRandom;
    FIELDS(icon, labCount, spriteRandom)

    bool isInit = false;
    // Empty both before the first Show and for a random drop, so an empty value alone does not
    // tell the two apart.
    std::optional<ItemInfo> _iteminfo;
    Handle<UI_WishListWnd> _wnd;
};

class UI_CellWishList final : public Component {
    REFLECTED(UI_CellWishList, Component)

    void Show(const std::shared_ptr<Client::ClothShopWishInfo>& wish, EClothingShopType type, UI_WishListWnd& wnd);
    void Hide();

    /// A wish takes at most this many gifts.
    static constexpr uint32_t maxAcceptCount = 3;

private:
    void OnDestroy() override;
    void OnSendClick();
    // Takes the wisher as separate values rather than as a wish, so it does not depend on the
    // layout of ClothShopWishInfo.
    void ShowWisher(uint32_t roleId, uint8_t headPhoto, uint32_t headFrame, SexType sex, uint32_t nameColor,
                    const std::string& name, bool isClickable);
    void ClearWisher();

    Bound<Label> labCall;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Sprite> spriteSex;
    Bound<Label> labName;
    Bound<TextureCtrl> icon;
    Bound<Sprite> sliderPlan;
    Bound<Label> labPlan;
    Bound<Sprite> btnSend;
    std::vector<Handle<UI_CellWishReward>> rewardList;
    FIELDS(labCall, avatarIcon, spriteSex, labName, icon, sliderPlan, labPlan, btnSend, rewardList)

    bool isInit = false;
    // Shared ownership keeps this wish alive for as long as the cell holds it, even if the
    // window's list has dropped it by then.
    std::shared_ptr<Client::ClothShopWishInfo> _Data;
    // Starts at None, unlike the two windows with tabs, which start at Kinfolk.
    EClothingShopType _Type = EClothingShopType::EClothingShopType_None;
    Handle<UI_WishListWnd> _wnd;
};

class UI_WishListWnd final : public UIPanelBase {
    REFLECTED(UI_WishListWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void ShowRewardTips(const Vec3& worldPosition);
    EClothingShopType CurrShopType() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnTab(int index);
    void OnRefreshClick();
    void OnWishList(const Event::GetClothingShopWishListResEventArgs& event);
    void OnSendRes(const Event::ClothingShopSendResEventArgs& event);
    // The index comes with the cell on each call, so a cell is not tied to one wish.
    void FillCell(UI_CellWishList& cell, int index);

    Bound<Node> btnClose, btnMask, btnRefresh;
    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentEyHelper> wrapContentEyHelper;
    Bound<Node> noWishRoot;
    Bound<Label> labTips;
    Bound<Node> cellRoot;
    Bound<UI_WishRewardTips> rewardTips;
    FIELDS(btnClose, btnMask, btnRefresh, tagManager, wrapContentEyHelper, noWishRoot, labTips, cellRoot, rewardTips)

    /// The client system's own list, shared.
    std::shared_ptr<Client::ClothShopWishList> currWishInfoList;
    EClothingShopType currShopType = EClothingShopType::EClothingShopType_Kinfolk;
};

// ---- The assist diary

class UI_CellWishDiary final : public Component {
    // Keeps no copy of its entry, unlike the wish cell: Show has to apply whatever it needs from
    // the reference while the call lasts.
    REFLECTED(UI_CellWishDiary, Component)

    void Show(const ClothingShopAssistDiary& entry);
    void Hide();

private:
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labTips;
    Bound<TextureCtrl> icon;
    Bound<Node> redPointObj;
    FIELDS(avatarIcon, labTips, icon, redPointObj)
};

// Declares no Listen override and no event handlers, unlike the other two windows. It works on its
// own copy of the entries, so changes to the source list do not reach the rows by themselves.
class UI_WishDiaryWnd final : public UIPanelBase {
    REFLECTED(UI_WishDiaryWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void FillCell(UI_CellWishDiary& cell, int index);

    Bound<Node> btnClose, btnMask;
    Bound<UIWrapContentHelper> grid;
    Bound<Node> cellRoot, noWishDiary;
    FIELDS(btnClose, btnMask, grid, cellRoot, noWishDiary)

    /// A copy: the entries are marked seen as the window hides.
    std::vector<ClothingShopAssistDiary> wishDiaryList;
};

}  // namespace Modules::UI
