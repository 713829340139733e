/*
 * Runs the mall window: the tabs and lists of goods, the sort and search, the preview models and
 * the ways into the shopping cart. The tab filters and the selected sex decide which goods
 * ShowCurrTagItems puts in m_ListCurGoods, from which the rows of either list are filled. Clothes
 * clicked are tried on in the fitting logic and on the model of that sex. Models and row templates
 * load asynchronously, so much of the code checks whether they have arrived. Goods for the
 * player's own sex are bought, those for the other sex are sent as gifts.
 */
#include "features/mall/ui/UI_MallWnd.h"

#include "character/Player.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/RoleInfoData.h"
#include "core/event/IEventModule.h"
#include "core/module/AppCoroutine.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallEvents.h"
#include "features/mall/ShoppingCartData.h"
#include "features/mall/ui/UI_Cell_MallItem.h"
#include "features/mall/ui/UI_MallSortCtrl.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "features/player/ui/UI_PinchFaceWnd.h"
#include "scene/RoomSyncEvents.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Client;
using enum OpenShoppingCartType;

int TabIndex(auto filter) {
    return static_cast<int>(filter);
}

SexType OtherSex(SexType sex) {
    return sex == SexType::Boy ? SexType::Girl : SexType::Boy;
}

/// Raises the wait mask for as long as it lives, so that a routine stopped half way lowers it all the same, once.
class WaitMask {
public:
    WaitMask() { UIMessageMgr::ShowMsgWait(true); }
    ~WaitMask() { UIMessageMgr::ShowMsgWait(false); }
    WaitMask(const WaitMask&) = delete;
    WaitMask& operator=(const WaitMask&) = delete;
};

}  // namespace

WINDOW(UI_MallWnd, ui_mall);

namespace {

const HUDEntry kMall = HUDEntry::Of(HUDIconEnum::hud_menu_store, {.open = [] { UI_MallWnd::CreateWnd(); }});

}  // namespace

void UI_MallWnd::CreateWnd(UIFlag preFlag, UIFlag hideFlag) {
    PATCHABLE_STATIC(UI_MallWnd::CreateWnd, preFlag, hideFlag);
    UIManager::ShowUISync(FlagOf<UI_MallWnd>(), preFlag, false, {}, hideFlag);
}

bool UI_MallWnd::IsTryOnByItem(const ClientGoodsData& goods) const {
    PATCHABLE(UI_MallWnd::IsTryOnByItem, goods);
    // Before the first showing there is no fitting logic, and nothing counts as tried on.
    return fittingClothLogic && fittingClothLogic->CheckIsTryOn(goods);
}

uint32_t UI_MallWnd::SelectedGoodsItemID() const {
    SCRIPT_CALLABLE(UI_MallWnd::SelectedGoodsItemID);
    return m_SelectedItemID;
}

Handle<UIPlayer> UI_MallWnd::CurCharacter() const {
    PATCHABLE(UI_MallWnd::CurCharacter);
    // Null while that sex's model is still loading, so callers test it first.
    return IsSelfSex() ? mSelfCharacter : mOtherCharacter;
}

bool UI_MallWnd::IsSelfSex() const {
    PATCHABLE(UI_MallWnd::IsSelfSex);
    return m_SelfSex == m_SelectedSex;
}

bool UI_MallWnd::IsHaveTwoTag() const {
    PATCHABLE(UI_MallWnd::IsHaveTwoTag);
    // These two main tabs have a second row of tabs, and with it a list and a row pool of their
    // own.
    return mallMainFilter == MallFilter_Main::Clothing || mallMainFilter == MallFilter_Main::Jewelry;
}

const GoodsList& UI_MallWnd::CurrGoods() const {
    SCRIPT_CALLABLE(UI_MallWnd::CurrGoods);
    return m_ListCurGoods;
}

MallFilter_Main UI_MallWnd::CurrMainFilter() const {
    SCRIPT_CALLABLE(UI_MallWnd::CurrMainFilter);
    return mallMainFilter;
}

FittingClothesLogicOfMall& UI_MallWnd::Fitting() {
    PATCHABLE(UI_MallWnd::Fitting);
    // Must not be called before the first OnShowWnd, which creates the logic.
    return *fittingClothLogic;
}

// ---- Opening

