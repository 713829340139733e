/*
 * Runs the bag window, which lists items by tab, tries clothes on a live preview and edits the
 * player's outfits. The tab, sub-tab and sort choices feed ShowCurrTagItems, which fills
 * currTagItems; the row callbacks then draw slices of that vector in whichever of two lists the
 * tab uses. A clicked piece changes the fitting logic first, then the preview and the rows. Saves
 * and salvages are requests, and their reply handlers refresh the list and carry out any exit held
 * in currQiutType. InitWndOnAwake must run before OnShowWnd, and OnHideWnd releases what a showing
 * loaded.
 */
#include "features/bag/ui/UI_BagWnd.h"
#include "features/bag/ui/ExchangeMallCtrl.h"

#include "character/Player.h"
#include "character/PlayerData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/PlayerEvents.h"
#include "commons/vip/VipView.h"
#include "core/audio/AudioManager.h"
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
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/bag/ui/UI_BagSortCtrl.h"
#include "features/bag/ui/UI_Cell_BagItem.h"
#include "features/bag/ui/UI_ItemResolveWnd.h"
#include "features/bag/ui/UI_QuickResolveWnd.h"
#include "features/bag/ui/UI_UseCommTipsWnd.h"
#include "features/bag/ui/UI_UseCommonGiftWnd.h"
#include "features/bag/ui/UI_UseRandomGiftWnd.h"
#include "features/bag/ui/UI_UseSelectableGiftWnd.h"
#include "features/player/ui/UI_PinchFaceWnd.h"
#include "scene/RoomSyncEvents.h"
#include "types/BagSortTypes.h"
#include "types/RedPointType.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::ItemDataPtr;
using Client::TryOnResult;
using namespace Event;

constexpr int kGiftTabDotDepth = 20;
const Vec3 kGiftTabDotPosition{35, 20, 0};
// ChooseMainTag waits this long after starting the slide before it counts the panel as open.
constexpr float kSlideInSeconds = 0.5f;
constexpr float kSubTabSpring = 8;
/// How far the clothes sub-tab strip moves for each sub-tab.
constexpr float kSubTabWidth = 90;
constexpr int kRoleCameraWidth = 1280, kRoleCameraHeight = 720;

// The tab bars speak in plain ints while the filters are separate enum types, so this converts any
// of them. It does no range check; the choose handlers compare against Min and Max before casting
// back.
template <typename Filter>
int TabIndex(Filter filter) {
    return static_cast<int>(filter);
}

const HUDEntry kBag = HUDEntry::Of(HUDIconEnum::hud_menu_bag, {.open = [] { UI_BagWnd::CreateWnd(); }});

}  // namespace

WINDOW(UI_BagWnd, ui_bag);

// These three are static, so they are shared by all instances of the window. OnHideWnd clears the
// selection but leaves the two sort settings, so the sort order last picked is still in force the
// next time the bag is shown.
int64_t UI_BagWnd::SelectedSingleID = UI_BagWnd::kNoSelection;
eBagItem1ndSortType UI_BagWnd::curr1ndSort = eBagItem1ndSortType::DefaultSort;
eBagItem2ndSortType UI_BagWnd::curr2ndSort = eBagItem2ndSortType::HighToLow;

void UI_BagWnd::CreateWnd(UIFlag preFlag, UIFlag hideFlag) {
    PATCHABLE_STATIC(UI_BagWnd::CreateWnd, preFlag, hideFlag);
    UIManager::ShowUISync(FlagOf<UI_BagWnd>(), preFlag, false, {}, hideFlag);
}

// This is the outfit being shown, which can differ from the one in force, CurGroupID(), until the
// player saves or selects it. CheckQiut compares the two on the way out.
uint8_t UI_BagWnd::CurrSelectGroupID() const {
    SCRIPT_CALLABLE(UI_BagWnd::CurrSelectGroupID);
    return curSelectGroupID;
}

// Dereferences the pointer without a test, so it may be called only once InitWndOnAwake has
// created the fitting logic.
Client::FittingClothsLogic& UI_BagWnd::BagFittingClothsLogic() {
    PATCHABLE(UI_BagWnd::BagFittingClothsLogic);
    return *fittingClothLogic;
}

// Returns a copy, so a caller's list does not change when a later tab, sort or search rebuilds
// currTagItems.
std::vector<Client::ItemDataPtr> UI_BagWnd::CurrTagItems() const {
    SCRIPT_CALLABLE(UI_BagWnd::CurrTagItems);
    return currTagItems;
}

ItemBagFilter_Main UI_BagWnd::CurrMainFilter() const {
    SCRIPT_CALLABLE(UI_BagWnd::CurrMainFilter);
    return currMainFilter;
}

// Clothes and jewelry have a second tab bar and therefore their own root, list and row vector.
// CurrentList, ShowCurrTagItems and UpdateAllCellIsTryOn all decide by this one test, which keeps
// them on the same list.
bool UI_BagWnd::IsHaveTwoTag() const {
    PATCHABLE(UI_BagWnd::IsHaveTwoTag);
    return currMainFilter == ItemBagFilter_Main::Cloth || currMainFilter == ItemBagFilter_Main::Jewelry;
}

// Asks the fitting, so a piece counts as worn while it is merely tried on. Without a fitting the
// answer falls back to what is really equipped, and a null item is never worn.
bool UI_BagWnd::IsTryOnByItem(const Client::ItemDataPtr& item) const {
    PATCHABLE(UI_BagWnd::IsTryOnByItem, item);
    if (!item) return false;
    if (!fittingClothLogic) return item->IsEquiped();
    return fittingClothLogic->IsTryOn(item);
}

