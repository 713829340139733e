/// The bag: the player's avatar beside a panel that lists the bag under six tabs, some with sub-tabs, sorted by two
/// keys and searchable by name. A tapped garment is tried on, the outfit strip switches and saves outfits, and
/// leaving asks whether to keep what was tried on. Each cell leads to using, opening or salvaging its stack.
#pragma once

#include "commons/items/BagFilterTypes.h"
#include "commons/items/ClientItemData.h"
#include "commons/items/FittingClothsLogic.h"
#include "commons/items/ui/ItemWndData.h"
#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "engine/scene/Routine.h"
#include "features/bag/ui/UI_ClothGroupsCtrl.h"
#include "resources/loaders/UILoaders.h"
#include "types/BagSortTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
// Declarations alone are enough for the types in these lists, because the header only keeps
// handles or references to them. Code that calls into one has to include its header itself.
class TextureCtrl;
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common
namespace Modules {
class UIPlayer;
}
namespace Modules::Event {
// The handlers below take these events by const reference, so the header never needs their
// contents.
struct UpdateClothGroupResEventArgs;
struct SelectClothGroupResEventArgs;
struct ItemDecomposeResEventArgs;
struct UseItemResEventArgs;
struct SyncRoomFaceInfoEventArgs;
struct ChangeRoleNameResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_BagSortCtrl;
class UI_Cell_BagItem;
class UI_Cell_BagRow;
class UI_CommonCurrency;
class UI_PressItemInfoCtrl;

/// What to do once the leave prompt is settled.
NAMED_ENUM(QiutType, int32_t, None, Close, OpenMall, Max);

// Calls arrive here by three routes: presses on a cell through UI_ItemPressedCtrl::IHandler, taps
// on an outfit through IClothGroupCellHandler, and the use and salvage buttons, which call the
// window by name. An outfit cell keeps its handler as a raw pointer, so the strip must not outlive
// the window with cells still filled.
class UI_BagWnd final : public UIPanelBase, public UI_ItemPressedCtrl::IHandler, public IClothGroupCellHandler {
    REFLECTED(UI_BagWnd, UIPanelBase)

    static constexpr int64_t kNoSelection = std::numeric_limits<int64_t>::max();

    static void CreateWnd(UIFlag preFlag = UIFlag::none, UIFlag hideFlag = UIFlag::none);

    uint8_t CurrSelectGroupID() const;
    // The outfit strip asks this object whether something overdue is tried on and whether the
    // fitting differs from what is worn, before it lets a save go ahead.
    Client::FittingClothsLogic& BagFittingClothsLogic();
    bool IsHaveTwoTag() const;
    // Decides the worn mark of a cell. Cells ask it when they are filled and again on each refresh
    // of the marks, and they pass only a stack that is not null.
    bool IsTryOnByItem(const Client::ItemDataPtr& item) const;
    void ShowCurrTagItems(bool isResetPanel);
    void ChooseClothGroup(bool isSave, uint8_t groupID);
    // A cell works out its worn mark when it is filled, so a change to the fitting does not show
    // by itself. UI_Cell_BagRow::RefreshClothEquipedType redoes the marks without filling the
    // cells again.
    void UpdateAllCellIsTryOn();
    void CheckQiut(QiutType qiutType);
    /// Sends the fitting as the shown outfit, and makes it the worn one when asked.
    void SaveShownOutfit(bool isSelect);
    void SortCallBack(bool isLeft, uint8_t index);

    void OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) override;
    void OnCellPress(Handle<Node> pressObj, bool isPressed) override;
    // Also reached for a locked outfit, since the cell forwards a tap without looking at its lock;
    // IsUnlock on the cell tells the two apart.
    void OnCellClothGroupClick(UI_Cell_ClothGroup& cell) override;
    // The cell shows its use button only if the stack's CanUse held when the cell was last filled.
    // The stack is read from the cell with Data().
    void OnCellUseClick(UI_Cell_BagItem& cell);
    // The cell never switches its salvage button on or off by itself, so the call can come for
    // whatever stack it shows.
    void OnCellResolveClick(UI_Cell_BagItem& cell);

