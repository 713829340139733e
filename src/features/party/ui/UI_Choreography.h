/// The show-dance editor: every show card in a list, a row of card slots to fill (some free, the others bought in
/// order with gems), a speed, and the player's own avatar dancing the chosen card or the whole row. Saving buys the
/// missing cards, names the dance and sends it.
#pragma once

#include "character/preview/UIPlayer.h"
#include "core/Game.h"
#include "dance/stage/PartyDanceAnimController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Slider;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UIWrapContentEyHelper;
struct Item_t_party_show_card;
}  // namespace Common

namespace Modules::UI {

class UICharacterTextureCtrl;

/// A card of the list.
class UI_Cell_DanceClip final : public Component {
    REFLECTED(UI_Cell_DanceClip, Component)

public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickSelectedClip(uint16_t cardID) = 0;
    };

    void Show(const Item_t_party_show_card& card, uint16_t selectedID, IHandler* handler);
    void RefreshSelectedObj(uint16_t selectedID);
    /// Drops the card: the cell no longer answers taps.
    void Hide();

private:
    void OnCreate() override;
    void OnClick();

    Bound<Label> lblName, lblPrice;
    Bound<TextureCtrl> txIcon;
    Bound<Node> freeTips, selectObj;
    Bound<Sprite> spCurrency;
    FIELDS(lblName, lblPrice, txIcon, freeTips, selectObj, spCurrency)

    IHandler* viewHandler = nullptr;
    const Item_t_party_show_card* configData = nullptr;
    std::string imageName;
};

/// A slot of the row.
class UI_Cell_ChoreographyGroupPos final : public Component {
    REFLECTED(UI_Cell_ChoreographyGroupPos, Component)

public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickSelectedPos(int slot) = 0;
        virtual void OnClickBuyCardPos(int slot) = 0;
    };

    void Show(int slot, uint16_t cardID, int selectedSlot, IHandler* handler);
    /// Puts a card in the slot; 0 empties it.
    void Show(uint16_t cardID);
    void RefreshSelectedObj(int selectedSlot);
    void RefreshUnlockState();
    /// The card in the slot; 0 when it is empty.
    uint16_t ClipID() const;

private:
    void OnCreate() override;
    void OnClick();

    Bound<Label> lblName, lblPrice;
    Bound<TextureCtrl> txIcon;
    Bound<Node> freeTips, selectObj, addObj, buyObj;
    FIELDS(lblName, lblPrice, txIcon, freeTips, selectObj, addObj, buyObj)

    int pos = 0;
    bool isUnlock = true;
    IHandler* viewHandler = nullptr;
    const Item_t_party_show_card* configData = nullptr;
    std::string imageName;
};

class UI_Choreography final : public OpenedWith<uint8_t>,
                              public UI_Cell_DanceClip::IHandler,
                              public UI_Cell_ChoreographyGroupPos::IHandler {
    REFLECTED(UI_Choreography, OpenedWith<uint8_t>)

public:
    static constexpr float MinSpeed = 0.75f;
    static constexpr float MaxSpeed = 1.5f;

    static void CreateWnd(uint8_t editID);
    /// The speed in whole hundredths at a slider position from 0 to 1.
    static uint16_t SpeedHundredthsAt(float sliderValue);
    /// The slider position of a speed in hundredths.
    static float SliderValueOf(uint16_t hundredths);
    /// Every card: the owned first, then the free, then the rest, each group by id.
    static std::vector<const Item_t_party_show_card*> SortedCards();

    void OnShow(const uint8_t* editID) override;
    void OnHideWnd() override;
    void OnClickSelectedClip(uint16_t cardID) override;
    void OnClickSelectedPos(int slot) override;
    void OnClickBuyCardPos(int slot) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    Routine LoadPreview();
    void OnCellsLoaded();
    void OnInitializeItem(UI_Cell_DanceClip& cell, int index);
    void RefreshCardCells();
    void OnSpeedChange();
    void ShowSpeed();
    void PlayPreview(std::vector<uint16_t> cards);
    void StopPreview();
    void OnClickPreview();
    void OnClickSave();
    void OpenNaming();
    void OnNamed(std::string name);
    void OnBuyShowCardSlotRes();
    void OnBuyShowCardSuc();
    void OnClickClose();
    void DestroyPreview();

    Bound<Node> btnClose, dancePreview, btnSave;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Slider> sliderSpeed;
    Bound<Label> lblSpeed;
    Bound<UIWrapContentEyHelper> warpContent;
    std::vector<Handle<UI_Cell_ChoreographyGroupPos>> groupPos;
    FIELDS(btnClose, dancePreview, btnSave, characterCtrl, sliderSpeed, lblSpeed, warpContent, groupPos)

    uint8_t chooseGroupID = 0;
    /// The speed is kept in hundredths, as it travels, so that a saved speed comes back as it was.
    uint16_t nowSpeed = 100;
    uint16_t selectedID = 0;
    int selectedPos = 0;
    Handle<UIPlayer> mSelfPlayer;
    Owned<PartyDanceAnimController> danceCtrl;
    Owned<UITemplateAssetBundleItem> cellAsset;
    std::vector<Handle<UI_Cell_DanceClip>> cellList;
    std::vector<const Item_t_party_show_card*> cardConfigList;
    std::vector<uint16_t> danceIDList;
    std::vector<uint16_t> saveDanceClips;
    RoutineHandle m_previewRoutine;
    /// Programmatic slider moves do not count as the player's.
    bool m_settingSlider = false;
    bool m_isShown = false;
};

}  // namespace Modules::UI