void UI_MallWnd::InitWndOnAwake() {
    PATCHABLE(UI_MallWnd::InitWndOnAwake);
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // Read once as the window awakes; without role info the player counts as a boy.
    m_SelfSex = role ? role->RoleSex : SexType::Boy;
    WhenClicked(btnSex, Bind(this, &UI_MallWnd::OnSexClick));
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_MallWnd::OnBackClick));
    WhenClicked(btnShrink, Bind(this, &UI_MallWnd::OnShrinkClick));
    WhenClicked(btnSearch, Bind(this, &UI_MallWnd::OnSearchClick));
    WhenClicked(btnBag, Bind(this, &UI_MallWnd::OnBagClick));
    WhenClicked(btnFace, Bind(this, &UI_MallWnd::OnFaceClick));
    WhenClicked(btnSort, Bind(this, &UI_MallWnd::OnSortClick));
    WhenClicked(btnReset, Bind(this, &UI_MallWnd::OnResetClick));
    WhenClicked(btnBuyAll, Bind(this, &UI_MallWnd::OnBuyAllClick));
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_MallWnd::OnMainTagChoose));
    clothTagManager->onChooseHandle.Add(Bind(this, &UI_MallWnd::OnClothTagChoose));
    jewelryTagManager->onChooseHandle.Add(Bind(this, &UI_MallWnd::OnJewelryTagChoose));
    wrapContentHelp->onInitItem = Bind(this, &UI_MallWnd::OnInitializeItem);
    wrapContentHelpTag->onInitItem = Bind(this, &UI_MallWnd::OnInitializeTagItem);
    inputSearch->onChange.Add(Bind(this, &UI_MallWnd::OnSearchChange));
    // The sort buttons take their callback here once; the order they mark is passed again at each
    // OnSortClick.
    sortCtrl->InitSort(static_cast<uint8_t>(currSortType), static_cast<uint8_t>(curr2ndSortType),
                       Bind(this, &UI_MallWnd::SortCallBack));
    sortCtrl->Hide();
}

void UI_MallWnd::Listen(Listening& on) {
    PATCHABLE(UI_MallWnd::Listen, on);
    on.Event(Bind(this, &UI_MallWnd::OnMallBuyRes));
    on.Event(Bind(this, &UI_MallWnd::OnUpdateClothGroupRes));
    on.Event(Bind(this, &UI_MallWnd::OnSyncRoomFaceInfo));
}

void UI_MallWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_MallWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Set before any model is requested, since a preview that arrives while isOpen is false is
    // destroyed at once.
    isOpen = true;
    m_preFlag = data.PreUIID();
    // Hiding cleans the fitting data but keeps the object, so it is created at the first showing
    // and filled anew by InitData at each one.
    if (!fittingClothLogic) fittingClothLogic = std::make_unique<FittingClothesLogicOfMall>();
    // A showing begins with the player's own sex. It has to be set before the sprite, the fitting
    // data and the goods, which follow from it.
    m_SelectedSex = m_SelfSex;
    spriteSex->SetSpriteName(Utility::Text::Format("sex_{0}", static_cast<int>(m_SelectedSex)));
    fittingClothLogic->InitData(m_SelectedSex);
    currSortType = eMallGoods1ndSortType::DefaultSort;
    curr2ndSortType = eMallGoods2ndSortType::HighToLow;
    WriteSortLabel();
    LoadRows();
    txBg->Show("UI_MallBG", UIDefined::Str_BGTxFolderName);
    // A routine left from an earlier showing is stopped, so that two do not wait for the same
    // model.
    m_selfModel.Stop();
    m_selfModel = AppCoroutine::Coroutine().StartRoutine(LoadSelfModel());
    RefreshBuyAllLabel();
    // The filters come before ShowCurrTagItems, which reads them both to choose the list and to
    // gather the goods.
    mallMainFilter = MallFilter_Main::Recommend;
    clothFilter = MallFilter_Clothing::All;
    jewelryFliter = MallFilter_Jewelry::All;
    SlideGoods(true);
    ShowCurrTagItems();
    RefreshTryOnMarks();
    mainTagManager->SetSelectedIndex(TabIndex(mallMainFilter));
    clothTagManager->SetSelectedIndex(TabIndex(clothFilter));
    jewelryTagManager->SetSelectedIndex(TabIndex(jewelryFliter));
}