void UI_BagWnd::InitWndOnAwake() {
    PATCHABLE(UI_BagWnd::InitWndOnAwake);
    // Created first because handlers bound below, such as CheckQiut and OnCellClick, dereference
    // it without a test.
    fittingClothLogic = std::make_unique<Client::FittingClothsLogic>();
    // The mall and back buttons both go through CheckQiut rather than leaving directly, so that
    // unsaved changes to the outfit are asked about first.
    WhenClicked(btnOpenMall, Bind(this, [this] { CheckQiut(QiutType::OpenMall); }));
    WhenClicked(btnFace, Bind(this, &UI_BagWnd::OnFaceClick));
    WhenClicked(topCtrl->BtnBack(), Bind(this, [this] { CheckQiut(QiutType::Close); }));
    WhenClicked(btnFind, Bind(this, &UI_BagWnd::OnFindClick));
    WhenClicked(btnShrink, Bind(this, &UI_BagWnd::OnShrinkClick));
    WhenClicked(btnResolve, Bind(this, &UI_BagWnd::OnResolveClick));
    WhenClicked(btnExchangeMall, Bind(this, &UI_BagWnd::OnExchangeMallClick));
    WhenClicked(btnSort, Bind(this, &UI_BagWnd::OnSortClick));
    inputFindName->onSubmit.Add(Bind(this, &UI_BagWnd::OnFindSubmit));
    wrapContentHelp->onInitItem = Bind(this, &UI_BagWnd::OnInitializeItem);
    wrapContentHelpTag->onInitItem = Bind(this, &UI_BagWnd::OnInitializeTagItem);
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_BagWnd::OnMainTagChoose));
    fashionTagManager->onChooseHandle.Add(Bind(this, &UI_BagWnd::OnFashionTagChoose));
    jewelryTwoTag->onChooseHandle.Add(Bind(this, &UI_BagWnd::OnJewelryTagChoose));
    functionTagManager->onChooseHandle.Add(Bind(this, &UI_BagWnd::OnFunctionTagChoose));
    exchangeCtrl->GetComponent<ExchangeMallCtrl>()->Init();
    exchangeCtrl->SetActive(false);
    const auto& tabs = mainTagManager->TagArray();
    // Tab numbers start at 1 and the array at 0, so a tab numbered 4 sits in slot 3. Should the
    // bar hold fewer tabs than that, the size test below skips the red dot instead of reading past
    // the end.
    const size_t giftTab = TabIndex(ItemBagFilter_Main::Gift) - 1;
    if (giftTab < tabs.size()) {
        UI_RedPoint::Create(tabs[giftTab].m_Cell->GetNode(), kGiftTabDotDepth, kGiftTabDotPosition, SystemType::Bag,
                            RedPointType::BagSystem_Gift);
    }
    // The control starts from the static sort settings, so it agrees with the order the list will
    // be sorted in.
    sortCtrl->InitSort(static_cast<uint8_t>(curr1ndSort), static_cast<uint8_t>(curr2ndSort),
                       Bind(this, &UI_BagWnd::SortCallBack));
    sortCtrl->Hide();
}

// Most handlers take their event as the parameter, which tells Event what to listen for. The
// exchange shop reply is named explicitly because its lambda takes no argument: it just rebuilds
// the list without resetting the panel.
void UI_BagWnd::Listen(Listening& on) {
    PATCHABLE(UI_BagWnd::Listen, on);
    on.Event(Bind(this, &UI_BagWnd::OnUpdateClothGroupRes));
    on.Event(Bind(this, &UI_BagWnd::OnSelectClothGroupRes));
    on.Event(Bind(this, &UI_BagWnd::OnItemDecomposeRes));
    on.Event(Bind(this, &UI_BagWnd::OnUseItemRes));
    on.Event(Bind(this, &UI_BagWnd::OnSyncRoomFaceInfo));
    on.Event(Bind(this, &UI_BagWnd::OnChangeRoleNameRes));
    on.Event<ExchangeShopResEventArgs>(Bind(this, [this] { ShowCurrTagItems(false); }));
}

void UI_BagWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_BagWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Must be true before LoadModel starts, because its callback destroys a preview that arrives
    // while this is false.
    isOpen = true;
    // Read before the tab is chosen, since sorting takes this outfit's ID, and before
    // clothGroupsCtrl receives the window.
    curSelectGroupID = Clients().CClothGroups().CurGroupID();
    fittingClothLogic->InitData(kCurrentClothGroup);
    txBg->Show("UI_BagBG", UIDefined::Str_BGTxFolderName);
    clothGroupsCtrl->InitUI(*this);
    // Stopping the old routine before starting a new one keeps a single LoadModel waiting for the
    // preview.
    m_loadModel.Stop();
    m_loadModel = AppCoroutine::Coroutine().StartRoutine(LoadModel());
    currQiutType = QiutType::None;
    Clients().CItem().SendMsgGetExpiredItems();
    // Choosing the first tab sorts the list, once; rows that load afterwards show what it sorted.
    m_chooseTag.Stop();
    m_chooseTag = AppCoroutine::Coroutine().StartRoutine(ChooseMainTag(ItemBagFilter_Main::Cloth));
    LoadRows();
    // ChooseMainTag marks the tab bars only when the panel slides in. After a showing that left
    // the panel open it skips that, so the bars are marked here as well to match the filters
    // OnHideWnd put back.
    SetCurrTagIndex();
    WriteSortLabel();
    AudioManager::Instance().OnPlayUIButtonSound("open_bag");
}

