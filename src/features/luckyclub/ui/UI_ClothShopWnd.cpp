/*
 * Shows the clothing shop one outfit at a time and collects the pieces the player wants to pay for
 * with wish chips. The arrows move currIndex, and ShowClothItem then drops the choice, refills
 * both groups of cells and dresses the model. A cell reports its click to the window, which keeps
 * the choice in three fields that have to agree: currPart, exchangeList and the running price in
 * itemInfo. OnExchangeClick sends the list but leaves the choice standing, since the handler of
 * the success event reads the rewards from it before clearing it.
 */
#include "features/luckyclub/ui/UI_ClothShopWnd.h"

#include <algorithm>

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "features/luckyclub/ui/PreviewModel.h"
#include "features/luckyclub/ui/UI_WishWnds.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/update/PackageConfig.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;

REFLECT(UI_CellClothShopItem);
REFLECT(UI_ClothShopClothCtrl);
REFLECT(UI_ClothShopJewelryCtrl);
REFLECT(UI_CellClothShopWishChip);
WINDOW(UI_ClothShopWnd, ui_cloth_shop);

namespace {

constexpr int kDiaryDotDepth = 20;
const Vec3 kDiaryDotPosition{20, 21, 0};

const HUDEntry kClothShop = HUDEntry::Of(HUDIconEnum::hud_menu_cloth_shop, {.open = UI_ClothShopWnd::CreateWnd});

}  // namespace

// ---- A piece

void UI_CellClothShopItem::Show(const std::optional<ClothShopData>& data, IHandler& handler) {
    PATCHABLE(UI_CellClothShopItem::Show, data, handler);
    // Show runs again at each page turn, so the flag makes sure the click is hooked up only once.
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellClothShopItem::OnClick));
    shopData = data;
    this->handler = &handler;
    if (!data) return Hide();
    exchangeId = data->ExchnageId;
    ItemId = ForLocalSex(data->ExchangeItemMale, data->ExchangeItemFemale);
    const auto row = Config_t_item::Instance()->GetConfig(ItemId);
    if (!row) return Log::Error("UI_CellClothShopItem, there is no item {}", ItemId);
    icon->Clear();
    icon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    ShowSelect(false);
    ShowGot();
    ShowNone(false);
}

// Turns the cell into an empty slot that stays on screen with its "none" picture. Item id 0 makes
// IsHaveForever answer false, and the missing shop data makes OnClick ignore the slot.
void UI_CellClothShopItem::Hide() {
    PATCHABLE(UI_CellClothShopItem::Hide);
    ItemId = 0;
    exchangeId = 0;
    shopData.reset();
    ShowNone(true);
    ShowSelect(false);
    gotObj->SetActive(false);
    icon->Clear();
}

void UI_CellClothShopItem::ShowSelect(bool select) {
    PATCHABLE(UI_CellClothShopItem::ShowSelect, select);
    selectObj->SetActive(select);
    isSelect = select;
}

void UI_CellClothShopItem::ShowGot() {
    PATCHABLE(UI_CellClothShopItem::ShowGot);
    gotObj->SetActive(IsHaveForever());
}

void UI_CellClothShopItem::ShowNone(bool isNone) {
    PATCHABLE(UI_CellClothShopItem::ShowNone, isNone);
    noneObj->SetActive(isNone);
}

// Looks only at the copy that lasts longest: if that one is not permanent, no other copy is. A
// piece owned for a limited time can therefore still be exchanged.
bool UI_CellClothShopItem::IsHaveForever() const {
    PATCHABLE(UI_CellClothShopItem::IsHaveForever);
    if (ItemId == 0) return false;
    const ItemDataPtr longest = Clients().CItem().GetItemByLongestTime(ItemId);
    return longest && longest->IsForever();
}

uint16_t UI_CellClothShopItem::ExchangeId() const {
    SCRIPT_CALLABLE(UI_CellClothShopItem::ExchangeId);
    return exchangeId;
}

bool UI_CellClothShopItem::IsSelect() const {
    SCRIPT_CALLABLE(UI_CellClothShopItem::IsSelect);
    return isSelect;
}

