/*
 * Opening the window picks a shop, loads that shop's offers into one list and hands their number
 * to a recycling list, which calls back to fill each row as it comes into view. A row deals
 * consecutive offers to its cells, and a cell keeps what it needs to price, exchange and mark its
 * offer. A click on a cell goes back to the window, which changes the shared fitting state first
 * and then the model and the marks in the visible cells. An exchange runs from the cell through a
 * confirmation to the server, and the answer comes back to the window as an event. The fitting
 * state must be set up before rows are filled, because filling a cell reads it.
 */
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ui/ItemCellMarks.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_ConsumTipsWnd.h"
#include "features/hud/HUDCurrencyBar.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "features/luckyclub/ui/PreviewModel.h"
#include "platform/Preferences.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;
using enum EExchangeShopType;

REFLECT(UI_ExchangeShopItem);
REFLECT(UI_ExchangeShopRow);
WINDOW(UI_ExchangeShopWnd, ui_exchange_shop);

namespace {

/// The outfit the player wears, which the fitting starts from.
constexpr uint8_t kWornClothGroup = 255;
// The pet shop's tips show while the number stored under this key is 0; OnCloseClick stores 1.
constexpr const char* kPetShopTipsKey = "OpenPetShopTips";

// The currencies for the bar at the top, in the order given to it. A type without a case gives an
// empty list, which OnShow takes as a sign to leave the bar as it is.
std::vector<eConsumeItemType> CurrenciesOf(EExchangeShopType type) {
    using enum eConsumeItemType;
    switch (type) {
        case EExchangeShopType_Roulette: return {Gold, StarLuckyStone, LuckyStone};
        case EExchangeShopType_Decompose: return {Gold, Pt, Resolve};
        case EExchangeShopType_Pet: return {Gold, Gem, PetClips};
        case EExchangeShopType_Magainze: return {Gold, Gem, Magazine};
        default: return {};
    }
}

}  // namespace

// ---- A cell

void UI_ExchangeShopItem::OnCreate() {
    // objCell is set before the base's OnCreate runs, so the base already finds it. OnCellClick in
    // the window also leans on this choice: it looks for the cell component on the clicked node
    // itself.
    PATCHABLE(UI_ExchangeShopItem::OnCreate);
    // The whole cell takes the taps and presses.
    objCell = GetNode();
    UI_ItemPressedCtrl::OnCreate();
}

// This override and those down to OnUpdate pass straight on to the base and add only their
// PATCHABLE entry, so the press and drag behaviour has to be looked up in UI_ItemPressedCtrl.
void UI_ExchangeShopItem::Init(IHandler* handler, const ClientItemData& data) {
    PATCHABLE(UI_ExchangeShopItem::Init, handler, data);
    UI_ItemPressedCtrl::Init(handler, data);
}

void UI_ExchangeShopItem::OnPressObj(Node& obj, bool state) {
    PATCHABLE(UI_ExchangeShopItem::OnPressObj, obj, state);
    UI_ItemPressedCtrl::OnPressObj(obj, state);
}

void UI_ExchangeShopItem::OnCellClick(Node& obj) {
    PATCHABLE(UI_ExchangeShopItem::OnCellClick, obj);
    UI_ItemPressedCtrl::OnCellClick(obj);
}

void UI_ExchangeShopItem::OnCellDragStart(Node& obj) {
    PATCHABLE(UI_ExchangeShopItem::OnCellDragStart, obj);
    UI_ItemPressedCtrl::OnCellDragStart(obj);
}

void UI_ExchangeShopItem::OnCellDragEnd(Node& obj) {
    PATCHABLE(UI_ExchangeShopItem::OnCellDragEnd, obj);
    UI_ItemPressedCtrl::OnCellDragEnd(obj);
}

void UI_ExchangeShopItem::OnUpdate() {
    PATCHABLE(UI_ExchangeShopItem::OnUpdate);
    UI_ItemPressedCtrl::OnUpdate();
}