// Loads the row template once for each list, through separate loaders, and skips a list whose rows
// already exist from an earlier showing. The loaders live in asset and tagAsset because the load
// may finish after this method returns.
void UI_BagWnd::LoadRows() {
    PATCHABLE(UI_BagWnd::LoadRows);
    const auto load = [this](UIWrapContentHelper& list, std::unique_ptr<UITemplateAssetBundleItem>& loader,
                             std::vector<Handle<UI_Cell_BagRow>>& rows) {
        if (list.WasInitPrefab()) return;
        loader = std::make_unique<UITemplateAssetBundleItem>("UI_Cell_Bag_ItemsRow");
        // The callback refers to the loader itself, not to the owning pointer, so the reference
        // holds until asset or tagAsset is reset or replaced.
        UITemplateAssetBundleItem& item = *loader;
        loader->Load(Bind(this, [this, &list, &item, &rows] { OnRowsLoaded(list, item, rows); }));
    };
    load(*wrapContentHelp, asset, listBagRow);
    load(*wrapContentHelpTag, tagAsset, listTagBagRow);
}

// Builds the rows of one list and records them in the order PrepareCell returns them.
// OnInitializeItem and OnInitializeTagItem later look rows up by that position.
void UI_BagWnd::OnRowsLoaded(UIWrapContentHelper& list, UITemplateAssetBundleItem& loader,
                             std::vector<Handle<UI_Cell_BagRow>>& rows) {
    PATCHABLE(UI_BagWnd::OnRowsLoaded, list, loader, rows);
    if (!loader.Template) return Log::Error("UI_BagWnd, the row template did not load");
    // Tested again because the list may have been built between the request and the arrival of the
    // template; building twice would add a second set of rows.
    if (list.WasInitPrefab()) return;
    for (const Handle<Node>& row : list.PrepareCell(loader.Template->Root())) {
        const Handle<UI_Cell_BagRow> cells = row->GetComponent<UI_Cell_BagRow>();
        if (!cells) continue;
        // New rows start blank, and InitData fills them once the list is told how many items to
        // show.
        cells->HideAllItem();
        rows.push_back(cells);
    }
    // ShowCurrTagItems gives up early while the rows are missing, so the list in use is drawn from
    // here. The other list needs nothing yet: choosing one of its tabs runs ShowCurrTagItems
    // again.
    if (&list == &CurrentList()) list.ShowItems(currTagItems.size());
}

// Asks for the player's preview and keeps the character control hidden until it is there. An
// existing preview is kept as it is. The wait has no time limit of its own; it ends when the
// callback sets mSelfCharacter or when OnHideWnd stops the routine.
Routine UI_BagWnd::LoadModel() {
    PATCHABLE_ROUTINE(UI_BagWnd::LoadModel);
    if (mSelfCharacter) co_return;
    characterCtrl->GetNode().SetActive(false);
    const std::shared_ptr<ShowModelData> model = Clients().CPlayer().Looks().SelfShowModelData(true);
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(*model, Bind(this, [this](UIPlayer& shown) {
        // A preview that arrives after the bag hid has nobody to show it.
        if (!isOpen) return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
        mSelfCharacter = shown;
        shown.CreateRoleCamera(kRoleCameraWidth, kRoleCameraHeight);
        characterCtrl->set_TargetPlayer(shown);
    }));
    while (!mSelfCharacter) co_await NextFrame();
    // One more frame passes between giving the control its player and making it visible.
    co_await NextFrame();
    characterCtrl->GetNode().SetActive(true);
}

// Does nothing without a preview, so it can be called whether or not loading finished. The number
// is read before the handle is dropped, and the control then lets go of both the player and its
// texture so that it does not keep showing a destroyed preview.
void UI_BagWnd::DestroyModel() {
    PATCHABLE(UI_BagWnd::DestroyModel);
    if (!mSelfCharacter) return;
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfCharacter->Number());
    mSelfCharacter = nullptr;
    characterCtrl->set_TargetPlayer(nullptr);
    characterCtrl->ui_Tx->SetTexture(nullptr);
}

// Min and Max are bounds and not tabs themselves, so the index must lie strictly between them
// before it is cast to the filter.
void UI_BagWnd::OnMainTagChoose(int index) {
    PATCHABLE(UI_BagWnd::OnMainTagChoose, index);
    if (index <= TabIndex(ItemBagFilter_Main::Min) || index >= TabIndex(ItemBagFilter_Main::Max)) {
        return Log::Error("UI_BagWnd, there is no main tab {}", index);
    }
    // Drops the wait of an earlier choice. If the panel was still sliding, isShowItem is still
    // false, so the new choice starts the wait again and puts the fashion and function sub-tabs
    // back to All.
    m_chooseTag.Stop();
    m_chooseTag = AppCoroutine::Coroutine().StartRoutine(ChooseMainTag(static_cast<ItemBagFilter_Main>(index)));
}

// Switches to a main tab and, if the panel is folded, slides it open. Everything visible happens
// before the wait; the delay holds back just the isShowItem flag.
Routine UI_BagWnd::ChooseMainTag(ItemBagFilter_Main tab) {
    PATCHABLE_ROUTINE(UI_BagWnd::ChooseMainTag, tab);
    currMainFilter = tab;
    // The panel slides in on All and lists its items at once, so that they are sorted once and a sub-tab chosen
    // while it slides holds.
    const bool slidesIn = !isShowItem;
    if (slidesIn) {
        clothGroupsCtrl->SetClothGroupState(true);
        twPosInfo->PlayForward();
        twPosCharacter->PlayForward();
        currFashionFilter = ItemBagFilter_Fashion::All;
        currFunctionFilter = ItemBagFilter_Function::All;
        SetCurrTagIndex();
    }
    if (tab == ItemBagFilter_Main::Gift) {
        // Opening the gift tab counts as having seen the gifts, so the red dot's count goes to
        // zero.
        Clients().CItem().SetBagGiftRedPoint(0);
    } else if (tab == ItemBagFilter_Main::Jewelry) {
        PanelSpring::Begin(*springPanel, {0, 0, 0}, kSubTabSpring);
    } else if (tab == ItemBagFilter_Main::Cloth) {
        // A strip that fits its view stays where it rests; a longer one brings the chosen sub-tab to its left edge.
        const bool scrolls = springPanel->GetComponent<ScrollView>()->CanScroll();
        // Sub-tabs count from 1 and the strip moves left, so the offset is zero or negative.
        // Sub-tab 1 gives (1 - 1) * 90 = 0, and sub-tab 4 gives (1 - 4) * 90 = -270.
        const float x = scrolls ? (1 - TabIndex(currFashionFilter)) * kSubTabWidth : 0;
        PanelSpring::Begin(*springPanel, {x, 0, 0}, kSubTabSpring);
    }
    ShowCurrTagItems(true);
    // A panel that was already open has no slide to wait for, and isShowItem is true already.
    if (!slidesIn) co_return;
    // During this wait OnShrinkClick still treats the panel as folded and plays the opening move.
    // If the bag hides first, the routine is stopped and the flag stays false, so the next showing
    // slides in again.
    co_await Seconds(kSlideInSeconds);
    isShowItem = true;
}