const std::optional<ClothShopData>& UI_CellClothShopItem::ShopData() const {
    SCRIPT_CALLABLE(UI_CellClothShopItem::ShopData);
    return shopData;
}

void UI_CellClothShopItem::OnClick() {
    PATCHABLE(UI_CellClothShopItem::OnClick);
    if (!shopData || !handler) return;
    // A piece owned for good stops here with a tip, so it never enters the window's choice.
    if (IsHaveForever()) return UIMessageMgr::ShowMessageTips(Localize("您已经拥有该物品，无法再进行兑换!"));
    handler->OnCellClothShopClick(*this);
}

void UI_CellClothShopItem::OnDestroy() {
    PATCHABLE(UI_CellClothShopItem::OnDestroy);
    if (icon) icon->Clear();
}

// ---- The two groups

void UI_ClothShopClothCtrl::Show(const std::optional<std::vector<ClothShopData>>& list,
                                 UI_CellClothShopItem::IHandler& handler) {
    PATCHABLE(UI_ClothShopClothCtrl::Show, list, handler);
    // The number of cells is fixed. With 3 goods and 5 cells, cells 0 to 2 show goods and cells 3
    // and 4 become empty slots; goods beyond the last cell are not shown. Without a list every
    // cell becomes an empty slot.
    for (size_t index = 0; index < clothShopItems.size(); ++index) {
        if (list && index < list->size())
            clothShopItems[index]->Show((*list)[index], handler);
        else
            clothShopItems[index]->Show(std::nullopt, handler);
    }
}

// Takes back the selection and asks again what the player owns, so a piece just exchanged can get
// its mark without the cells being refilled.
void UI_ClothShopClothCtrl::RefreshState() {
    PATCHABLE(UI_ClothShopClothCtrl::RefreshState);
    for (const Handle<UI_CellClothShopItem>& cell : clothShopItems) {
        cell->ShowSelect(false);
        cell->ShowGot();
    }
}

// ---- A wish chip

void UI_CellClothShopWishChip::Show(uint32_t itemId) {
    PATCHABLE(UI_CellClothShopWishChip::Show, itemId);
    // Has to be set before RefreshCount, which reads the id from this field and does nothing while
    // it is 0.
    _itemId = itemId;
    GetNode().SetActive(true);
    const auto row = Config_t_item::Instance()->GetConfig(itemId);
    if (!row) return Log::Error("UI_CellClothShopWishChip, there is no item {}", itemId);
    icon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    RefreshCount();
}

void UI_CellClothShopWishChip::RefreshCount() {
    PATCHABLE(UI_CellClothShopWishChip::RefreshCount);
    // Id 0 marks a hidden chip. RefreshWishChips calls hidden chips too, and this test keeps their
    // count text empty.
    if (_itemId != 0) labCount->SetText(std::to_string(Clients().CItem().GetItemAllCount(_itemId)));
}

void UI_CellClothShopWishChip::Hide() {
    PATCHABLE(UI_CellClothShopWishChip::Hide);
    icon->Clear();
    labCount->SetText("");
    _itemId = 0;
    GetNode().SetActive(false);
}

void UI_CellClothShopWishChip::OnDestroy() {
    PATCHABLE(UI_CellClothShopWishChip::OnDestroy);
    if (icon) icon->Clear();
}

// ---- The window

UI_ClothShopWnd::UI_ClothShopWnd() : mSelfCharacter(MakeOwned<PreviewModel>()) {
    PATCHABLE_CONSTRUCTOR(UI_ClothShopWnd);
}

UI_ClothShopWnd::~UI_ClothShopWnd() = default;

void UI_ClothShopWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_ClothShopWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ClothShopWnd>());
}