void UI_MallWnd::OnHideWnd() {
    PATCHABLE(UI_MallWnd::OnHideWnd);
    // Lowered first: a preview requested earlier can still arrive after its routine was stopped,
    // and its callback then destroys it.
    isOpen = false;
    m_selfModel.Stop();
    // Stopping the other model's routine also lowers its wait mask, if it was still waiting.
    m_otherModel.Stop();
    DestroyModels();
    // The loaders are dropped with the showing; a list whose rows were never prepared gets a new
    // loader from LoadRows next time.
    asset.reset();
    tagAsset.reset();
    txBg->Clear();
    for (const auto* rows : {&listMallRow, &listMallTagRow}) {
        for (const Handle<UI_Cell_MallRow>& row : *rows) {
            if (row) row->HideAllItem();
        }
    }
    sortCtrl->Hide();
    itemInfoCtrl->Hide();
    if (fittingClothLogic) fittingClothLogic->CleanData();
    UIPanelBase::OnHideWnd();
}

void UI_MallWnd::LoadRows() {
    PATCHABLE(UI_MallWnd::LoadRows);
    const auto load = [this](UIWrapContentHelper& list, std::unique_ptr<UITemplateAssetBundleItem>& loader,
                             std::vector<Handle<UI_Cell_MallRow>>& rows) {
        // Rows survive a hide, so a prepared list needs no template again.
        if (list.WasInitPrefab()) return;
        loader = std::make_unique<UITemplateAssetBundleItem>("UI_Cell_Mall_GoodsRow");
        UITemplateAssetBundleItem& item = *loader;
        // The captured references lead to members of the window and to the loader on the heap, not
        // to locals of this lambda, so they do not dangle when it returns before the load ends.
        loader->Load(Bind(this, [this, &list, &item, &rows] { OnRowsLoaded(list, item, rows); }));
    };
    load(*wrapContentHelp, asset, listMallRow);
    load(*wrapContentHelpTag, tagAsset, listMallTagRow);
}

void UI_MallWnd::OnRowsLoaded(UIWrapContentHelper& list, UITemplateAssetBundleItem& loader,
                              std::vector<Handle<UI_Cell_MallRow>>& rows) {
    PATCHABLE(UI_MallWnd::OnRowsLoaded, list, loader, rows);
    if (!loader.Template) return Log::Error("UI_MallWnd, the row template did not load");
    // An earlier load may have prepared the list already; going on would add a second set of rows
    // to the pool.
    if (list.WasInitPrefab()) return;
    for (const Handle<Node>& row : list.PrepareCell(loader.Template->Root())) {
        const Handle<UI_Cell_MallRow> cells = row->GetComponent<UI_Cell_MallRow>();
        if (!cells) continue;
        cells->HideAllItem();
        rows.push_back(cells);
    }
    // The goods were listed while the rows loaded.
    if (&list == &CurrentList()) list.ShowItems(m_ListCurGoods.size());
}

// ---- The two models

Routine UI_MallWnd::LoadSelfModel() {
    PATCHABLE_ROUTINE(UI_MallWnd::LoadSelfModel);
    if (mSelfCharacter) co_return;
    // The view stays hidden until the model is there and one further frame has passed.
    characterCtrl->GetNode().SetActive(false);
    const std::shared_ptr<ShowModelData> model = Clients().CPlayer().Looks().SelfShowModelData(true);
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(*model, Bind(this, [this](UIPlayer& shown) {
        // A preview that arrives after the mall hid, or after another came, has nobody to show it.
        if (!isOpen || mSelfCharacter) return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
        mSelfCharacter = shown;
        if (IsSelfSex()) TargetModel(shown);
    }));
    while (!mSelfCharacter) co_await NextFrame();
    co_await NextFrame();
    // The player may have switched sex during the wait; the view then belongs to the other model.
    if (IsSelfSex()) characterCtrl->GetNode().SetActive(true);
}

Routine UI_MallWnd::LoadOtherModel() {
    PATCHABLE_ROUTINE(UI_MallWnd::LoadOtherModel);
    if (mOtherCharacter || IsSelfSex()) co_return;
    // Lowered as the routine ends, whether it finishes or the window stops it.
    const WaitMask mask;
    characterCtrl->GetNode().SetActive(false);
    ShowModelData model;
    model.sexType = m_SelectedSex;
    // The other sex gets the fitting logic's origin outfit and the default face, not the player's
    // own looks.
    fittingClothLogic->GetOriginClothItemList(model.costumes);
    model.facialValue = Clients().CPlayer().Looks().GetDefaultPlayerData(m_SelectedSex).defaultFacialValues;
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(
        model, Bind(this, [this](UIPlayer& shown) {
            if (!isOpen || mOtherCharacter)
                return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
            mOtherCharacter = shown;
            // An arriving model is kept for later even if the player has gone back to their own
            // sex, but it takes the view just when its sex is the selected one.
            if (!IsSelfSex()) TargetModel(shown);
        }));
    while (!mOtherCharacter) co_await NextFrame();
    co_await NextFrame();
    if (!IsSelfSex()) characterCtrl->GetNode().SetActive(true);
}