void UI_BagWnd::SetCurrTagIndex() {
    PATCHABLE(UI_BagWnd::SetCurrTagIndex);
    mainTagManager->SetSelectedIndex(TabIndex(currMainFilter));
    fashionTagManager->SetSelectedIndex(TabIndex(currFashionFilter));
    // The jewelry bar is marked with the others, so that it never shows a sub-tab that is not in force.
    jewelryTwoTag->SetSelectedIndex(TabIndex(currJewelryFilter));
    functionTagManager->SetSelectedIndex(TabIndex(currFunctionFilter));
}

// An index outside the real sub-tabs is ignored without a message, leaving filter and list as they
// were. The jewelry and function handlers follow the same pattern with their own filters.
void UI_BagWnd::OnFashionTagChoose(int index) {
    PATCHABLE(UI_BagWnd::OnFashionTagChoose, index);
    if (index <= TabIndex(ItemBagFilter_Fashion::Min) || index >= TabIndex(ItemBagFilter_Fashion::Max)) return;
    currFashionFilter = static_cast<ItemBagFilter_Fashion>(index);
    ShowCurrTagItems(true);
}

void UI_BagWnd::OnJewelryTagChoose(int index) {
    PATCHABLE(UI_BagWnd::OnJewelryTagChoose, index);
    if (index <= TabIndex(ItemBagFilter_Jewelry::Min) || index >= TabIndex(ItemBagFilter_Jewelry::Max)) return;
    currJewelryFilter = static_cast<ItemBagFilter_Jewelry>(index);
    ShowCurrTagItems(true);
}

void UI_BagWnd::OnFunctionTagChoose(int index) {
    PATCHABLE(UI_BagWnd::OnFunctionTagChoose, index);
    if (index <= TabIndex(ItemBagFilter_Function::Min) || index >= TabIndex(ItemBagFilter_Function::Max)) return;
    currFunctionFilter = static_cast<ItemBagFilter_Function>(index);
    ShowCurrTagItems(true);
}

void UI_BagWnd::OnGiftTagChoose() {
    PATCHABLE(UI_BagWnd::OnGiftTagChoose);
    ShowCurrTagItems(true);
}

void UI_BagWnd::OnLatelyTagChoose() {
    PATCHABLE(UI_BagWnd::OnLatelyTagChoose);
    ShowCurrTagItems(true);
}

void UI_BagWnd::OnExpireTagChoose() {
    PATCHABLE(UI_BagWnd::OnExpireTagChoose);
    ShowCurrTagItems(true);
}

// Rebuilds currTagItems from the bag for the current tab, sorts it and redraws. Call it after
// anything that changes the bag, the filters or the shown outfit. Because it starts from the bag
// again, it also replaces the results of a name search. With isResetPanel the list is shown anew
// through ShowItems; otherwise RefreshItems updates it.
void UI_BagWnd::ShowCurrTagItems(bool isResetPanel) {
    PATCHABLE(UI_BagWnd::ShowCurrTagItems, isResetPanel);
    const Client::ClientItem& bag = Clients().CItem();
    Client::ItemDataList items;
    switch (currMainFilter) {
        case ItemBagFilter_Main::Cloth: bag.GetFilteredBagOfFashion(items, currFashionFilter); break;
        case ItemBagFilter_Main::Jewelry: bag.GetFilteredBagOfJewelry(items, currJewelryFilter); break;
        case ItemBagFilter_Main::Item: bag.GetFilteredBagOfFunction(items, currFunctionFilter); break;
        case ItemBagFilter_Main::Gift: bag.GetFilteredBagGift(items); break;
        case ItemBagFilter_Main::LatelyGet: bag.GetFilteredBagLately(items); break;
        case ItemBagFilter_Main::Expire: bag.GetFilteredBagExpire(items); break;
        // A filter with no case leaves the items empty, so the tab shows an empty list rather than
        // the previous tab's items.
        default: break;
    }
    // The shown outfit is part of the sort, so switching outfits has to come back through here
    // even though the items are the same.
    bag.SortItemsByType(items, curr1ndSort, curr2ndSort, curSelectGroupID);
    currTagItems.assign(items.begin(), items.end());
    const bool hasTwoTags = IsHaveTwoTag();
    // Exactly one of the two roots is active, chosen by the same test as CurrentList, so the list
    // drawn below is the visible one.
    tagRoot->SetActive(hasTwoTags);
    otherRoot->SetActive(!hasTwoTags);
    fashionTagManager->GetNode().SetActive(currMainFilter == ItemBagFilter_Main::Cloth);
    jewelryTwoTag->GetNode().SetActive(currMainFilter == ItemBagFilter_Main::Jewelry);
    UIWrapContentHelper& list = CurrentList();
    // The rows may still be loading. currTagItems is ready by now, and OnRowsLoaded draws it when
    // they arrive.
    if (!list.WasInitPrefab()) return;
    if (isResetPanel)
        list.ShowItems(currTagItems.size());
    else
        list.RefreshItems(currTagItems.size());
}