// Fills a recycled cell with one offer. The order matters: itemData has to exist before the button
// state and quality are worked out, and the node has to be active before the equip mark is
// checked, since CheckClothEquiped skips inactive cells. An offer whose item can't be parsed or
// found ends hidden instead.
void UI_ExchangeShopItem::ShowUI(const Item_t_exchange_shop& row, UI_ExchangeShopWnd& wnd) {
    PATCHABLE(UI_ExchangeShopItem::ShowUI, row, wnd);
    // At the first fill rather than at creation: a row copied from its template would otherwise keep the template's
    // hooks.
    if (!std::exchange(isHooked, true))
        WhenClicked(btnExchange->GetNode(), Bind(this, &UI_ExchangeShopItem::OnExchangeClick));
    // Kept for OnExchangeConfirmed, which runs long after this call and needs the window's shop
    // type.
    _wnd = wnd;
    GetNode().SetName(std::to_string(row.f_Id));
    exchangeID = row.f_Id;
    // Cleared before the checks below, so the icon of the cell's former offer is gone on either
    // way out.
    txCtrl->Clear();
    const std::optional<ItemInfo> item = Utility::ConvertExcel::ParseReward(row.f_ItemId);
    const auto itemRow = item ? Config_t_item::Instance()->GetConfig(item->m_nItemID) : nullptr;
    if (!itemRow) {
        // The cell would otherwise offer the last row's item under this row's id.
        Log::Error("UI_ExchangeShopItem, the offer {} gives no item of the item table", row.f_Id);
        return HideUI();
    }
    // Built from the parsed offer rather than taken from the bag, so it carries the count and time
    // on offer, not those of an item the player owns.
    itemData = ClientItemData::CreateItem(item->m_nItemID, item->m_nCount, item->m_nMatune);
    RestExchangeBtnState();
    ShowItemName(*labName, itemRow->f_Name(), itemRow->f_LabelType == 2);
    labCount->SetText(Utility::Text::Format("x{0}", item->m_nCount));
    txCtrl->Show(itemRow->f_IconName, UIDefined::Str_ItemIconFolderName);
    ShowItemQuality(itemData->ItemQuality());

    // The price has the same form as a reward: item, count and time. Without a parsed price
    // consume stays empty, and OnExchangeClick then does nothing.
    consume = Utility::ConvertExcel::ParseReward(row.f_Price);
    if (consume) {
        labPrice->SetText(std::to_string(consume->m_nCount));
        spriteCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(consume->m_nItemID));
        // The time of the price, not of the item, as the tables fill it. A consumable offered for ever, such as a
        // box, says nothing of days: "for ever" beside its price would seem to speak of the currency.
        const bool saysDays = !itemData->IsExpandable() || consume->m_nMatune > 0;
        labDays->SetText(saysDays ? Utility::Text::Format(
                                        "[00FFEA]{0}", Utility::LocalizationText::GetMatureDaysStr(consume->m_nMatune))
                                  : std::string());
    }
    // A recycled cell may come here hidden by HideUI, so it's switched on again before the equip
    // check.
    GetNode().SetActive(true);
    // The window serves as the IHandler, so the base's clicks and presses end in its OnCellClick
    // and OnCellPress.
    Init(&wnd, *itemData);
    CheckClothEquiped(wnd);
}

// Null while the cell is hidden; callers check it before use.
ItemDataPtr UI_ExchangeShopItem::ItemData() const {
    SCRIPT_CALLABLE(UI_ExchangeShopItem::ItemData);
    return itemData;
}

// 0 while the cell is hidden, which OnExchangeConfirmed refuses as a row id.
uint16_t UI_ExchangeShopItem::ExchangeID() const {
    SCRIPT_CALLABLE(UI_ExchangeShopItem::ExchangeID);
    return exchangeID;
}

// Besides hiding the node, this empties the cell's state. With no itemData and no consume, the
// click handler and both refresh methods return early, so a hidden cell can't act on the offer it
// showed before.
void UI_ExchangeShopItem::HideUI() {
    PATCHABLE(UI_ExchangeShopItem::HideUI);
    GetNode().SetActive(false);
    consume.reset();
    exchangeID = 0;
    itemData.reset();
    txCtrl->Clear();
}