// Sets up what stays the same however often the window is shown: the click handlers, the list of
// outfits, the wish chips and the diary's red point. What depends on the current outfit is left to
// OnShowWnd.
void UI_ClothShopWnd::InitWndOnAwake() {
    PATCHABLE(UI_ClothShopWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_ClothShopWnd::Close));
    WhenClicked(btnLeft, Bind(this, &UI_ClothShopWnd::OnLeftClick));
    WhenClicked(btnRight, Bind(this, &UI_ClothShopWnd::OnRightClick));
    WhenClicked(btnExchange->GetNode(), Bind(this, &UI_ClothShopWnd::OnExchangeClick));
    WhenClicked(btnWishList, Bind(this, [] { UI_WishListWnd::CreateWnd(); }));
    WhenClicked(btnWish, Bind(this, [] { UI_PushWishWnd::CreateWnd(); }));
    WhenClicked(btnDiary, Bind(this, [] { UI_WishDiaryWnd::CreateWnd(); }));
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::ClothShop); }));
    // currIndex is a position in this list, not a cloth id; CurrentClothId translates between the
    // two.
    allClothId = Config_t_clothing_shop::Instance()->AllClothID();
    const std::vector<uint32_t>& chips = Clients().CLClub().AllWishChip();
    for (size_t index = 0; index < wishChips.size(); ++index) {
        if (index < chips.size())
            wishChips[index]->Show(chips[index]);
        else
            wishChips[index]->Hide();
    }
    leftEffect->Show("RanSe_JianTou", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    rightEffect->Show("RanSe_JianTou", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
    colorRoot->SetActive(!PackageConfig::Current().IosState);
    UI_RedPoint::Create(*btnDiary, kDiaryDotDepth, kDiaryDotPosition, SystemType::ClothShopSystem,
                        RedPointType::ClothShopSystem_AssistDiary);
}

void UI_ClothShopWnd::Listen(Listening& on) {
    PATCHABLE(UI_ClothShopWnd::Listen, on);
    on.Event<ClothingShopExchangeResEventArgs>(Bind(this, &UI_ClothShopWnd::OnClothingShopExchangeRes));
    on.Event(Bind(this, &UI_ClothShopWnd::OnItemAmount));
}

void UI_ClothShopWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ClothShopWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // A model that is ready only after the outfit was shown is dressed in it as it arrives.
    mSelfCharacter->Show(*characterCtrl, *Clients().CPlayer().Looks().SelfShowModelData(true),
                         Bind(this, &UI_ClothShopWnd::DressModel));
    // Each showing starts at the first outfit. The index has to be reset before the calls below,
    // which read it.
    currIndex = 0;
    RefreshArrows(currIndex);
    ShowClothItem();
    RefreshWishChips();
    // Opens the diary on top right away while the shop's red point count is not 0.
    if (Clients().CRedPoint().RootNum(SystemType::ClothShopSystem) != 0) UI_WishDiaryWnd::CreateWnd();
}

// With 3 outfits, index 0 shows only the right arrow, index 1 both, and index 2 only the left one.
// Fewer than two outfits leave nothing to turn to, so both are hidden.
void UI_ClothShopWnd::RefreshArrows(int32_t index) {
    PATCHABLE(UI_ClothShopWnd::RefreshArrows, index);
    const auto count = static_cast<int32_t>(allClothId.size());
    if (count < 2) {
        btnLeft->SetActive(false);
        btnRight->SetActive(false);
        return;
    }
    btnLeft->SetActive(index >= 1);
    btnRight->SetActive(index < 1 || index < count - 1);
}

void UI_ClothShopWnd::OnLeftClick() {
    PATCHABLE(UI_ClothShopWnd::OnLeftClick);
    currIndex = std::max(currIndex - 1, 0);
    RefreshArrows(currIndex);
    ShowClothItem();
}

void UI_ClothShopWnd::OnRightClick() {
    PATCHABLE(UI_ClothShopWnd::OnRightClick);
    // The size is made signed before 1 is taken off. For an empty list that gives -1, which the
    // inner max raises to 0, so the index stays at 0 instead of moving to 1.
    currIndex = std::min(currIndex + 1, std::max(static_cast<int32_t>(allClothId.size()) - 1, 0));
    RefreshArrows(currIndex);
    ShowClothItem();
}

