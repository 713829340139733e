/// Opening a party room of one's own: a room style from the party skins, a name, a password, two of six tags, a
/// language, and whether guests may send gifts, which costs a permit. Priced styles are bought first, in the panel
/// inside the window.
#pragma once

#include "types/CurrencyType.h"
#include "types/ItemInfo.h"
#include "ui/widgets/UI_PopList.h"
#include "ui/window/UIPanelBase.h"

class UITemplateAssetBundleItem;
namespace Engine {
class Label;
class Picture;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UICheckBox;
class UIWrapContentEyHelper;
struct Item_t_party_skin;
}  // namespace Common

namespace Modules::UI {

/// One room style in the list.
class UI_Cell_CreatePartyRoom final : public Component {
    REFLECTED(UI_Cell_CreatePartyRoom, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickChooseRoom(uint32_t skinID, uint32_t price, CurrencyType currency) = 0;
    };

    /// What choosing a style costs the player now: nothing when it is free or theirs.
    struct Price {
        uint32_t amount = 0;
        CurrencyType currency = CurrencyType::CurrencyType_Gold;
    };
    static Price PriceOf(const Item_t_party_skin& skin);

    void Show(const Item_t_party_skin& skin, uint32_t chosenID, IHandler* handler);
    void Hide();
    void RefreshChoose(uint32_t chosenID);
    void ClearIcon();

private:
    void OnCreate() override;
    void OnDestroy() override;

    IHandler* viewHandler = nullptr;
    uint32_t roomID = 0;
    Price needPrice;

    Bound<Node> chooseObj;
    Bound<TextureCtrl> txIcon;
    Bound<Label> lblPrice;
    Bound<Sprite> spCurrency;
    FIELDS(roomID, chooseObj, txIcon, lblPrice, spCurrency)
};

/// One of the six tags; the settings window shares it.
class UI_Cell_RoomTag final : public Component {
    REFLECTED(UI_Cell_RoomTag, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickChooseTag(int32_t index) = 0;
    };

    static constexpr Color ChooseColor = Color::FromBytes(129, 67, 20);
    static constexpr Color UnchooseColor = Color::FromBytes(175, 218, 253);
    static constexpr const char* StrSpChooseName = "room_tag_2";
    static constexpr const char* StrSpUnchooseName = "room_tag_1";

    /// Taps fill the first slot, then the second, alternately; a tap on a chosen tag empties its slot.
    struct Choice {
        int32_t tagIndex1 = -1;
        int32_t tagIndex2 = -1;
        bool isFirstTag = true;
        FIELDS(tagIndex1, tagIndex2, isFirstTag)

        void Tap(int32_t index);
        /// "{0}_{1}", -1 for an empty slot.
        std::string Declaration() const;
    };

    void Show(int32_t index, int32_t chosen1, int32_t chosen2, IHandler* handler);
    void RefreshChoose(int32_t chosen1, int32_t chosen2);

    int32_t Index = 0;

private:
    void OnCreate() override;

    IHandler* viewHandler = nullptr;

    Bound<Sprite> spBg;
    Bound<Label> lblTagName;
    FIELDS(Index, spBg, lblTagName)
};

/// The purchase of a room style.
class UI_BuyRoom final : public Component {
    REFLECTED(UI_BuyRoom, Component)

    void Show(const std::shared_ptr<Texture>& picture, uint32_t skinID, uint32_t price, CurrencyType currency);
    void Close();

private:
    void OnCreate() override;
    void OnClickBuy();

    uint32_t needCount = 0;
    CurrencyType currencyType = CurrencyType::CurrencyType_Gold;
    uint32_t buyID = 0;

    Bound<Node> btnClose, btnBuy, btnCanncel;
    Bound<Picture> txImage;
    Bound<Label> lblPrice;
    Bound<Sprite> spCurrency;
    FIELDS(needCount, buyID, btnClose, btnBuy, btnCanncel, txImage, lblPrice, spCurrency)
};

class UI_CreatePartyRoom final : public UIPanelBase,
                                 public UI_PopList::IHandler,
                                 public UI_Cell_CreatePartyRoom::IHandler,
                                 public UI_Cell_RoomTag::IHandler {
    REFLECTED(UI_CreatePartyRoom, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    void OnPopListSelectedCallback(int index, const std::string& content) override;
    void OnClickChooseRoom(uint32_t skinID, uint32_t price, CurrencyType currency) override;
    void OnClickChooseTag(int32_t index) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellsLoaded();
    void OnInitializeItem(UI_Cell_CreatePartyRoom& cell, int index);
    void LoadRoomImage();
    void RefreshCardCount();
    void OnBuyRoomSkinSuc();
    void OnClickLanguage();
    void OnClickCreateRoom();
    void OnClickBuyCard();
    void OnBuyCardFinishedCallback();
    void OnRewardCheckBoxChange();
    void OnSubmitRoomName();

    std::vector<uint8_t> languageList;
    std::vector<std::string> languageNameList;
    uint8_t currentLanguage = 0;
    uint32_t chooseRoomID = 0;
    ItemInfo openRoomConsume;
    UI_Cell_RoomTag::Choice tags;
    uint32_t nowRoomNeedPrice = 0;
    CurrencyType needCurrencyType = CurrencyType::CurrencyType_Gold;
    std::vector<Handle<UI_Cell_RoomTag>> roomTagArrag;
    Owned<UITemplateAssetBundleItem> cellAsset;

    Bound<Node> btnClose, btnMask, btnLanguage, btnCreate, btnBuyCard, roomTagRoot;
    Bound<TextInput> inputRoomName, inputRoomPassword;
    Bound<TextureCtrl> txChooseIcon;
    Bound<UICheckBox> checkBoxReward;
    Bound<Label> lblNowLanguage, lblCardCount, lblRoomPrice;
    Bound<UI_PopList> languagePop;
    Bound<UIWrapContentEyHelper> warpContent;
    Bound<UI_BuyRoom> buyRoomWnd;
    Bound<Sprite> spCurrency;
    FIELDS(currentLanguage, chooseRoomID, tags, nowRoomNeedPrice, btnClose, btnMask, btnLanguage, btnCreate, btnBuyCard,
           roomTagRoot, inputRoomName, inputRoomPassword, txChooseIcon, checkBoxReward, lblNowLanguage, lblCardCount,
           lblRoomPrice, languagePop, warpContent, buyRoomWnd, spCurrency)
};

}  // namespace Modules::UI