void UI_MallWnd::TargetModel(UIPlayer& model) {
    PATCHABLE(UI_MallWnd::TargetModel, model);
    characterCtrl->ShowPreview(model);
}

void UI_MallWnd::DestroyModels() {
    PATCHABLE(UI_MallWnd::DestroyModels);
    for (Handle<UIPlayer>* model : {&mSelfCharacter, &mOtherCharacter}) {
        if (*model) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer((*model)->Number());
        *model = nullptr;
    }
    // The view must let go of its target and texture as well, as the models behind them are gone.
    characterCtrl->set_TargetPlayer(nullptr);
    characterCtrl->ui_Tx->SetTexture(nullptr);
}

// ---- The goods shown

void UI_MallWnd::ShowCurrTagItems() {
    PATCHABLE(UI_MallWnd::ShowCurrTagItems);
    if (IsSelfSex()) {
        // The player's own model, if still missing, is not requested here: LoadSelfModel, started
        // in OnShowWnd, targets it on arrival.
        if (mSelfCharacter) {
            TargetModel(*mSelfCharacter);
            characterCtrl->GetNode().SetActive(true);
        }
    } else if (!mOtherCharacter) {
        // A tab changed during a load comes through here again. Without the stop, two routines
        // would wait at once; a surplus preview is destroyed by the callback in LoadOtherModel.
        m_otherModel.Stop();
        m_otherModel = AppCoroutine::Coroutine().StartRoutine(LoadOtherModel());
    } else {
        TargetModel(*mOtherCharacter);
        characterCtrl->GetNode().SetActive(true);
    }
    // The selection does not outlive the list it was made in.
    m_SelectedItemID = 0;
    const ClientMall& mall = Clients().CMall();
    switch (mallMainFilter) {
        case MallFilter_Main::Clothing: mall.GetMallClothGoodsByType(m_ListCurGoods, clothFilter, m_SelectedSex); break;
        case MallFilter_Main::Jewelry:
            mall.GetMallJewelryGoodsByType(m_ListCurGoods, jewelryFliter, m_SelectedSex);
            break;
        default: mall.GetMallGoodsByType(m_ListCurGoods, mallMainFilter, m_SelectedSex); break;
    }
    // Sorted before the rows are filled, since they read the list by index.
    mall.SortGoodsByType(m_ListCurGoods, currSortType, curr2ndSortType);
    ShowGoodsList();
}

void UI_MallWnd::ShowGoodsList() {
    PATCHABLE(UI_MallWnd::ShowGoodsList);
    const bool hasTwoTags = IsHaveTwoTag();
    tagRoot->SetActive(hasTwoTags);
    otherRoot->SetActive(!hasTwoTags);
    clothTagManager->GetNode().SetActive(mallMainFilter == MallFilter_Main::Clothing);
    jewelryTagManager->GetNode().SetActive(mallMainFilter == MallFilter_Main::Jewelry);
    UIWrapContentHelper& list = CurrentList();
    // While the row template is still loading, nothing is shown here; OnRowsLoaded shows the list
    // that is current by then.
    if (list.WasInitPrefab()) list.ShowItems(m_ListCurGoods.size());
}

UIWrapContentHelper& UI_MallWnd::CurrentList() const {
    PATCHABLE(UI_MallWnd::CurrentList);
    return IsHaveTwoTag() ? *wrapContentHelpTag : *wrapContentHelp;
}

std::vector<Handle<UI_Cell_MallRow>>& UI_MallWnd::CurrentRows() {
    PATCHABLE(UI_MallWnd::CurrentRows);
    return IsHaveTwoTag() ? listMallTagRow : listMallRow;
}

void UI_MallWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_MallWnd::OnInitializeItem, row, wrapIndex, first, last);
    // wrapIndex numbers the pooled rows and first the goods; the two must not be mixed, as one
    // pooled row serves different goods in turn.
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= listMallRow.size()) return;
    // The row is named by its place in the whole list: with first at twice kCellsPerRow the name
    // is "2", whichever pooled node carries it.
    row.SetName(std::to_string(first / kCellsPerRow));
    listMallRow[wrapIndex]->InitData(first, m_ListCurGoods, *this);
}

