/// The action cards a player can use on someone: the player's own actions and mounts, or, for another player,
/// two-player actions and show-love effects. Using one closes the window and hands it to the scene.
#pragma once

#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_showlove.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
class UI_TagManager;
class UIWrapContentEyHelper;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

/// What the cells of action cards and of mounts share: the card shown, and its icon, which stays while it is the same.
class UI_Cell_AnimationCard : public Component {
    REFLECTED(UI_Cell_AnimationCard, Component)

    void Hide();

protected:
    void OnDestroy() override;
    void ShowIcon(uint32_t itemId);
    void ClearIcon();

    // A plain pointer to a table row that the cell does not own, null until first set, so the row
    // has to outlive its use here. Actions and mounts can share it because both are rows of one
    // type.
    const Common::Item_t_animation_card* cardConfig = nullptr;
    std::string iconName;
    Bound<TextureCtrl> txIcon;
    FIELDS(txIcon)
};

class UI_Cell_ActionCard final : public UI_Cell_AnimationCard {
    REFLECTED(UI_Cell_ActionCard, UI_Cell_AnimationCard)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickQuickBuy(const Common::Item_t_animation_card& card) = 0;
        virtual void OnClickUseCard(const Common::Item_t_animation_card& card) = 0;
        virtual void ChooseAction(uint32_t cardId) = 0;
    };

    void Show(const Common::Item_t_animation_card& card, bool isSelf, uint32_t chooseId, IHandler& owner);
    // The cell has no field for the chosen id: it gets the id here and in Show, while the window
    // holds it. When the choice moves, the old cell has to be told as well as the new one.
    void RefreshChoose(uint32_t chooseId);
    /// After a purchase of that item.
    void RefreshCount(uint32_t itemId);

private:
    void OnCreate() override;
    void OnClickUse();
    void ShowCount(uint32_t count);

    // Not owned, and null until set, so it must be in place before a click is passed on, and the
    // handler has to outlive the cell's use of it.
    IHandler* handler = nullptr;
    bool isBuy = false;
    bool isShowBtn = true;

    Bound<Label> lblName, lblCount, lblBtn, labPrice;
    Bound<Node> btnUse, spriteInfoTag, spriteCount, chooseObj, spriteLock;
    Bound<Sprite> spriteCurrency;
    FIELDS(lblName, lblCount, lblBtn, labPrice, btnUse, spriteInfoTag, spriteCount, chooseObj, spriteLock,
           spriteCurrency)
};

class UI_Cell_ActionCardMount final : public UI_Cell_AnimationCard {
    REFLECTED(UI_Cell_ActionCardMount, UI_Cell_AnimationCard)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        // One call serves both directions, true for putting the mount on and false for taking it
        // off; OnRide takes the same flag inside the cell.
        virtual void OnChangeRideState(bool isPutOn, const Common::Item_t_animation_card& card) = 0;
    };

    void Show(const Common::Item_t_animation_card& card, IHandler& owner);

private:
    void OnCreate() override;
    void OnRide(bool isPutOn);

    IHandler* handler = nullptr;

    Bound<Label> lblName;
    Bound<Node> btnRideOn, btnRideDown, btnNotGet, spDoubleTag;
    FIELDS(lblName, btnRideOn, btnRideDown, btnNotGet, spDoubleTag)
};

// Does not derive from UI_Cell_AnimationCard, whose cardConfig can point only at animation card
// rows, while this cell shows Item_t_showlove rows. It therefore declares its own Hide, OnDestroy,
// row pointer and icon.
class UI_Cell_ShowLove final : public Component {
    REFLECTED(UI_Cell_ShowLove, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickQuickBuyShowLove(const Common::Item_t_showlove& card) = 0;
        // Shares its name with the action cell's callback. The window inherits both, and the row
        // type of the argument is what tells its two overrides apart.
        virtual void OnClickUseCard(const Common::Item_t_showlove& card) = 0;
        virtual void ChooseShowLove(uint32_t showLoveId) = 0;
    };

    void Show(const Common::Item_t_showlove& card, uint32_t showLoveId, IHandler& owner);
    void RefreshChoose(uint32_t showLoveId);
    /// After a purchase of the card of that effect.
    void RefreshCount(uint32_t showLoveId);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickUse();

    IHandler* handler = nullptr;
    const Common::Item_t_showlove* cardConfig = nullptr;
    bool isBuy = false;
    bool isShowBtn = true;