// Works out afresh whether the offer can be taken, on filling and again after each successful
// exchange. For example, a head frame owned 0 times gives a white button, and once the count is 1
// the button turns black and its label says it is owned. isCanExchange also guards the click
// itself, as the colour alone blocks nothing.
void UI_ExchangeShopItem::RestExchangeBtnState() {
    PATCHABLE(UI_ExchangeShopItem::RestExchangeBtnState);
    if (!itemData) return;
    const uint32_t itemId = itemData->ItemID();
    // A head frame is had once; anything else can be had again.
    isCanExchange =
        !Config_t_head_frame::Instance()->GetConfig(itemId) || Clients().CItem().GetItemAllCount(itemId) == 0;
    btnExchange->SetColor(isCanExchange ? Color::kWhite : Color::kBlack);
    labExchange->SetText(Localize(isCanExchange ? "兑换" : "已拥有"));
}

// Shows the frame and glow for a quality. S gets its own frame and the glow, any other quality
// except none gets the A frame without the glow, and none hides both. A cell without an effectCtrl
// leaves everything here untouched.
void UI_ExchangeShopItem::ShowItemQuality(EItemQuality quality) {
    PATCHABLE(UI_ExchangeShopItem::ShowItemQuality, quality);
    if (!effectCtrl) return;
    const bool hasQuality = quality != EItemQuality::Quality_None;
    itemQuality->GetNode().SetActive(hasQuality);
    effectCtrl->GetNode().SetActive(hasQuality && quality == EItemQuality::Quality_S);
    if (!hasQuality) return;
    itemQuality->SetSpriteName(quality == EItemQuality::Quality_S ? "quality_big_s" : "quality_big_a");
    // Created once per cell, at the first item with a quality, and kept through later fills. For
    // an item below S it's still created, but its node was switched off above, so it doesn't show.
    if (!effectObj) effectObj = effectCtrl->Show("Item_border_D", EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
}

// The mark follows the window's fitting rather than what the player really wears, so it must be
// called again after every change to the fitting.
void UI_ExchangeShopItem::CheckClothEquiped(const UI_ExchangeShopWnd& wnd) {
    PATCHABLE(UI_ExchangeShopItem::CheckClothEquiped, wnd);
    if (!itemData || !GetNode().IsActiveSelf()) return;
    spriteEquip->SetActive(wnd.IsTryOnByItem(itemData));
}

// Checks the offer and the player's stock, then asks for confirmation; nothing is sent from here.
// With a price of 10, holding 9 gives the message about lacking material, while holding exactly 10
// opens the confirmation.
void UI_ExchangeShopItem::OnExchangeClick() {
    PATCHABLE(UI_ExchangeShopItem::OnExchangeClick);
    if (!isCanExchange || !consume || !itemData) return;
    if (Clients().CItem().GetItemAllCount(consume->m_nItemID) < consume->m_nCount)
        return UIMessageMgr::ShowMessageTips(Localize("材料不足！"));
    // Looked up in the table by id for the confirmation's reward list. If the table gives none,
    // the list stays empty and the question is still asked.
    const std::optional<ItemInfo> reward = Config_t_exchange_shop::Instance()->GetItemInfoById(exchangeID);
    ConsumTipsParam param;
    param.getTips = Localize("兑换可获得");
    if (reward) param.rewardList = {*reward};
    param.rewardType = ERewardType::Item;
    param.consumTips = Localize("[A7D9FF]确定消耗[-] ####[FFFFFF]{0}[-][A7D9FF] 进行兑换吗?[-]");
    param.consumItem = ItemInfo{consume->m_nItemID, consume->m_nCount, 0};
    // The confirmation is for the row that was clicked, whatever the cell shows by the time it is given.
    const uint16_t rowId = exchangeID;
    param.okCallBack = Bind(this, [this, rowId] { OnExchangeConfirmed(rowId); });
    UI_ConsumTipsWnd::CreateWnd(std::move(param));
}

// Sends the request and changes nothing in the cell; the button is brought up to date by the
// window when the answer arrives in OnExchangeShopRes. The window handle is tested because the
// confirmation can outlast the window.
void UI_ExchangeShopItem::OnExchangeConfirmed(uint16_t rowId) {
    PATCHABLE(UI_ExchangeShopItem::OnExchangeConfirmed, rowId);
    if (!_wnd || !isCanExchange || rowId == 0) return;
    Clients().CLClub().SendExchangeShop(_wnd->CurrExchangeType(), rowId);
}

// The effect belongs to effectCtrl, so it's cleared through it, and the handle is dropped
// afterwards.
void UI_ExchangeShopItem::OnDestroy() {
    PATCHABLE(UI_ExchangeShopItem::OnDestroy);
    if (effectCtrl) effectCtrl->Clear();
    effectObj = nullptr;
}

// ---- A row

void UI_ExchangeShopRow::InitData(int first, int last, const RowList<Item_t_exchange_shop>& rows,
                                  UI_ExchangeShopWnd& wnd) {
    PATCHABLE(UI_ExchangeShopRow::InitData, first, last, rows, wnd);
    // A negative first marks a row without offers. It's clamped to 0 here only so that the
    // conversion to size_t doesn't wrap to a huge index; the test in the loop still hides every
    // cell.
    size_t index = static_cast<size_t>(std::max(first, 0));
    for (const Handle<UI_ExchangeShopItem>& cell : arrayItems) {
        // last is inclusive. With first 3, last 5 and 5 offers, the cells take offers 3 and 4, and
        // the next is hidden because index 5 is past the end. If last is below first, the limit is
        // first, so one offer still shows.
        if (first >= 0 && index < rows.size() && static_cast<int>(index) <= std::max(last, first))
            cell->ShowUI(*rows[index], wnd);
        else
            cell->HideUI();
        // Advances for hidden cells too, so a cell's offer depends only on its place in
        // arrayItems.
        ++index;
    }
}

// Used on rows fresh from the template, which hold no offer until the list fills them.
void UI_ExchangeShopRow::HideAllItem() {
    PATCHABLE(UI_ExchangeShopRow::HideAllItem);
    for (const Handle<UI_ExchangeShopItem>& cell : arrayItems) cell->HideUI();
}

void UI_ExchangeShopRow::RefreshEquipState(const UI_ExchangeShopWnd& wnd) {
    PATCHABLE(UI_ExchangeShopRow::RefreshEquipState, wnd);
    for (const Handle<UI_ExchangeShopItem>& cell : arrayItems) {
        if (cell->GetNode().IsActiveSelf()) cell->CheckClothEquiped(wnd);
    }
}

void UI_ExchangeShopRow::RefreshExchangeBtnState() {
    PATCHABLE(UI_ExchangeShopRow::RefreshExchangeBtnState);
    // Hidden cells need no refresh, as ShowUI works out the button state again when they are next
    // filled.
    for (const Handle<UI_ExchangeShopItem>& cell : arrayItems) {
        if (cell->GetNode().IsActiveSelf()) cell->RestExchangeBtnState();
    }
}

// ---- The window

UI_ExchangeShopWnd::UI_ExchangeShopWnd()
    : mSelfCharacter(MakeOwned<PreviewModel>()), fittingClothLogic(std::make_unique<FittingClothsLogic>()) {
    PATCHABLE_CONSTRUCTOR(UI_ExchangeShopWnd);
}

UI_ExchangeShopWnd::~UI_ExchangeShopWnd() = default;

// The type travels through the UIManager and arrives in OnShow as a pointer.
void UI_ExchangeShopWnd::CreateWnd(EExchangeShopType type) {
    PATCHABLE_STATIC(UI_ExchangeShopWnd::CreateWnd, type);
    UIManager::Show<UI_ExchangeShopWnd>(type);
}

EExchangeShopType UI_ExchangeShopWnd::CurrExchangeType() const {
    SCRIPT_CALLABLE(UI_ExchangeShopWnd::CurrExchangeType);
    return currExchangeType;
}

void UI_ExchangeShopWnd::InitWndOnAwake() {
    PATCHABLE(UI_ExchangeShopWnd::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_ExchangeShopWnd::OnCloseClick));
    WhenClicked(btnRest, Bind(this, &UI_ExchangeShopWnd::OnRestClick));
    // Has to be in place before the first ShowItems, since the rows get their offers only through
    // this callback.
    wrapContentHelp->onInitItem = Bind(this, &UI_ExchangeShopWnd::OnInitializeItem);
}