// Returns 0 when there is no outfit at the index, as with an empty list. DressModel then leaves
// the model as it is.
uint16_t UI_ClothShopWnd::CurrentClothId() const {
    PATCHABLE(UI_ClothShopWnd::CurrentClothId);
    if (currIndex < 0 || static_cast<size_t>(currIndex) >= allClothId.size()) return 0;
    return allClothId[currIndex];
}

// Clears the choice but not the price in itemInfo. Each caller sets that itself afterwards and
// then refreshes the price text and the button.
void UI_ClothShopWnd::RestAllItemSelect() {
    PATCHABLE(UI_ClothShopWnd::RestAllItemSelect);
    currPart = 0;
    clothShopCloth->RefreshState();
    clothShopJewelry->RefreshState();
    exchangeList.clear();
    priceIcon->Clear();
}

void UI_ClothShopWnd::ShowClothItem() {
    PATCHABLE(UI_ClothShopWnd::ShowClothItem);
    RestAllItemSelect();
    const uint16_t clothId = CurrentClothId();
    const ClientLuckyClub& club = Clients().CLClub();
    clothShopCloth->Show(club.GetClothShopDataById(clothId, true), *this);
    clothShopJewelry->Show(club.GetClothShopDataById(clothId, false), *this);
    // Must come before the two refreshes below, which read the price from this field.
    itemInfo = {};
    RefreshExchangeBtn();
    priceIcon->Clear();
    RefreshPrice();
    // There is no model until the preview is ready. One that arrives later is dressed through the
    // callback given in OnShowWnd.
    if (const Handle<UIPlayer> model = mSelfCharacter->Model()) DressModel(*model);
}

// Puts on the whole outfit of the current page, whichever pieces are selected. It serves both a
// page turn and a model that has just arrived.
void UI_ClothShopWnd::DressModel(UIPlayer& model) {
    PATCHABLE(UI_ClothShopWnd::DressModel, model);
    const uint16_t clothId = CurrentClothId();
    if (clothId != 0) model.PutOnAllCostumes(Clients().CLClub().GetClothItemIdById(clothId));
}

// Only goods of one PartType can be chosen together. With two goods of one part costing 5 and 3,
// clicking both gives 5 and then 8; clicking the first again leaves 3. A click on a good of
// another part costing 7 drops them all and starts over at 7.
void UI_ClothShopWnd::OnCellClothShopClick(UI_CellClothShopItem& cell) {
    PATCHABLE(UI_ClothShopWnd::OnCellClothShopClick, cell);
    if (!cell.ShopData()) return;
    const ClothShopData& data = *cell.ShopData();
    const ItemInfo& material = data.ExchangeMaterial;
    const auto add = [this](uint16_t id) {
        // Keeps id 0 and repeated ids out of the request.
        if (id != 0 && std::ranges::count(exchangeList, id) == 0) exchangeList.push_back(id);
    };
    // This branch adds up counts and keeps the item id set by the first pick, so goods that share
    // a PartType must also share the wish chip that pays for them.
    if (data.PartType == currPart) {
        if (cell.IsSelect()) {
            // The min stops the sum at 0, so it cannot drop below nothing.
            itemInfo.m_nCount -= std::min(itemInfo.m_nCount, material.m_nCount);
            std::erase(exchangeList, cell.ExchangeId());
            if (exchangeList.empty()) {
                // Back to no part chosen, so the next pick takes the other branch, which sets
                // chip, price and icon afresh.
                currPart = 0;
                priceIcon->Clear();
            }
        } else {
            itemInfo.m_nCount += material.m_nCount;
            add(cell.ExchangeId());
        }
        // Flipped last, since the branches above decide by the old state.
        cell.ShowSelect(!cell.IsSelect());
    } else {
        // Has to run first: it deselects every cell, the clicked one included, and empties the
        // list that is filled again below.
        RestAllItemSelect();
        currPart = data.PartType;
        itemInfo = {material.m_nItemID, material.m_nCount, 0};
        cell.ShowSelect(true);
        add(cell.ExchangeId());
        if (const auto row = Config_t_item::Instance()->GetConfig(material.m_nItemID))
            priceIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    }
    RefreshPrice();
    RefreshExchangeBtn();
}

