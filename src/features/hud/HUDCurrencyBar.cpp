/*
 * Fills the slots of a currency bar and keeps their amounts current. `Init` gives the slots their
 * items, sets icon, amount and add button, and then sets up the function buttons; from `OnCreate`
 * on, a change of one of the listed currencies makes `OnRefresh` read all the slots' amounts
 * again. The add button and `OnTouchCurrency` rest on the same two types, gems and pet coins.
 */
#include "features/hud/HUDCurrencyBar.h"

#include "commons/function/FunctionOpen.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"
#include "features/hud/ClientHUD.h"

namespace Modules::UI {
namespace {

template <class... Args>
void SubscribeToEach(const auto& handler) {
    (Events().Subscribe<Args>(handler), ...);
}

/// Gold is the one signed balance: a debt shows as the negative number that it is, as the windows' currency strip
/// shows it, though it pays for nothing. Every other amount is the unsigned count that the bag gives.
std::string AmountText(uint32_t itemId, uint32_t count) {
    const auto role = Clients().CPlayer().RoleInfo();
    const bool isGold = Config_t_consume::Instance()->GetConsumeItemType(itemId) == eConsumeItemType::Gold;
    // Both arms are widened to `int64_t` to keep the sign: mixed 32-bit signed and unsigned
    // operands would turn -5 into 4294967291. Without role info, gold too falls back to the bag's
    // count.
    return std::to_string(role && isGold ? int64_t(role->GoldCount) : int64_t(count));
}

}  // namespace

void CurrencyShow::Init(uint32_t item, uint32_t itemCount) {
    PATCHABLE(CurrencyShow::Init, item, itemCount);
    itemId = item;
    icon->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(itemId));
    count->SetText(AmountText(itemId, itemCount));
    if (btn) btn->GetNode().SetActive(ShowAddBtn && CanBuy(itemId));
}

// `OnTouchCurrency` has a branch for each type accepted here; the two must change together, or a
// button would show that does nothing.
bool CurrencyShow::CanBuy(uint32_t item) {
    PATCHABLE_STATIC(CurrencyShow::CanBuy, item);
    const eConsumeItemType type = Config_t_consume::Instance()->GetConsumeItemType(item);
    return type == eConsumeItemType::Gem || type == eConsumeItemType::PetCoin;
}

void CurrencyShow::Refresh() const {
    PATCHABLE(CurrencyShow::Refresh);
    count->SetText(AmountText(itemId, Clients().CItem().GetItemAllCount(itemId)));
}

void CurrencyShow::OnTouchCurrency() const {
    PATCHABLE(CurrencyShow::OnTouchCurrency);
    const eConsumeItemType type = Config_t_consume::Instance()->GetConsumeItemType(itemId);
    if (type == eConsumeItemType::Gem) FunctionOpen::Instance().OpenFunction("hud_charge");
    if (type == eConsumeItemType::PetCoin)
        UI_CurrencyBuyWnd::CreateWnd(ECurrencyPurchaseType::ECurrencyPurchaseType_PetCoin);
}

void CurrencyShow::Clear() {
    PATCHABLE(CurrencyShow::Clear);
    itemId = 0;
}

void ToolBarItem::Init() const {
    PATCHABLE(ToolBarItem::Init);
    icon->SetActive(Clients().CHUD().IsHUBIconActive(m_eFuncKey));
    Clients().CHUD().BindHintFunction(m_eFuncKey, Hint);
    // The callback is bound to the icon's node and copies the key, so it does not refer back to
    // this struct.
    WhenClicked(icon, Bind(icon.Get(), [function = m_eFuncKey] { Clients().CHUD().OpenFunction(function); }));
}

REFLECT(HUDCurrencyBar);

void HUDCurrencyBar::OnCreate() {
    PATCHABLE(HUDCurrencyBar::OnCreate);
    // One handler serves all these events: which of them came does not matter, as each slot reads
    // its own amount again.
    SubscribeToEach<RefreshGoldEventArgs, RefreshGemEventArgs, RefreshPtEventArgs, RefreshCometoloEventArgs,
                    RefreshBrushEventArgs, RefreshStarLuckyStoneEventArgs, RefreshLuckyStoneEventArgs,
                    RefreshDanceClubCoinEventArgs, RefreshResolveCoinEventArgs, RefreshPetCoinEventArgs,
                    RefreshPetClipEventArgs, RefreshMagazineCoinEventArgs>(Bind(this, &HUDCurrencyBar::OnRefresh));
}

void HUDCurrencyBar::OnDestroy() {
    PATCHABLE(HUDCurrencyBar::OnDestroy);
    for (CurrencyShow& slot : CurrencyList) slot.Clear();
}

void HUDCurrencyBar::Init(const std::vector<uint32_t>& itemIds) {
    PATCHABLE(HUDCurrencyBar::Init, itemIds);
    // The shorter list sets the limit: with 3 slots and 2 items the third slot is left as it was.
    for (size_t i = 0; i < std::min(CurrencyList.size(), itemIds.size()); ++i) {
        CurrencyShow& slot = CurrencyList[i];
        slot.Init(itemIds[i], Clients().CItem().GetItemAllCount(itemIds[i]));
        // The index is captured rather than a reference to the slot, and `at` checks it again when
        // the click comes.
        if (slot.btn) WhenClicked(slot.btn, Bind(this, [this, i] { CurrencyList.at(i).OnTouchCurrency(); }));
    }
    InitToolBar();
}

void HUDCurrencyBar::Init(const std::vector<eConsumeItemType>& types) {
    PATCHABLE(HUDCurrencyBar::Init, types);
    std::vector<uint32_t> itemIds;
    // The order is kept, since the ids are matched to the slots by position.
    for (const eConsumeItemType type : types) itemIds.push_back(Config_t_consume::Instance()->GetConsumeItemID(type));
    Init(itemIds);
}

void HUDCurrencyBar::InitToolBar() {
    PATCHABLE(HUDCurrencyBar::InitToolBar);
    for (const ToolBarItem& item : Functions) item.Init();
}

void HUDCurrencyBar::OnRefresh() {
    PATCHABLE(HUDCurrencyBar::OnRefresh);
    for (const CurrencyShow& slot : CurrencyList) slot.Refresh();
}

}  // namespace Modules::UI