void UI_MallWnd::OnInitializeTagItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_MallWnd::OnInitializeTagItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= listMallTagRow.size()) return;
    row.SetName(std::to_string(first / kCellsPerRow));
    listMallTagRow[wrapIndex]->InitData(first, m_ListCurGoods, *this);
}

void UI_MallWnd::RefreshTryOnMarks() {
    PATCHABLE(UI_MallWnd::RefreshTryOnMarks);
    // The rows of the list now shown are enough, as ShowGoodsList fills the other one anew when
    // its tab is chosen.
    for (const Handle<UI_Cell_MallRow>& row : CurrentRows()) {
        if (row) row->RefreshClothEquipedType();
    }
}

void UI_MallWnd::RefreshSelectMarks() {
    PATCHABLE(UI_MallWnd::RefreshSelectMarks);
    for (const Handle<UI_Cell_MallRow>& row : CurrentRows()) {
        if (row) row->RefreshSelectState(m_SelectedItemID);
    }
}

void UI_MallWnd::RefreshBuyAllLabel() {
    PATCHABLE(UI_MallWnd::RefreshBuyAllLabel);
    labBuyAll->SetText(Localize(IsSelfSex() ? "整套购买" : "整套赠送"));
}

void UI_MallWnd::WriteSortLabel() {
    PATCHABLE(UI_MallWnd::WriteSortLabel);
    labSort->SetText(Utility::Text::Format("{0}  {1}", Utility::LocalizationText::GetMallSortText(currSortType),
                                           Utility::LocalizationText::GetMallSortText(curr2ndSortType)));
}

void UI_MallWnd::SlideGoods(bool shown) {
    PATCHABLE(UI_MallWnd::SlideGoods, shown);
    if (shown == isShowGoods && shown) return twPosGoods->PlayForward();
    if (shown) {
        twPosGoods->PlayForward();
    } else {
        twPosGoods->PlayReverse();
    }
    isShowGoods = shown;
}

// ---- Tabs, sort and search

void UI_MallWnd::OnMainTagChoose(int index) {
    PATCHABLE(UI_MallWnd::OnMainTagChoose, index);
    // Min is no tab, but NotSale is the last valid one, so the upper bound is inclusive here; the
    // two second-level filters end before their Max.
    if (index <= TabIndex(MallFilter_Main::Min) || index > TabIndex(MallFilter_Main::NotSale)) {
        return Log::Error("UI_MallWnd, there is no main tab {}", index);
    }
    mallMainFilter = static_cast<MallFilter_Main>(index);
    // Choosing a tab also brings back a panel folded away by the shrink button.
    if (!isShowGoods) SlideGoods(true);
    ShowCurrTagItems();
}

void UI_MallWnd::OnClothTagChoose(int index) {
    PATCHABLE(UI_MallWnd::OnClothTagChoose, index);
    if (index <= TabIndex(MallFilter_Clothing::Min) || index >= TabIndex(MallFilter_Clothing::Max)) return;
    clothFilter = static_cast<MallFilter_Clothing>(index);
    ShowCurrTagItems();
}

void UI_MallWnd::OnJewelryTagChoose(int index) {
    PATCHABLE(UI_MallWnd::OnJewelryTagChoose, index);
    if (index <= TabIndex(MallFilter_Jewelry::Min) || index >= TabIndex(MallFilter_Jewelry::Max)) return;
    jewelryFliter = static_cast<MallFilter_Jewelry>(index);
    ShowCurrTagItems();
}

void UI_MallWnd::OnSortClick() {
    PATCHABLE(UI_MallWnd::OnSortClick);
    sortCtrl->Show(static_cast<uint8_t>(currSortType), static_cast<uint8_t>(curr2ndSortType));
}

void UI_MallWnd::SortCallBack(bool isLeft, uint8_t index) {
    PATCHABLE(UI_MallWnd::SortCallBack, isLeft, index);
    // The panel closes on any choice, even one that changes nothing.
    sortCtrl->Hide();
    if (isLeft) {
        // The index comes back as a bare number, so it is checked against the last enum value
        // before the cast. The key already in force returns early and spares a sort.
        if (index == static_cast<uint8_t>(currSortType) ||
            index > static_cast<uint8_t>(eMallGoods1ndSortType::GoldSort))
            return;
        currSortType = static_cast<eMallGoods1ndSortType>(index);
    } else {
        if (index == static_cast<uint8_t>(curr2ndSortType) ||
            index > static_cast<uint8_t>(eMallGoods2ndSortType::HighToLow))
            return;
        curr2ndSortType = static_cast<eMallGoods2ndSortType>(index);
    }
    WriteSortLabel();
    // The goods are sorted in place and not gathered again, so search results stay and just change
    // their order. RefreshItems then refills the rows.
    Clients().CMall().SortGoodsByType(m_ListCurGoods, currSortType, curr2ndSortType);
    UIWrapContentHelper& list = CurrentList();
    if (list.WasInitPrefab()) list.RefreshItems(m_ListCurGoods.size());
}