    Bound<Label> lblName, lblCount, lblBtn, labPrice;
    Bound<Node> btnUse, chooseObj, spriteLock;
    Bound<Sprite> spriteCurrency;
    Bound<TextureCtrl> txIcon;
    FIELDS(lblName, lblCount, lblBtn, labPrice, btnUse, chooseObj, spriteLock, spriteCurrency, txIcon)
};

// Implements the handlers of all three cell kinds, so it can pass itself as the owner to each
// Show. State that concerns more than one cell is kept here: the chosen ids, the rows picked for
// purchase and the role the window was opened for.
class UI_ActionCardWnd final : public OpenedWith<uint32_t>,
                               public UI_Cell_ActionCard::IHandler,
                               public UI_Cell_ActionCardMount::IHandler,
                               public UI_Cell_ShowLove::IHandler {
    REFLECTED(UI_ActionCardWnd, OpenedWith<uint32_t>)

    enum Tab : int { kActions = 1, kMounts, kShowLove };

    /// For the local player's own id, the window offers what that player does alone.
    static void CreateWnd(uint32_t roleID);

    // The role id comes by pointer, so the type allows for none being given.
    void OnShow(const uint32_t* target) override;
    void OnReadShow() override;

    void OnClickQuickBuy(const Common::Item_t_animation_card& card) override;
    void OnClickUseCard(const Common::Item_t_animation_card& card) override;
    void ChooseAction(uint32_t cardId) override;
    void OnChangeRideState(bool isPutOn, const Common::Item_t_animation_card& card) override;
    void OnClickQuickBuyShowLove(const Common::Item_t_showlove& card) override;
    void OnClickUseCard(const Common::Item_t_showlove& card) override;
    void ChooseShowLove(uint32_t showLoveId) override;
    /// What the quick purchase of `clickCard` or `currShowLoveCard` calls once it is bought.
    void OnBuyCardFinished();
    void OnBuyShowLoveFinished();

private:
    void InitWndOnAwake() override;
    void OnDestroy() override;

    void OnClickClose();
    void OnTagChoose(int index);
    void OnCellLoaded();
    void OnMountCellLoaded();
    void OnShowLoveCellLoaded();
    void OnInitActionItem(Node& cell, int wrapIndex, int first, int last);
    void OnInitMountItem(Node& cell, int wrapIndex, int first, int last);
    void OnInitShowLoveItem(Node& cell, int wrapIndex, int first, int last);
    void UseCard(const Common::Item_t_animation_card& card);

    // Holds the row type that actions and mounts share; there is no second list for mounts,
    // whereas show-love rows have showLoveList. The pointers do not own the rows.
    std::vector<const Common::Item_t_animation_card*> cardList;
    std::vector<Handle<UI_Cell_ActionCard>> cellList;
    std::vector<Handle<UI_Cell_ActionCardMount>> mountCellList;
    std::vector<Handle<UI_Cell_ShowLove>> showLoveCellList;
    std::vector<const Common::Item_t_showlove*> showLoveList;
    double showTime = 0;
    bool isSelf = true;
    uint32_t roleID = 0;
    uint32_t chooseId = 0;
    uint8_t showLoveId = 0;
    // OnBuyCardFinished takes no argument, so this must still name the row being bought when it
    // runs; a change in between would point the follow-up at another card. The same goes for
    // currShowLoveCard and OnBuyShowLoveFinished.
    const Common::Item_t_animation_card* clickCard = nullptr;
    const Common::Item_t_showlove* currShowLoveCard = nullptr;
    // One template for each cell kind, each with its own loaded callback. As members they last as
    // long as the window.
    UITemplateAssetBundleItem cellAsset{"ui_cell_action_card"};
    UITemplateAssetBundleItem mountCellAsset{"ui_cell_mount"};
    UITemplateAssetBundleItem showLoveCellAsset{"ui_cell_show_love"};

    Bound<Node> closeObj, grid;
    Bound<UI_TagManager> mainTag;
    Bound<UIWrapContentHelper> warpContent, mountWarpContent;
    Bound<UIWrapContentEyHelper> showLoveWarpContent;
    FIELDS(isSelf, roleID, chooseId, showLoveId, closeObj, grid, mainTag, warpContent, mountWarpContent,
           showLoveWarpContent)
};

}  // namespace Modules::UI