UIWrapContentHelper& UI_BagWnd::CurrentList() const {
    PATCHABLE(UI_BagWnd::CurrentList);
    return IsHaveTwoTag() ? *wrapContentHelpTag : *wrapContentHelp;
}

// Fills one recycled row with the items from first to last of currTagItems. wrapIndex names the
// physical row, not a position in the bag. The negative test comes before the cast, since -1 as a
// size_t would be a huge number.
void UI_BagWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_BagWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= listBagRow.size()) return;
    listBagRow[wrapIndex]->InitData(first, last, currTagItems, *this);
}

// Does the same for the list with sub-tabs, whose rows are kept in a vector of their own.
void UI_BagWnd::OnInitializeTagItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_BagWnd::OnInitializeTagItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= listTagBagRow.size()) return;
    listTagBagRow[wrapIndex]->InitData(first, last, currTagItems, *this);
}

void UI_BagWnd::WriteSortLabel() {
    PATCHABLE(UI_BagWnd::WriteSortLabel);
    labCurrSort->SetText(Utility::Text::Format("{0}  {1}", Utility::LocalizationText::GetBagSortText(curr1ndSort),
                                               Utility::LocalizationText::GetBagSortText(curr2ndSort)));
}

void UI_BagWnd::OnSortClick() {
    PATCHABLE(UI_BagWnd::OnSortClick);
    sortCtrl->Show(static_cast<uint8_t>(curr1ndSort), static_cast<uint8_t>(curr2ndSort));
}

// Receives a pick from the sort control: isLeft says whether it changes what to sort by or the
// direction. The control closes in every case. Picking the current value, or one past the last
// known value, changes nothing.
void UI_BagWnd::SortCallBack(bool isLeft, uint8_t index) {
    PATCHABLE(UI_BagWnd::SortCallBack, isLeft, index);
    sortCtrl->Hide();
    if (isLeft) {
        if (index == static_cast<uint8_t>(curr1ndSort) ||
            index > static_cast<uint8_t>(eBagItem1ndSortType::QualitySort))
            return;
        curr1ndSort = static_cast<eBagItem1ndSortType>(index);
    } else {
        if (index == static_cast<uint8_t>(curr2ndSort) || index > static_cast<uint8_t>(eBagItem2ndSortType::HighToLow))
            return;
        curr2ndSort = static_cast<eBagItem2ndSortType>(index);
    }
    WriteSortLabel();
    // Sorts what is on display instead of fetching the tab again, so the results of a name search
    // stay on screen in their new order.
    Client::ItemDataList items(currTagItems.begin(), currTagItems.end());
    Clients().CItem().SortItemsByType(items, curr1ndSort, curr2ndSort, curSelectGroupID);
    currTagItems.assign(items.begin(), items.end());
    UIWrapContentHelper& list = CurrentList();
    if (list.WasInitPrefab()) list.RefreshItems(currTagItems.size());
}

void UI_BagWnd::OnFindSubmit() {
    PATCHABLE(UI_BagWnd::OnFindSubmit);
    inputFindName->SetText(StripMarkup(inputFindName->Text()));
}

void UI_BagWnd::OnFindClick() {
    PATCHABLE(UI_BagWnd::OnFindClick);
    // What was typed but not submitted is cleaned the same way.
    const std::string text = StripMarkup(inputFindName->Text());
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("输入为空"));
    Client::ItemDataList found;
    Clients().CItem().FindBagItemsByName(found, text);
    // An empty result leaves the current list untouched; so does an empty search text.
    if (found.empty()) return UIMessageMgr::ShowMessageTips(Localize("没有搜索到物品"));
    // The results come from a search of the bag by name and are shown in the current tab's list,
    // while currMainFilter stays as it was. Choosing a tab or any refresh through ShowCurrTagItems
    // brings the tab's own items back.
    currTagItems.assign(found.begin(), found.end());
    UIWrapContentHelper& list = CurrentList();
    if (list.WasInitPrefab()) list.ShowItems(currTagItems.size());
}

// Handles a click in two independent steps: it moves or clears the selection mark, then either
// opens the item's window or tries the piece on. Clicking the selected item again clears the mark
// and still carries on to the second step.
void UI_BagWnd::OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) {
    PATCHABLE(UI_BagWnd::OnCellClick, itemInfo, type, clickObj);
    const Handle<UI_Cell_BagItem> cell = clickObj.GetComponent<UI_Cell_BagItem>();
    // An empty cell has no data, and clicking it does nothing.
    if (!cell || !cell->Data()) return;
    const ItemDataPtr item = cell->Data();
    if (item->SingleID() == SelectedSingleID) {
        SelectedSingleID = 0;
        if (selectedItem) selectedItem->RefreshCellItemStyle(false);
        selectedItem = nullptr;
    } else {
        // The old cell loses its mark before the new one is remembered, since selectedItem is the
        // sole reference to it here.
        if (selectedItem) selectedItem->RefreshCellItemStyle(false);
        SelectedSingleID = item->SingleID();
        selectedItem = cell;
        cell->RefreshCellItemStyle(true);
    }
    // What cannot be tried on is shown in its own window.
    if (!item->IsEquip()) return UI_ItemInfoWnd::CreateWnd(*item);
    const TryOnResult result = fittingClothLogic->TryOnCloth(item);
    // The fitting did not change, so neither the preview nor the rows need touching.
    if (result == TryOnResult::Unchanged) return;
    // There is no preview until LoadModel has received one. The fitting has changed all the same,
    // so the rows are updated below in either case.
    if (mSelfCharacter) {
        if (result == TryOnResult::TakenOff)
            mSelfCharacter->PutOffOneCostumes(item->ItemID());
        else
            mSelfCharacter->PutOnOneCostumes(item->ItemID(), true);
    }
    UpdateAllCellIsTryOn();
}