void UI_MallWnd::OnSearchChange() {
    PATCHABLE(UI_MallWnd::OnSearchChange);
    const std::string stripped = StripMarkup(inputSearch->Text());
    // Written back when something was stripped and not otherwise: a SetText on every change could
    // raise onChange again without end.
    if (stripped != inputSearch->Text()) inputSearch->SetText(stripped);
}

void UI_MallWnd::OnSearchClick() {
    PATCHABLE(UI_MallWnd::OnSearchClick);
    // Stripped again here, so a text made of markup alone counts as empty.
    const std::string text = StripMarkup(inputSearch->Text());
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还没有输入任何内容！"));
    GoodsList found;
    Clients().CMall().FindGoodsByName(found, text, m_SelectedSex);
    // With nothing found, the list and the selection stay as they were.
    if (found.empty()) return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("对不起，没有搜索到您想要的物品。"));
    // The results replace the goods of the current tab while the filters stay, so choosing a tab
    // brings its full list back.
    m_ListCurGoods = std::move(found);
    m_SelectedItemID = 0;
    UIWrapContentHelper& list = CurrentList();
    if (list.WasInitPrefab()) list.ShowItems(m_ListCurGoods.size());
}

// ---- Cells

void UI_MallWnd::OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) {
    PATCHABLE(UI_MallWnd::OnCellClick, itemInfo, type, clickObj);
    const Handle<UI_Cell_MallItem> cell = clickObj.GetComponent<UI_Cell_MallItem>();
    if (!cell || !cell->Goods()) return;
    const GoodsPtr goods = cell->Goods();
    // A second click on the same goods clears the selection: with 501 selected, a click on 501
    // gives 0 and one on 502 gives 502.
    m_SelectedItemID = goods->ItemID() == m_SelectedItemID ? 0 : goods->ItemID();
    currSelectItem = m_SelectedItemID == 0 ? nullptr : cell;
    RefreshSelectMarks();
    // Goods that cannot be worn are just selected.
    if (!goods->ItemData() || !goods->ItemData()->IsEquip()) return;
    // TryOnCloth can put on or take off and says which it did, so the model repeats that result
    // instead of deciding for itself.
    const int32_t result = fittingClothLogic->TryOnCloth(*goods);
    if (const Handle<UIPlayer> model = CurCharacter()) {
        if (result == FittingClothesLogicOfMall::PutOn) model->PutOnOneCostumes(goods->ItemID(), true);
        if (result == FittingClothesLogicOfMall::TakenOff) model->PutOffOneCostumes(goods->ItemID());
    }
    RefreshTryOnMarks();
}

void UI_MallWnd::OnCellPress(Handle<Node> pressObj, bool isPressed) {
    PATCHABLE(UI_MallWnd::OnCellPress, pressObj, isPressed);
    // The release hides the info, and so does a press event that UI_PressItemInfoCtrl no longer
    // counts as held.
    if (!isPressed || !UI_PressItemInfoCtrl::IsPressed()) return itemInfoCtrl->Hide();
    const Handle<UI_ItemPressedCtrl> pressed = pressObj ? pressObj->GetComponent<UI_ItemPressedCtrl>() : nullptr;
    const std::optional<ItemInfo> info = pressed ? pressed->PressedItemInfo() : std::nullopt;
    if (!info) return itemInfoCtrl->Hide();
    itemInfoCtrl->Show(*info, pressed->GoodType());
}

void UI_MallWnd::OnCellGoodsBuy(UI_Cell_MallItem& cell) {
    PATCHABLE(UI_MallWnd::OnCellGoodsBuy, cell);
    const GoodsPtr goods = cell.Goods();
    if (!goods) return;
    if (goods->IsNotForSale()) return UIMessageMgr::ShowMessageTips(Localize("此商品为非买品！"));
    // With a limit of 5, a count of 4 goes on and 5 is refused; goods without a limit skip the
    // check.
    if (goods->IsLimitBuyCount() && Clients().CMall().GetLimitBuyCountById(goods->ItemID()) >= goods->LimitBuyCount()) {
        return UIMessageMgr::ShowMessageTips(Localize("此商品库存为0！"));
    }
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    if (IsSelfSex()) {
        if (cart.SetBuyData(goods, cell.EPPriceType())) UI_ShoppingCartWnd::Create(Buy);
        return;
    }
    if (cart.SetSendData(goods, cell.EPPriceType())) UI_ShoppingCartWnd::Create(Send, m_SelectedSex);
}

