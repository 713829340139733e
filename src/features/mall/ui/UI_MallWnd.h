/// The mall: goods by tab, sub-tab, sort and search beside a model that wears what is tried on, of the player or of a
/// default model of the other sex; each goods can be bought, or given when the other sex is shown, one at a time or
/// as the whole outfit tried on.
#pragma once

#include <memory>

#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "engine/scene/Routine.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/FittingClothesLogicOfMall.h"
#include "resources/loaders/UILoaders.h"
#include "types/MallSortTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
class PositionTween;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common
namespace Modules {
class UIPlayer;
}
namespace Modules::Event {
struct MallBuyResEventArgs;
struct UpdateClothGroupResEventArgs;
struct SyncRoomFaceInfoEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_Cell_MallItem;
class UI_Cell_MallRow;
class UI_CommonCurrency;
class UI_MallSortCtrl;
class UI_PressItemInfoCtrl;

class UI_MallWnd final : public UIPanelBase, public UI_ItemPressedCtrl::IHandler {
    REFLECTED(UI_MallWnd, UIPanelBase)

    /// The cells of a row of the goods lists, as the row template has them.
    static constexpr int kCellsPerRow = 3;

    static void CreateWnd(UIFlag preFlag = UIFlag::none, UIFlag hideFlag = UIFlag::none);

    bool IsTryOnByItem(const Client::ClientGoodsData& goods) const;
    uint32_t SelectedGoodsItemID() const;
    Handle<UIPlayer> CurCharacter() const;
    bool IsSelfSex() const;
    bool IsHaveTwoTag() const;
    const Client::GoodsList& CurrGoods() const;
    MallFilter_Main CurrMainFilter() const;
    Client::FittingClothesLogicOfMall& Fitting();

    void OnCellGoodsBuy(UI_Cell_MallItem& cell);
    void OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) override;
    void OnCellPress(Handle<Node> pressObj, bool isPressed) override;
    void SortCallBack(bool isLeft, uint8_t index);

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void LoadRows();
    void OnRowsLoaded(UIWrapContentHelper& list, UITemplateAssetBundleItem& loader,
                      std::vector<Handle<UI_Cell_MallRow>>& rows);
    Routine LoadSelfModel();
    Routine LoadOtherModel();
    void TargetModel(UIPlayer& model);
    void DestroyModels();
    void ShowCurrTagItems();
    void ShowGoodsList();
    UIWrapContentHelper& CurrentList() const;
    std::vector<Handle<UI_Cell_MallRow>>& CurrentRows();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnInitializeTagItem(Node& row, int wrapIndex, int first, int last);
    void RefreshTryOnMarks();
    void RefreshSelectMarks();
    void RefreshBuyAllLabel();
    void WriteSortLabel();
    void SlideGoods(bool shown);

    void OnMainTagChoose(int index);
    void OnClothTagChoose(int index);
    void OnJewelryTagChoose(int index);
    void OnSexClick();
    void OnResetClick();
    void OnShrinkClick();
    void OnSearchClick();
    void OnSearchChange();
    void OnBagClick();
    void OnFaceClick();
    void OnSortClick();
    void OnBuyAllClick();
    void OnBackClick();
    void Leave();

    void OnMallBuyRes(const Event::MallBuyResEventArgs& event);
    void OnUpdateClothGroupRes(const Event::UpdateClothGroupResEventArgs& event);
    void OnSyncRoomFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event);

    Bound<TextureCtrl> txBg;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<UI_CommonCurrency> topCtrl;
    Bound<UI_TagManager> mainTagManager, clothTagManager, jewelryTagManager;
    Bound<UIWrapContentHelper> wrapContentHelp, wrapContentHelpTag;
    Bound<Node> tagRoot, otherRoot;
    Bound<Node> btnSex, btnReset, btnShrink, btnSearch, btnBag, btnFace, btnSort, btnBuyAll;
    Bound<Sprite> spriteSex;
    Bound<Label> labBuyAll, labSort;
    Bound<TextInput> inputSearch;
    Bound<PositionTween> twPosGoods;
    Bound<UI_MallSortCtrl> sortCtrl;
    Bound<UI_PressItemInfoCtrl> itemInfoCtrl;
    FIELDS(txBg, characterCtrl, topCtrl, mainTagManager, clothTagManager, jewelryTagManager, wrapContentHelp,
           wrapContentHelpTag, tagRoot, otherRoot, btnSex, btnReset, btnShrink, btnSearch, btnBag, btnFace, btnSort,
           btnBuyAll, spriteSex, labBuyAll, labSort, inputSearch, twPosGoods, sortCtrl, itemInfoCtrl)

    Client::GoodsList m_ListCurGoods;
    MallFilter_Main mallMainFilter = MallFilter_Main::Recommend;
    MallFilter_Clothing clothFilter = MallFilter_Clothing::All;
    MallFilter_Jewelry jewelryFliter = MallFilter_Jewelry::All;
    eMallGoods1ndSortType currSortType = eMallGoods1ndSortType::DefaultSort;
    eMallGoods2ndSortType curr2ndSortType = eMallGoods2ndSortType::HighToLow;
    SexType m_SelfSex = SexType::Boy;
    SexType m_SelectedSex = SexType::Boy;
    Handle<UIPlayer> mSelfCharacter, mOtherCharacter;
    uint32_t m_SelectedItemID = 0;
    Handle<UI_Cell_MallItem> currSelectItem;
    bool isShowGoods = true;
    bool isOpen = false;
    std::vector<Handle<UI_Cell_MallRow>> listMallRow, listMallTagRow;
    std::unique_ptr<UITemplateAssetBundleItem> asset, tagAsset;
    std::unique_ptr<Client::FittingClothesLogicOfMall> fittingClothLogic;
    UIFlag m_preFlag = UIFlag::none;
    RoutineHandle m_selfModel, m_otherModel;
};

}  // namespace Modules::UI