// Refreshes the rows of the visible list. The rows of the other list are filled afresh by InitData
// when one of its tabs is chosen.
void UI_BagWnd::UpdateAllCellIsTryOn() {
    PATCHABLE(UI_BagWnd::UpdateAllCellIsTryOn);
    for (const Handle<UI_Cell_BagRow>& row : IsHaveTwoTag() ? listTagBagRow : listBagRow) {
        if (row) row->RefreshClothEquipedType(*this);
    }
}

// Shows item details while a cell is held. A release, a press no longer held, a missing object or
// a cell without an item all end in hiding the panel, so it cannot linger with old details.
void UI_BagWnd::OnCellPress(Handle<Node> pressObj, bool isPressed) {
    PATCHABLE(UI_BagWnd::OnCellPress, pressObj, isPressed);
    if (!isPressed || !UI_PressItemInfoCtrl::IsPressed()) return itemInfoCtrl->Hide();
    const Handle<UI_ItemPressedCtrl> pressed = pressObj ? pressObj->GetComponent<UI_ItemPressedCtrl>() : nullptr;
    const std::optional<ItemInfo> info = pressed ? pressed->PressedItemInfo() : std::nullopt;
    if (!info) return itemInfoCtrl->Hide();
    // pressed cannot be null here, because info has a value only when it was found.
    itemInfoCtrl->Show(*info, pressed->GoodType());
}

void UI_BagWnd::OnCellUseClick(UI_Cell_BagItem& cell) {
    PATCHABLE(UI_BagWnd::OnCellUseClick, cell);
    if (!cell.Data() || !cell.PressedItemInfo()) return;
    // Kept in the member because the window chosen below receives this item and may outlast the
    // click.
    CurrUseItemData = cell.Data();
    // ClientItem decides how an item is used, and this switch just routes the answer: to one of
    // the use windows, to a tip when a dance club is required, or to the feature named in the
    // item's link. Other ways of use do nothing.
    switch (Clients().CItem().UseWayOf(*CurrUseItemData)) {
        case Client::ItemUseWay::CommonGift: return UI_UseCommonGiftWnd::CreateWnd(CurrUseItemData);
        case Client::ItemUseWay::RandomGift: return UI_UseRandomGiftWnd::CreateWnd(CurrUseItemData);
        case Client::ItemUseWay::SelectableGift: return UI_UseSelectableGiftWnd::CreateWnd(CurrUseItemData);
        case Client::ItemUseWay::UseWindow: return UI_UseCommTipsWnd::CreateWnd(CurrUseItemData);
        case Client::ItemUseWay::NeedsDanceClub:
            return UIMessageMgr::ShowMessageTips(Localize("您还没有加入舞团,不能使用该道具!"));
        case Client::ItemUseWay::Link:
            return AppInterface::FunctionOpen->OpenFunction(CurrUseItemData->ConfigData()->f_Link);
        default: return;
    }
}

// First step of salvaging one stack. The window opened here calls OnOkResolveItem on confirmation,
// which sends the request; the list changes when OnItemDecomposeRes gets the reply.
void UI_BagWnd::OnCellResolveClick(UI_Cell_BagItem& cell) {
    PATCHABLE(UI_BagWnd::OnCellResolveClick, cell);
    const ItemDataPtr item = cell.Data();
    if (!item) return;
    if (!item->CanResolve()) return UIMessageMgr::ShowMessageTips(Localize("此物品不可分解"));
    ItemResolveData data{.itemData = item,
                         .resolveReward = item->ResolveReward(),
                         .OnOkClickCallBack = Bind(this, &UI_BagWnd::OnOkResolveItem),
                         .resolveType = EResolveClickType::BagItem};
    UI_ItemResolveWnd::CreateWnd(data);
}

// The ID and count come from the salvage window, so the amount is what was confirmed there and not
// read from the cell.
void UI_BagWnd::OnOkResolveItem(EResolveClickType type, int64_t singleID, uint32_t count) {
    PATCHABLE(UI_BagWnd::OnOkResolveItem, type, singleID, count);
    Clients().CItem().SendStackDecompose(singleID, count);
}

void UI_BagWnd::OnItemDecomposeRes(const ItemDecomposeResEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnItemDecomposeRes, event);
    if (event.MsgCode != 0) return;
    // A salvage from elsewhere, such as the quick window, has its own way of showing what it gave.
    if (event.StackYield.empty()) return ShowCurrTagItems(true);
    // The yield was given for this stack, so it is shown as a reward, and the list is refreshed
    // without resetting the panel.
    UI_ItemRewardWnd::CreateWnd(event.StackYield);
    ShowCurrTagItems(false);
}

void UI_BagWnd::OnUseItemRes(const UseItemResEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnUseItemRes, event);
    ShowCurrTagItems(false);
    const Client::UsedItemNotice notice = Clients().CItem().NoticeOfUse(event.ItemId, event.UseItemCount);
    // The tip and the reward are tested separately, so one use can show both, either or neither.
    if (!notice.tip.empty()) UIMessageMgr::ShowMessageTips(notice.tip);
    if (notice.rewardKind != EGoodItemType::None)
        UI_ItemRewardWnd::CreateWnd(UI_ItemRewardWnd::ItemLists{{notice.rewardKind, {notice.reward}}});
}