// ---- The model's buttons

void UI_MallWnd::OnSexClick() {
    PATCHABLE(UI_MallWnd::OnSexClick);
    // This resets the model being left, so it must come before m_SelectedSex changes; afterwards
    // CurCharacter would give the other one.
    if (const Handle<UIPlayer> model = CurCharacter()) {
        if (IsSelfSex()) {
            model->ChangeAllCostumes(Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup));
        } else {
            model->PutOffAllCostumes();
        }
        model->DestroyRoleCamera();
    }
    m_SelectedItemID = 0;
    currSelectItem = nullptr;
    m_SelectedSex = OtherSex(m_SelectedSex);
    spriteSex->SetSpriteName(Utility::Text::Format("sex_{0}", static_cast<int>(m_SelectedSex)));
    RefreshBuyAllLabel();
    // The fitting data is set up for the new sex before its origin outfit is read from it.
    fittingClothLogic->InitData(m_SelectedSex);
    // The default model of the other sex wears its default outfit again.
    if (!IsSelfSex() && mOtherCharacter) {
        std::vector<uint32_t> origin;
        fittingClothLogic->GetOriginClothItemList(origin);
        mOtherCharacter->ChangeAllCostumes(origin);
    }
    ShowCurrTagItems();
    RefreshTryOnMarks();
}

void UI_MallWnd::OnResetClick() {
    PATCHABLE(UI_MallWnd::OnResetClick);
    fittingClothLogic->RecoverDefaultCloth();
    RefreshTryOnMarks();
    if (IsSelfSex()) {
        if (!mSelfCharacter) return;
        mSelfCharacter->ChangeAllCostumes(Clients().CClothGroups().GetCurrentEquipedClothByID(kCurrentClothGroup));
        mSelfCharacter->CheckCameraFOVValue(true);
        return;
    }
    if (!mOtherCharacter) return;
    std::vector<uint32_t> origin;
    fittingClothLogic->GetOriginClothItemList(origin);
    mOtherCharacter->ChangeAllCostumes(origin);
}

void UI_MallWnd::OnShrinkClick() {
    PATCHABLE(UI_MallWnd::OnShrinkClick);
    if (isShowGoods) {
        SlideGoods(false);
        mainTagManager->SetAllUnSelected();
        m_SelectedItemID = 0;
        currSelectItem = nullptr;
        return;
    }
    SlideGoods(true);
    // mallMainFilter was kept while the panel was folded, so the same tab is marked again.
    mainTagManager->SetSelectedIndex(TabIndex(mallMainFilter));
}

void UI_MallWnd::OnBagClick() {
    PATCHABLE(UI_MallWnd::OnBagClick);
    UI_BagWnd::CreateWnd(FlagOf<UI_MallWnd>(), FlagOf<UI_MallWnd>());
}

void UI_MallWnd::OnFaceClick() {
    PATCHABLE(UI_MallWnd::OnFaceClick);
    if (!AppInterface::FunctionOpen->IsFuncOpen("ETask_Complete_EditFace", true)) return;
    UI_PinchFaceWnd::CreateWnd(kCurrentClothGroup);
}

void UI_MallWnd::OnBuyAllClick() {
    PATCHABLE(UI_MallWnd::OnBuyAllClick);
    // The outfit is handed to the cart data first. A refusal has two messages, between which
    // HasNotSaleItem decides: goods that are not for sale, or nothing left to buy or send.
    if (IsSelfSex()) {
        if (fittingClothLogic->SetBuyAllFittingClothesData()) return UI_ShoppingCartWnd::Create(BuyAll);
        return UIMessageMgr::ShowMessageTips(
            Localize(fittingClothLogic->HasNotSaleItem(true) ? "您试穿了非卖服饰" : "您已拥有全部所穿服饰！"));
    }
    if (fittingClothLogic->SetSendAllFittingClothesData()) return UI_ShoppingCartWnd::Create(SendAll, m_SelectedSex);
    UIMessageMgr::ShowMessageTips(
        Localize(fittingClothLogic->HasNotSaleItem(false) ? "非卖物品不可赠送" : "没有可赠送的服饰！"));
}