void UI_ExchangeShopWnd::Listen(Listening& on) {
    PATCHABLE(UI_ExchangeShopWnd::Listen, on);
    on.Event(Bind(this, &UI_ExchangeShopWnd::OnExchangeShopRes));
}

// Runs at each opening. A null type keeps the shop and currency bar of the last opening. The
// offers and the fitting come first, because the ShowItems call below leads to cells that read
// both.
void UI_ExchangeShopWnd::OnShow(const EExchangeShopType* type) {
    PATCHABLE(UI_ExchangeShopWnd::OnShow, type);
    if (type) {
        currExchangeType = *type;
        const std::vector<eConsumeItemType> currencies = CurrenciesOf(currExchangeType);
        if (!currencies.empty()) currencyBar->Init(currencies);
    }
    listExchage = Config_t_exchange_shop::Instance()->GetExchangeItemByType(currExchangeType);
    fittingClothLogic->InitData(kWornClothGroup);
    // The row template is loaded only until the rows exist. On a first opening OnRowsLoaded shows
    // the items when the load is done; later openings show them at once with the rows already
    // made.
    if (!wrapContentHelp->WasInitPrefab()) {
        asset = std::make_unique<UITemplateAssetBundleItem>("UI_ExchangeShopRow");
        asset->Load(Bind(this, &UI_ExchangeShopWnd::OnRowsLoaded));
    } else {
        wrapContentHelp->ShowItems(listExchage.size());
    }
    mSelfCharacter->Show(*characterCtrl, *Clients().CPlayer().Looks().SelfShowModelData(true));
    isOpenTips =
        currExchangeType == EExchangeShopType_Pet && Service<Platform::Preferences>().GetInt(kPetShopTipsKey) == 0;
    petShopTips->SetActive(isOpenTips);
    // The pet shop has no button for resetting the fitting.
    btnRest->SetActive(currExchangeType != EExchangeShopType_Pet);
}

