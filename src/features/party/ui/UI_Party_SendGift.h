/// Sending gifts in a party room: a gift from the common or the VIP list, one of the other seated players, a count,
/// the purchase of what the player lacks, a confirmation, and the request.
#pragma once

#include <array>

#include "ui/window/UIPanelBase.h"

class UITemplateAssetBundleItem;
namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UICenterGrid;
class UI_TagManager;
class UIWrapContentEyHelper;
struct Item_t_party_rewardgift;
}  // namespace Common
namespace Modules::Event {
struct ScenePlayerChangeEventArgs;
}

namespace Modules::UI {

class UI_AvatarIcon;

/// One gift of the list.
class UI_Cell_SendGift final : public Component {
    REFLECTED(UI_Cell_SendGift, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickChooseGift(uint32_t giftID) = 0;
    };

    void Show(const Item_t_party_rewardgift& gift, uint32_t chosenID, IHandler* handler);
    void RefreshCount();
    void RefreshChoose(uint32_t chosenID);
    void Hide();
    void ClearIcon();

    uint32_t OwnCount = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    IHandler* viewHandler = nullptr;
    uint32_t giftID = 0;

    Bound<Label> lblName, lblPrice, lblCount;
    Bound<Sprite> spCurrency;
    Bound<TextureCtrl> txIcon;
    Bound<Node> chooseObj, tagAnim, tagBroadcast;
    FIELDS(OwnCount, giftID, lblName, lblPrice, lblCount, spCurrency, txIcon, chooseObj, tagAnim, tagBroadcast)
};

/// One seat's player who may be given a gift; the cell of position k stands for that seat.
class UI_Cell_SendGiftPlayer final : public Component {
    REFLECTED(UI_Cell_SendGiftPlayer, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickChoosePlayer(uint32_t roleID, int16_t pos) = 0;
    };

    void Show(int16_t position, int16_t chosenPos, uint32_t chosenRoleID, IHandler* handler);
    /// Shows whoever sits on the cell's seat now; hidden for an empty seat and for the local player.
    void Show(int16_t chosenPos, uint32_t chosenRoleID);
    void RefreshChooseUI(int16_t chosenPos, uint32_t chosenRoleID);
    void OnClickChoose(uint32_t roleID);

    uint32_t RoleID() const;

private:
    IHandler* viewHandler = nullptr;
    int16_t pos = 0;
    uint32_t roleID = 0;

    Bound<Node> chooseObj;
    Bound<Label> lblName;
    Bound<UI_AvatarIcon> avatarIcon;
    FIELDS(pos, roleID, chooseObj, lblName, avatarIcon)
};

class UI_Party_SendGift final : public UIPanelBase,
                                public UI_Cell_SendGift::IHandler,
                                public UI_Cell_SendGiftPlayer::IHandler {
    REFLECTED(UI_Party_SendGift, UIPanelBase)

    static constexpr uint32_t MaxBuyCount = 999;
    /// A touch this soon after showing is the one that opened the window.
    static constexpr double kCloseGuardSeconds = 0.5;

    static void CreateWnd();
    /// The count that typed text gives: 1 for what is no count, at most `MaxBuyCount`.
    static uint32_t ParseCount(const std::string& text);

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void OnClickChooseGift(uint32_t giftID) override;
    void OnClickChoosePlayer(uint32_t roleID, int16_t pos) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellsLoaded();
    void OnInitializeItem(UI_Cell_SendGift& cell, int index);
    void OnChooseTab(int index);
    void RefreshOwnerGem();
    void RefreshBuyCount();
    void RefreshAllCounts();
    void OnClickSubCount();
    void OnClickAddCount();
    void OnBuyCountChange();
    void OnClickBuy();
    void OnClickSend();
    void OnClickClose();
    void SendConfirmed();
    void OnScenePlayerChange(const Event::ScenePlayerChangeEventArgs& event);
    /// Lays the seated players' cells out, and says so where nobody is seated to receive a gift.
    void LayOutReceivers();
    void OnSendGiftSuc();

    double showTime = 0;
    uint32_t chooseID = 0;
    uint32_t nowSendCount = 1;
    uint32_t ownerGemCount = 0;
    int16_t chooseRolePos = -1;
    uint32_t chooseRoleID = 0;
    Owned<UITemplateAssetBundleItem> cellAsset;
    std::vector<const Item_t_party_rewardgift*> configList;
    std::vector<Handle<UI_Cell_SendGiftPlayer>> cellPlayerList;
    uint32_t m_nCacheRoomID = 0;
    uint32_t m_nTargetID = 0;
    uint32_t m_nItemID = 0;
    uint16_t m_nItemCount = 0;

    Bound<Node> colliderClose, btnBuyGem, btnSubCount, btnAddCount, btnBuy, btnSend, noReceivers;
    Bound<UI_TagManager> mainTag;
    Bound<UIWrapContentEyHelper> warpContent;
    Bound<Label> lblOwnerGem, lblTotalPrice;
    Bound<Sprite> spCurrency;
    Bound<TextInput> inputBuyCount;
    Bound<UICenterGrid> cellPlayerGrid;
    FIELDS(chooseID, nowSendCount, ownerGemCount, chooseRolePos, chooseRoleID, m_nCacheRoomID, m_nTargetID, m_nItemID,
           m_nItemCount, colliderClose, btnBuyGem, btnSubCount, btnAddCount, btnBuy, btnSend, noReceivers, mainTag,
           warpContent, lblOwnerGem, lblTotalPrice, spCurrency, inputBuyCount, cellPlayerGrid)
};

}  // namespace Modules::UI