    // Returns the list by value, so a caller's copy keeps its length and order when the tab or the
    // sorting changes later.
    std::vector<Client::ItemDataPtr> CurrTagItems() const;
    ItemBagFilter_Main CurrMainFilter() const;
    // The stack id that a cell compares with its own while being filled. It is static, so it
    // belongs to no single window, and a new value reaches a cell already on screen only at its
    // next fill or through RefreshCellItemStyle.
    static int64_t SelectedSingleID;
    static eBagItem1ndSortType curr1ndSort;
    static eBagItem2ndSortType curr2ndSort;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void LoadRows();
    // The list, its loader and its rows come in as arguments, so the same method can serve both
    // the plain list and the one under the sub-tabs.
    void OnRowsLoaded(UIWrapContentHelper& list, UITemplateAssetBundleItem& loader,
                      std::vector<Handle<UI_Cell_BagRow>>& rows);
    Routine LoadModel();
    Routine ChooseMainTag(ItemBagFilter_Main tab);
    void OnMainTagChoose(int index);
    void OnFashionTagChoose(int index);
    void OnJewelryTagChoose(int index);
    void OnFunctionTagChoose(int index);
    void OnGiftTagChoose();
    void OnLatelyTagChoose();
    void OnExpireTagChoose();
    void SetCurrTagIndex();
    /// The list of the tab in force: the one under the sub-tab strip, or the other.
    UIWrapContentHelper& CurrentList() const;
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnInitializeTagItem(Node& row, int wrapIndex, int first, int last);
    void WriteSortLabel();
    void OnSortClick();
    void OnFindSubmit();
    void OnFindClick();
    void OnShrinkClick();
    void OnFaceClick();
    void OnResolveClick();
    void OnExchangeMallClick();
    void OnOkResolveItem(EResolveClickType type, int64_t singleID, uint32_t count);
    void SendSave(bool isSelect);
    void JumpFun(QiutType qiutType);
    void GoBack();
    void DestroyModel();
    void OnUpdateClothGroupRes(const Event::UpdateClothGroupResEventArgs& event);
    void OnSelectClothGroupRes(const Event::SelectClothGroupResEventArgs& event);
    void OnItemDecomposeRes(const Event::ItemDecomposeResEventArgs& event);
    void OnUseItemRes(const Event::UseItemResEventArgs& event);
    void OnSyncRoomFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event);
    void OnChangeRoleNameRes(const Event::ChangeRoleNameResEventArgs& event);

    Bound<TextureCtrl> txBg;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> btnOpenMall, btnFace;
    Bound<UI_TagManager> mainTagManager, fashionTagManager, functionTagManager;
    Bound<UIWrapContentHelper> wrapContentHelp, wrapContentHelpTag;
    Bound<UI_CommonCurrency> topCtrl;
    Bound<UI_PressItemInfoCtrl> itemInfoCtrl;
    Bound<Node> btnFind;
    Bound<TextInput> inputFindName;
    Bound<Node> btnShrink;
    Bound<PositionTween> twPosInfo, twPosCharacter;
    Bound<UI_ClothGroupsCtrl> clothGroupsCtrl;
    Bound<Node> springPanel;
    Bound<UI_TagManager> jewelryTwoTag;
    Bound<Node> tagRoot, otherRoot, btnResolve, btnExchangeMall, exchangeCtrl;
    Bound<UI_BagSortCtrl> sortCtrl;
    Bound<Node> btnSort;
    Bound<Label> labCurrSort;
    FIELDS(txBg, characterCtrl, btnOpenMall, btnFace, mainTagManager, fashionTagManager, functionTagManager,
           wrapContentHelp, wrapContentHelpTag, topCtrl, itemInfoCtrl, btnFind, inputFindName, btnShrink, twPosInfo,
           twPosCharacter, clothGroupsCtrl, springPanel, jewelryTwoTag, tagRoot, otherRoot, btnResolve, btnExchangeMall,
           exchangeCtrl, sortCtrl, btnSort, labCurrSort)

    ItemBagFilter_Main currMainFilter = ItemBagFilter_Main::Cloth;
    // Each kind of sub-tab has a filter of its own, so choosing in one leaves the others as they
    // were.
    ItemBagFilter_Fashion currFashionFilter = ItemBagFilter_Fashion::All;
    ItemBagFilter_Jewelry currJewelryFilter = ItemBagFilter_Jewelry::All;
    ItemBagFilter_Function currFunctionFilter = ItemBagFilter_Function::All;
    std::vector<Handle<UI_Cell_BagRow>> listBagRow, listTagBagRow;
    std::vector<Client::ItemDataPtr> currTagItems;
    // The window owns the fitting; BagFittingClothsLogic hands out a reference, which is valid no
    // longer than this object.
    std::unique_ptr<Client::FittingClothsLogic> fittingClothLogic;
    // Names a cell, not a stack: rows are recycled, and the next fill can put another stack into
    // the same cell. SelectedSingleID is what identifies the stack.
    Handle<UI_Cell_BagItem> selectedItem;
    uint8_t curSelectGroupID = 0;
    Handle<UIPlayer> mSelfCharacter;
    std::unique_ptr<UITemplateAssetBundleItem> asset, tagAsset;
    QiutType currQiutType = QiutType::None;
    bool isShowItem = false;
    Client::ItemDataPtr CurrUseItemData;
    // Separate handles, so that either routine can be stopped while the other runs on.
    RoutineHandle m_loadModel, m_chooseTag;
    bool isOpen = false;
};

}  // namespace Modules::UI