// Switches the shown outfit, asking first if the current one has unsaved changes. Both answers
// switch; OK saves beforehand.
void UI_BagWnd::OnCellClothGroupClick(UI_Cell_ClothGroup& cell) {
    PATCHABLE(UI_BagWnd::OnCellClothGroupClick, cell);
    if (cell.GroupID() == curSelectGroupID) return;
    const Client::ClientClothGroupsData group = cell.ClothGroupData();
    // The outfit opens at exactly the level it names: for a requirement of 3, level 2 gets the tip
    // and level 3 goes on.
    if (VipView::Level() < group.openVipLevel) {
        return UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("此搭配VIP{0}解锁", group.openVipLevel));
    }
    // Copied because the answer to the message box comes later, and the callbacks must not depend
    // on the cell by then.
    const uint8_t groupID = cell.GroupID();
    if (!fittingClothLogic->IsChangeByEquiped()) return ChooseClothGroup(false, groupID);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否保存当前搭配？"),
                                         Bind(this, [this, groupID] { ChooseClothGroup(true, groupID); }),
                                         Bind(this, [this, groupID] { ChooseClothGroup(false, groupID); }));
}

// Saves if asked, then moves the window to another outfit. The outfit in force is not changed
// here; that is settled by CheckQiut on leaving.
void UI_BagWnd::ChooseClothGroup(bool isSave, uint8_t groupID) {
    PATCHABLE(UI_BagWnd::ChooseClothGroup, isSave, groupID);
    if (isSave) {
        // An expired piece refuses the save and the switch together, so the player stays on the
        // outfit and loses none of the fitting.
        if (fittingClothLogic->IsHaveOverdue())
            return UIMessageMgr::ShowMessageTips(Localize("您试穿了过期物品，保存失败！"));
        // Has to come before the lines below: SaveShownOutfit sends the fitting under
        // curSelectGroupID, and both are about to be replaced by those of the new outfit.
        SaveShownOutfit(false);
    }
    curSelectGroupID = groupID;
    clothGroupsCtrl->UpdateSelectState(groupID);
    if (mSelfCharacter) mSelfCharacter->ChangeAllCostumes(Clients().CClothGroups().GetCurrentEquipedClothByID(groupID));
    // Restarts the fitting from the new outfit, so IsChangeByEquiped from now on compares against
    // it. The list and the rows are refreshed after this because they show the fitting.
    fittingClothLogic->InitData(groupID);
    ShowCurrTagItems(false);
    UpdateAllCellIsTryOn();
    if (mSelfCharacter) mSelfCharacter->CheckCameraFOVValue(true);
}

// Decides whether leaving needs a question. Changed pieces ask about saving; an unchanged outfit
// that is not the one in force asks about using it; otherwise the window leaves at once. With
// outfit 1 in force and an untouched outfit 2 on screen, the second question appears. Cancel
// leaves without sending anything.
void UI_BagWnd::CheckQiut(QiutType qiutType) {
    PATCHABLE(UI_BagWnd::CheckQiut, qiutType);
    // Remembered because after OK the exit waits for the server: OnUpdateClothGroupRes carries it
    // out once the save has succeeded.
    currQiutType = qiutType;
    const auto cancel = Bind(this, [this, qiutType] { JumpFun(qiutType); });
    if (fittingClothLogic->IsChangeByEquiped()) {
        return UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否保存形象?"), Bind(this, [this] { SendSave(true); }),
                                                    cancel);
    }
    if (curSelectGroupID == Clients().CClothGroups().CurGroupID()) return JumpFun(qiutType);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否使用当前搭配?"), Bind(this, [this] { SendSave(true); }), cancel);
}

void UI_BagWnd::SendSave(bool isSelect) {
    PATCHABLE(UI_BagWnd::SendSave, isSelect);
    // The same refusal as the other ways of saving: an expired piece would empty its part.
    if (fittingClothLogic->IsHaveOverdue()) {
        // The pending exit is dropped with the refusal, so the window stays open and a later save
        // does not leave by surprise.
        currQiutType = QiutType::None;
        return UIMessageMgr::ShowMessageTips(Localize("您试穿了过期物品，保存失败！"));
    }
    SaveShownOutfit(isSelect);
}

// Sends the fitting under the ID of the outfit shown at this moment, so callers that switch
// outfits must call it first. isSelect is true when leaving and false when merely switching.
void UI_BagWnd::SaveShownOutfit(bool isSelect) {
    PATCHABLE(UI_BagWnd::SaveShownOutfit, isSelect);
    Clients().CClothGroups().UpdateClothGroup(fittingClothLogic->GetConvertClothGroupInfo(), curSelectGroupID,
                                              isSelect);
}

void UI_BagWnd::JumpFun(QiutType qiutType) {
    PATCHABLE(UI_BagWnd::JumpFun, qiutType);
    // Carried out once: a later save must not close the bag or open the mall.
    currQiutType = QiutType::None;
    switch (qiutType) {
        case QiutType::OpenMall:
            return UIManager::ShowUISync(UIFlag::ui_mall, FlagOf<UI_BagWnd>(), false, {}, FlagOf<UI_BagWnd>());
        case QiutType::Close: return GoBack();
        default: return;
    }
}

void UI_BagWnd::GoBack() {
    PATCHABLE(UI_BagWnd::GoBack);
    // A bag opened from the task window goes back to it by showing that window and hiding this
    // one; from elsewhere it simply closes.
    if (PreUIID() == UIFlag::ui_task)
        return UIManager::ShowUISync(UIFlag::ui_task, UIFlag::ui_bag, true, {}, UIFlag::ui_bag);
    Close();
}

// Folds or unfolds the item panel by playing the same two tweens backward or forward. Folding
// clears the marks on the main tabs but leaves currMainFilter alone, and choosing a tab while
// folded opens the panel again through ChooseMainTag.
void UI_BagWnd::OnShrinkClick() {
    PATCHABLE(UI_BagWnd::OnShrinkClick);
    if (isShowItem) {
        clothGroupsCtrl->SetClothGroupState(false);
        twPosInfo->PlayReverse();
        twPosCharacter->PlayReverse();
        mainTagManager->SetAllUnSelected();
    } else {
        // The strip belongs to the expanded panel, however it was expanded.
        clothGroupsCtrl->SetClothGroupState(true);
        twPosCharacter->PlayForward();
        twPosInfo->PlayForward();
    }
    // Flipped at once, without the wait that ChooseMainTag makes.
    isShowItem = !isShowItem;
}