// Makes the rows once and then shows the offers. OnHideWnd drops asset, so an empty one here is
// caught by the first check.
void UI_ExchangeShopWnd::OnRowsLoaded() {
    PATCHABLE(UI_ExchangeShopWnd::OnRowsLoaded);
    if (!asset || !asset->Template) return Log::Error("UI_ExchangeShopWnd, the row template did not load");
    if (!wrapContentHelp->WasInitPrefab()) {
        for (const Handle<Node>& row : wrapContentHelp->PrepareCell(asset->Template->Root())) {
            const Handle<UI_ExchangeShopRow> cells = row->GetComponent<UI_ExchangeShopRow>();
            // Rows without the component are left out of listExchangeRow, so loops over that list
            // need no null check.
            if (!cells) continue;
            cells->HideAllItem();
            listExchangeRow.push_back(cells);
        }
    }
    wrapContentHelp->ShowItems(listExchage.size());
}

// Called by the recycling list whenever a row takes a new range of offers. The same row object
// serves many ranges in turn, so nothing should be remembered per row.
void UI_ExchangeShopWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ExchangeShopWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (const Handle<UI_ExchangeShopRow> cells = row.GetComponent<UI_ExchangeShopRow>())
        cells->InitData(first, last, listExchage, *this);
}

bool UI_ExchangeShopWnd::IsTryOnByItem(const ItemDataPtr& item) const {
    PATCHABLE(UI_ExchangeShopWnd::IsTryOnByItem, item);
    // The fitting decides when there is one: clothes the player wears but has taken off in the
    // fitting carry no mark.
    if (fittingClothLogic) return fittingClothLogic->IsTryOn(item);
    return item && item->IsEquiped();
}

// Puts clothes on or takes them off in the fitting, by what TryOnCloth answers; items that aren't
// equipment are ignored. The itemInfo parameter hides the member panel of the same name here.
void UI_ExchangeShopWnd::OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) {
    PATCHABLE(UI_ExchangeShopWnd::OnCellClick, itemInfo, type, clickObj);
    const Handle<UI_ExchangeShopItem> cell = clickObj.GetComponent<UI_ExchangeShopItem>();
    if (!cell || !cell->ItemData() || !cell->ItemData()->IsEquip()) return;
    const ItemDataPtr item = cell->ItemData();
    const TryOnResult result = fittingClothLogic->TryOnCloth(item);
    // The model may not be there, but the fitting has changed already, so the marks are refreshed
    // below either way.
    if (const Handle<UIPlayer> model = mSelfCharacter->Model()) {
        if (result == TryOnResult::PutOn) model->PutOnOneCostumes(item->ItemID(), true);
        if (result == TryOnResult::TakenOff) model->PutOffOneCostumes(item->ItemID());
    }
    RefreshEquipStates();
}