// A price of 0 shows no number at all and hides the cost label with it.
void UI_ClothShopWnd::RefreshPrice() {
    PATCHABLE(UI_ClothShopWnd::RefreshPrice);
    labPrice->SetText(itemInfo.m_nCount == 0 ? "" : std::to_string(itemInfo.m_nCount));
    labCost->SetActive(itemInfo.m_nCount != 0);
}

// The part has to be tested as well: with nothing chosen the price is 0, which any amount of chips
// would cover, and the button would look ready.
void UI_ClothShopWnd::RefreshExchangeBtn() {
    PATCHABLE(UI_ClothShopWnd::RefreshExchangeBtn);
    // Only a hint: the button still answers when the chips are short.
    const bool canPay = currPart != 0 && Clients().CItem().GetItemAllCount(itemInfo.m_nItemID) >= itemInfo.m_nCount;
    btnExchange->SetColor(canPay ? Color::kWhite : Color::kBlack);
}

void UI_ClothShopWnd::OnExchangeClick() {
    PATCHABLE(UI_ClothShopWnd::OnExchangeClick);
    // Tested before the price, because an empty choice costs 0 and would pass the check below.
    if (exchangeList.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未选中任何物品!"));
    if (Clients().CItem().GetItemAllCount(itemInfo.m_nItemID) >= itemInfo.m_nCount)
        return Clients().CLClub().SendClothingShopExchange(exchangeList);
    if (const auto row = Config_t_item::Instance()->GetConfig(itemInfo.m_nItemID))
        UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("你的{0}不足!", row->f_Name()));
}

// The event carries no ids, so the rewards are built from exchangeList as it stands when the event
// comes, one of each item. That has to happen before RestAllItemSelect empties the list.
void UI_ClothShopWnd::OnClothingShopExchangeRes() {
    PATCHABLE(UI_ClothShopWnd::OnClothingShopExchangeRes);
    UIMessageMgr::ShowMessageTips(Localize("兑换成功!"));
    if (!exchangeList.empty()) {
        std::vector<ItemInfo> rewards;
        for (const uint16_t id : exchangeList) {
            if (const auto row = Config_t_clothing_shop::Instance()->GetConfig(id))
                rewards.push_back({row->ExchangeItemId(), 1, 0});
        }
        UI_ItemRewardWnd::CreateWnd(rewards);
    }
    RestAllItemSelect();
    priceIcon->Clear();
    // Only the count is reset. The old item id does no harm, as the next pick replaces the whole
    // record.
    itemInfo.m_nCount = 0;
    RefreshPrice();
    RefreshExchangeBtn();
}

void UI_ClothShopWnd::RefreshWishChips() {
    PATCHABLE(UI_ClothShopWnd::RefreshWishChips);
    for (const Handle<UI_CellClothShopWishChip>& chip : wishChips) chip->RefreshCount();
}

void UI_ClothShopWnd::OnItemAmount(const Event::RefreshItemAmountEventArgs& event) {
    PATCHABLE(UI_ClothShopWnd::OnItemAmount, event);
    // Changes to other items are skipped; a matching one makes all chips read their counts again.
    if (Clients().CLClub().IsClothShopId(event.ItemID)) RefreshWishChips();
}

void UI_ClothShopWnd::OnHideWnd() {
    PATCHABLE(UI_ClothShopWnd::OnHideWnd);
    // Also ends the wait for a model still on its way, so the next OnShowWnd requests a new one
    // with the player's looks at that time.
    mSelfCharacter->Destroy();
    UIPanelBase::OnHideWnd();
}

void UI_ClothShopWnd::OnDestroy() {
    PATCHABLE(UI_ClothShopWnd::OnDestroy);
    // Hide clears each chip's icon before the base class finishes the teardown.
    for (const Handle<UI_CellClothShopWishChip>& chip : wishChips) {
        if (chip) chip->Hide();
    }
    if (leftEffect) leftEffect->Clear();
    if (rightEffect) rightEffect->Clear();
    UIPanelBase::OnDestroy();
}

}  // namespace Modules::UI