void UI_MallWnd::OnBackClick() {
    PATCHABLE(UI_MallWnd::OnBackClick);
    // Trying things on counts as a change just while the fitting data is the player's own. With no
    // such change and an empty cart there is nothing to lose, so the window closes unasked.
    const bool changed = fittingClothLogic->WasSelfData() && fittingClothLogic->WhetherToChange();
    if (!changed && ShoppingCartData::Singleton().GetGoodsByType(OpenShoppingCart).empty()) return Leave();
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("您是否需要退出商城，退出后试穿的商品将会清空。"), Bind(this, [this] {
                                             // The cart is emptied on OK alone; cancelling keeps
                                             // both the goods and the window.
                                             ShoppingCartData::Singleton().CleanData(OpenShoppingCart);
                                             Leave();
                                         }));
}

void UI_MallWnd::Leave() {
    PATCHABLE(UI_MallWnd::Leave);
    // If the mall was opened from the task window, that window is shown again and the mall is
    // passed as the one to hide; otherwise it just closes.
    if (m_preFlag == UIFlag::ui_task) {
        return UIManager::ShowUISync(UIFlag::ui_task, FlagOf<UI_MallWnd>(), true, {}, FlagOf<UI_MallWnd>());
    }
    Close();
}

// ---- Replies

void UI_MallWnd::OnMallBuyRes(const Event::MallBuyResEventArgs& event) {
    PATCHABLE(UI_MallWnd::OnMallBuyRes, event);
    if (event.BuyType == static_cast<uint8_t>(EBuyType::EBuyType_SaveMould)) {
        // The bought clothes enter the fitting data first, because the clothing group passed on
        // next is converted from it.
        fittingClothLogic->TryOnBoughtCloth(event.BuyItemIDs);
        Clients().CClothGroups().UpdateClothGroup(fittingClothLogic->GetConvertClothGroupInfo(), kCurrentClothGroup,
                                                  false);
    }
    if (!event.IsRefreshStock) return;
    // Both lists are gone through, because either can hold rows for goods whose stock changed.
    for (const auto* rows : {&listMallRow, &listMallTagRow}) {
        for (const Handle<UI_Cell_MallRow>& row : *rows) {
            if (row) row->RefreshGoodsStock();
        }
    }
}

void UI_MallWnd::OnUpdateClothGroupRes(const Event::UpdateClothGroupResEventArgs& event) {
    PATCHABLE(UI_MallWnd::OnUpdateClothGroupRes, event);
    if (!event.IsSucceed) return;
    if (mSelfCharacter) {
        std::vector<uint32_t> worn;
        for (const ItemDataPtr& item : Clients().CClothGroups().GetCurrentEquipedCloth(kCurrentClothGroup)) {
            if (item) worn.push_back(item->ItemID());
        }
        mSelfCharacter->ChangeAllCostumes(worn);
    }
    // When the other sex is on show, its fitting data is left alone; OnSexClick sets up the
    // player's own on the way back.
    if (IsSelfSex()) fittingClothLogic->InitData(m_SelfSex);
    RefreshTryOnMarks();
}

void UI_MallWnd::OnSyncRoomFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event) {
    PATCHABLE(UI_MallWnd::OnSyncRoomFaceInfo, event);
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // The event can concern another player in the room; the preview follows the player's own role
    // alone.
    if (!role || event.RoleID != role->RoleID || !mSelfCharacter) return;
    std::vector<uint32_t> faceItems;
    for (const uint16_t repaint : role->RoleClothData) {
        const uint32_t itemId = Config_t_character_repaint::Instance()->GetItemIdById(repaint);
        // RoleClothData holds repaint ids, which are turned into item ids first; of these the face
        // items are kept and the rest are skipped.
        if (Config_t_item::Instance()->IsFace(itemId)) faceItems.push_back(itemId);
    }
    mSelfCharacter->PutOnAllCostumes(faceItems);
    const Handle<Player> model = mSelfCharacter->Model();
    if (!model) return;
    for (size_t index = 0; index < role->RoleFaceData.size(); ++index) {
        // The face data counts from 0 and the facial groups from 1: entry 0 sets group 1, entry 4
        // sets group 5.
        model->SetFacialValue(static_cast<FacialGroupType>(index + 1), role->RoleFaceData[index]);
    }
}

}  // namespace Modules::UI