// Shows the item panel while a cell is held down. A release, a press that no longer counts or a
// node without item info all hide it, so the panel can't stay behind with the last item.
void UI_ExchangeShopWnd::OnCellPress(Handle<Node> pressObj, bool isPressed) {
    PATCHABLE(UI_ExchangeShopWnd::OnCellPress, pressObj, isPressed);
    if (!isPressed || !UI_PressItemInfoCtrl::IsPressed()) return itemInfo->Hide();
    const Handle<UI_ItemPressedCtrl> pressed = pressObj ? pressObj->GetComponent<UI_ItemPressedCtrl>() : nullptr;
    const std::optional<ItemInfo> info = pressed ? pressed->PressedItemInfo() : std::nullopt;
    if (!info) return itemInfo->Hide();
    itemInfo->Show(*info, pressed->GoodType());
}

void UI_ExchangeShopWnd::RefreshEquipStates() {
    PATCHABLE(UI_ExchangeShopWnd::RefreshEquipStates);
    for (const Handle<UI_ExchangeShopRow>& row : listExchangeRow) row->RefreshEquipState(*this);
}

// Handles the answer to SendExchangeShop. Buttons in view are worked out again because a head
// frame just received can't be taken twice. The reward is found by the event's id, not through a
// cell, since the clicked cell may show another offer by now.
void UI_ExchangeShopWnd::OnExchangeShopRes(const ExchangeShopResEventArgs& event) {
    PATCHABLE(UI_ExchangeShopWnd::OnExchangeShopRes, event);
    UIMessageMgr::ShowMessageTips(Localize("兑换成功"));
    for (const Handle<UI_ExchangeShopRow>& row : listExchangeRow) row->RefreshExchangeBtnState();
    if (const std::optional<ItemInfo> reward = Config_t_exchange_shop::Instance()->GetItemInfoById(event.ExchangeId))
        UI_ItemRewardWnd::CreateWnd(std::vector<ItemInfo>{*reward});
    // Only pet shop exchanges announce a change of pet clips, and listeners are told before this
    // method returns.
    if (currExchangeType == EExchangeShopType_Pet) Events().FireNow(this, RefreshPetClipEventArgs::Create());
}

// Only closing by this button marks the pet shop tips as seen; OnHideWnd doesn't store anything,
// so a window hidden in another way shows them again next time.
void UI_ExchangeShopWnd::OnCloseClick() {
    PATCHABLE(UI_ExchangeShopWnd::OnCloseClick);
    Close();
    if (!isOpenTips) return;
    Service<Platform::Preferences>().SetInt(kPetShopTipsKey, 1);
    isOpenTips = false;
    petShopTips->SetActive(false);
}

void UI_ExchangeShopWnd::OnRestClick() {
    PATCHABLE(UI_ExchangeShopWnd::OnRestClick);
    // The fitting goes back to its starting outfit first, because the marks are read from it. The
    // model is changed last, and the marks are right even when there is no model.
    fittingClothLogic->RefreshOriginCloth();
    RefreshEquipStates();
    const Handle<UIPlayer> model = mSelfCharacter->Model();
    if (!model) return;
    model->ChangeAllCostumes(Clients().CClothGroups().GetCurrentEquipedClothByID(kWornClothGroup));
    model->CheckCameraFOVValue(true);
}

// Frees the model and the row template. The rows themselves stay in listExchangeRow for the next
// opening, which is why OnShow tests WasInitPrefab.
void UI_ExchangeShopWnd::OnHideWnd() {
    PATCHABLE(UI_ExchangeShopWnd::OnHideWnd);
    mSelfCharacter->Destroy();
    asset.reset();
    OpenedWith::OnHideWnd();
}

// ---- The bag's shortcuts

}  // namespace Modules::UI