void UI_BagWnd::OnFaceClick() {
    PATCHABLE(UI_BagWnd::OnFaceClick);
    if (!AppInterface::FunctionOpen->IsFuncOpen("ETask_Complete_EditFace", true)) return;
    // The face window is given the outfit on screen, which need not be the one in force.
    UI_PinchFaceWnd::CreateWnd(curSelectGroupID);
}

void UI_BagWnd::OnResolveClick() {
    PATCHABLE(UI_BagWnd::OnResolveClick);
    UI_QuickResolveWnd::CreateWnd();
}

void UI_BagWnd::OnExchangeMallClick() {
    PATCHABLE(UI_BagWnd::OnExchangeMallClick);
    exchangeCtrl->GetComponent<ExchangeMallCtrl>()->Show();
}

// Handles both replies to this window's saves and changes the server made unasked; IsSave tells
// them apart. A successful save refreshes the fitting where needed and the list, then carries out
// any pending exit.
void UI_BagWnd::OnUpdateClothGroupRes(const UpdateClothGroupResEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnUpdateClothGroupRes, event);
    if (!event.IsSave) {
        // The server changed an outfit by itself, as when a piece ran out: the fitting of that outfit starts again
        // unless the player is trying things on, and the list shows what is left.
        if (event.IsSucceed && event.ClothGroupID == curSelectGroupID && !fittingClothLogic->IsChangeByEquiped())
            fittingClothLogic->InitData(curSelectGroupID);
        return ShowCurrTagItems(false);
    }
    if (!event.IsSucceed) {
        // A failed save leaves the window open, and nothing pending for a later one.
        currQiutType = QiutType::None;
        return;
    }
    UIMessageMgr::ShowMessageTips(Localize("形象保存成功！"));
    // The fitting stays on the outfit shown, which may no longer be the one just saved.
    if (event.IsCurrent || event.ClothGroupID == curSelectGroupID) fittingClothLogic->InitData(curSelectGroupID);
    ShowCurrTagItems(false);
    // Comes last because it may close the bag or open the mall.
    JumpFun(currQiutType);
}

// Selecting an outfit does not touch its pieces, so neither fitting nor list is refreshed; a
// pending exit is carried out or, on failure, dropped.
void UI_BagWnd::OnSelectClothGroupRes(const SelectClothGroupResEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnSelectClothGroupRes, event);
    if (!event.IsSucceed) {
        currQiutType = QiutType::None;
        return;
    }
    UIMessageMgr::ShowMessageTips(Localize("设置成功!"));
    JumpFun(currQiutType);
}

// Brings the preview up to date with a new face. Events for other players in the room are ignored,
// as is one that arrives before the preview exists.
void UI_BagWnd::OnSyncRoomFaceInfo(const SyncRoomFaceInfoEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnSyncRoomFaceInfo, event);
    const auto role = Clients().CPlayer().RoleInfo();
    if (!role || event.RoleID != role->RoleID || !mSelfCharacter) return;
    std::vector<uint32_t> faceItems;
    // The role data lists repaint IDs of all worn pieces. Each is turned into its item ID, and
    // just the face items are kept, so clothes being tried on are not replaced by the equipped
    // ones.
    for (const uint16_t piece : role->RoleClothData) {
        const uint32_t itemID = Config_t_character_repaint::Instance()->GetItemIdById(piece);
        if (Config_t_item::Instance()->IsFace(itemID)) faceItems.push_back(itemID);
    }
    mSelfCharacter->PutOnAllCostumes(faceItems);
    const Handle<Player> model = mSelfCharacter->Model();
    if (!model) return;
    model->SetDefaultCloths(role->RoleClothData);
    // Facial groups count from 1 while the data starts at 0, so RoleFaceData[0] goes to group 1
    // and RoleFaceData[4] to group 5.
    for (size_t i = 0; i < role->RoleFaceData.size(); ++i)
        model->SetFacialValue(static_cast<FacialGroupType>(i + 1), role->RoleFaceData[i]);
}

void UI_BagWnd::OnChangeRoleNameRes(const ChangeRoleNameResEventArgs& event) {
    PATCHABLE(UI_BagWnd::OnChangeRoleNameRes, event);
    ShowCurrTagItems(false);
}

// Releases what the showing loaded and puts tabs and selection back to their starting values. The
// built rows, the sort settings and isShowItem are kept, so the next showing reuses the rows.
void UI_BagWnd::OnHideWnd() {
    PATCHABLE(UI_BagWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    isOpen = false;
    // Both routines stop before the preview goes: LoadModel waits for mSelfCharacter to be set,
    // and clearing it under a running routine could leave that routine waiting.
    m_loadModel.Stop();
    m_chooseTag.Stop();
    DestroyModel();
    fittingClothLogic->CleanData();
    // Both lists are blanked, not just the visible one, since either may have been filled during
    // this showing.
    for (const auto* rows : {&listBagRow, &listTagBagRow}) {
        for (const Handle<UI_Cell_BagRow>& row : *rows) {
            if (row) row->HideAllItem();
        }
    }
    txBg->Clear();
    asset.reset();
    tagAsset.reset();
    selectedItem = nullptr;
    SelectedSingleID = kNoSelection;
    clothGroupsCtrl->Clear();
    currMainFilter = ItemBagFilter_Main::Cloth;
    currFashionFilter = ItemBagFilter_Fashion::All;
    currJewelryFilter = ItemBagFilter_Jewelry::All;
    currFunctionFilter = ItemBagFilter_Function::All;
    exchangeCtrl->SetActive(false);
    sortCtrl->Hide();
    itemInfoCtrl->Hide();
}

}  // namespace Modules::UI
