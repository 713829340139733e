#include "features/mall/ui/UI_QuickBuyWnd.h"

#include <charconv>

#include "commons/function/FunctionOpen.h"
#include "commons/items/ClientItem.h"
#include "commons/mall/MallView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/RoleInfoData.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_UseRandomGiftWnd.h"
#include "features/bag/ui/UI_UseSelectableGiftWnd.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallEvents.h"
#include "features/mall/ui/UI_MallBuyTips.h"
#include "features/vip/VipEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Client;
using enum OpenShoppingCartType;

const bool kMallViewRead =
    (MallView::ReadFrom({
         .priceOf = [](uint32_t itemId) -> std::optional<MallView::Price> {
             const GoodsPtr goods = Clients().CMall().GetGoodsByID(itemId);
             if (!goods) return std::nullopt;
             return MallView::Price{goods->GetCurrencyType(), goods->FirstPrice().OriginalPrice()};
         },
         .quickBuy =
             [](uint32_t itemId, uint32_t count, Action<> onBuyFinished, bool isOpenSelectCount) {
                 UI_QuickBuyWnd::CreateWnd(itemId, count, std::move(onBuyFinished), isOpenSelectCount);
             },
     }),
     true);

constexpr const char* kTierTexts[] = {"7天", "30天", "永久"};

uint32_t ForCheck(uint64_t amount) {
    return static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX));
}

}  // namespace

WINDOW(UI_QuickBuyWnd, ui_quick_buy);

void UI_QuickBuyWnd::CreateWnd(uint32_t itemId, uint32_t count, Action<> onBuyFinished, bool isOpenSelectCount) {
    PATCHABLE_STATIC(UI_QuickBuyWnd::CreateWnd, itemId, count, onBuyFinished, isOpenSelectCount);
    QuickBuyExData data{itemId, count, {}, std::move(onBuyFinished), isOpenSelectCount};
    // The window manager ignores the opening of a window that is shown, so a shown one starts again by itself.
    if (UIManager::ContainsShowing(FlagOf<UI_QuickBuyWnd>())) {
        if (const Handle<UIPanelBase> shown = UIManager::GetUIWnd(FlagOf<UI_QuickBuyWnd>())) {
            if (auto* window = dynamic_cast<UI_QuickBuyWnd*>(shown.Get()); window && window->GetNode().IsActiveSelf()) {
                window->OnShow(&data);
                window->OnReadShow();
                return;
            }
        }
    }
    UIManager::Show<UI_QuickBuyWnd>(std::move(data));
}

uint16_t UI_QuickBuyWnd::UpperBound(const ClientGoodsData& goods) {
    PATCHABLE_STATIC(UI_QuickBuyWnd::UpperBound, goods);
    if (goods.IsLimitBuyCount()) {
        const uint16_t bought = Clients().CMall().GetLimitBuyCountById(goods.ItemID());
        return goods.LimitBuyCount() > bought ? goods.LimitBuyCount() - bought : 0;
    }
    const auto card = Config_t_animation_card::Instance()->GetConfig(goods.ItemID());
    if (card && card->f_cost == 0 && card->f_type == ActionCardType::Action) return 1;
    return kMaxBuyCount;
}

uint16_t UI_QuickBuyWnd::TypedCount(std::string_view text, uint16_t bound) {
    PATCHABLE_STATIC(UI_QuickBuyWnd::TypedCount, text, bound);
    uint16_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    if (error != std::errc() || end != text.data() + text.size() || typed == 0) typed = 1;
    return std::min(typed, bound);
}

void UI_QuickBuyWnd::InitWndOnAwake() {
    PATCHABLE(UI_QuickBuyWnd::InitWndOnAwake);
    for (const Handle<Node>& button : {btnCancel, btnMask}) WhenClicked(button, Bind(this, &UI_QuickBuyWnd::Close));
    WhenClicked(btnBuy, Bind(this, &UI_QuickBuyWnd::OnBuyClick));
    WhenClicked(btnAdd, Bind(this, &UI_QuickBuyWnd::OnAddClick));
    WhenClicked(btnReduce, Bind(this, &UI_QuickBuyWnd::OnReduceClick));
    inputCount->onSubmit.Add(Bind(this, &UI_QuickBuyWnd::OnCountSubmit));
    const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
    for (int index = 0; index < 3; ++index) {
        tiers[index]->onChange.Add(Bind(this, [this, index] { OnTierChanged(index); }));
    }
}

void UI_QuickBuyWnd::Listen(Listening& on) {
    PATCHABLE(UI_QuickBuyWnd::Listen, on);
    on.Event(Bind(this, &UI_QuickBuyWnd::OnMallBuyRes));
}

void UI_QuickBuyWnd::OnShow(const QuickBuyExData* data) {
    PATCHABLE(UI_QuickBuyWnd::OnShow, data);
    buyTips->Hide();
    exdata = data ? *data : QuickBuyExData{};
    goodData = Clients().CMall().GetGoodsByID(exdata.buyID);
    if (!goodData || !goodData->ItemData() || !goodData->ItemData()->ConfigData()) {
        Log::Error("The mall does not sell {}, which was to be bought at once", exdata.buyID);
        return Close();
    }
    const ClientGoodsData& sold = *goodData;
    const uint32_t owned = Clients().CItem().GetItemAllCount(exdata.buyID);

    labLimit->GetNode().Parent()->SetActive(sold.IsLimitBuyCount());
    if (sold.IsLimitBuyCount()) {
        labLimit->SetText(Utility::Text::Format("{0}/{1}", Clients().CMall().GetLimitBuyCountById(sold.ItemID()),
                                                sold.LimitBuyCount()));
    }
    m_MaxBuyCount = UpperBound(sold);
    // A count beyond the bound, or beyond 16 bits, would make add and reduce disagree with the line.
    curBuyCount = static_cast<uint16_t>(std::min<uint32_t>(exdata.buyCount, m_MaxBuyCount));

    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    labGold->SetText(std::to_string(role ? role->GoldCount : 0));
    labPt->SetText(std::to_string(role ? role->PtCount : 0));
    labGem->SetText(std::to_string(role ? role->GemCount : 0));
    const bool inPetCoins = sold.GetCurrencyType() == CurrencyType::CurrencyType_PetCoin;
    rowPetCoin->SetActive(inPetCoins);
    rowPetCoinPrice->SetActive(inPetCoins);
    labPetCoin->SetText(std::to_string(role ? role->PetCoinCount : 0));

    ShoppingCartData& cart = ShoppingCartData::Singleton();
    cart.CleanData(QuickBuy);
    cart.SetQuickBuyData(goodData, ePriceType::ePriceType_SevenDay);
    goods = cart.GetGoodsByType(QuickBuy).front();
    goods->m_BuyCount = curBuyCount;
    cart.CalculateAllPrice(QuickBuy, false);

    const ItemDataPtr& item = sold.ItemData();
    const bool wearable = item->IsEquip();
    tierArea->SetActive(wearable);
    countArea->SetActive(!wearable && exdata.isOpenSelectCount);
    if (wearable) {
        const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
        const Handle<Label> labels[] = {labTier0, labTier1, labTier2};
        for (int index = 0; index < 3; ++index) {
            const auto type = static_cast<ePriceType>(index);
            tiers[index]->GetNode().SetActive(sold.GetGoodsPrices(type) != nullptr);
            labels[index]->SetText(Localize(kTierTexts[index]));
            tiers[index]->SetValueSilently(goods->m_PriceType == type);
        }
    }
    inputCount->SetText(std::to_string(curBuyCount));
    ShowLabelPrice();

    const Item_t_item& row = *item->ConfigData();
    labName->SetText(row.f_Name());
    labDes->SetText(row.f_Description());
    labOwned->SetText(Utility::Text::FormatLocalized("[00FFEA]拥有数量:[-] {0}", owned));
    txIcon->Show(row.f_IconName, "ItemIcon/");
}

void UI_QuickBuyWnd::OnReadShow() {
    PATCHABLE(UI_QuickBuyWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    priceTable->Reposition();
    balanceTable->Reposition();
}

void UI_QuickBuyWnd::ShowLabelPrice() {
    PATCHABLE(UI_QuickBuyWnd::ShowLabelPrice);
    if (!goods) return;
    const Handle<Label> prices[] = {labPrice0, labPrice1, labPrice2, labPrice3};
    for (int index = 0; index < 4; ++index) {
        const auto currency = static_cast<CurrencyType>(index + 1);
        const bool isGoods = currency == goodData->GetCurrencyType();
        const uint64_t cost = ShoppingCartData::Singleton().GetOriginPriceByType(QuickBuy, currency);
        prices[index]->SetText(isGoods ? std::to_string(cost) : "0");
    }
    priceTable->Reposition();
    labCount->SetText(Utility::Text::Format("x{0}", goods->m_BuyCount));
}

void UI_QuickBuyWnd::SetCount(uint16_t count) {
    PATCHABLE(UI_QuickBuyWnd::SetCount, count);
    curBuyCount = count;
    if (goods) goods->m_BuyCount = count;
    inputCount->SetText(std::to_string(count));
    ShoppingCartData::Singleton().CalculateAllPrice(QuickBuy, false);
    ShowLabelPrice();
}

void UI_QuickBuyWnd::OnTierChanged(int index) {
    PATCHABLE(UI_QuickBuyWnd::OnTierChanged, index);
    const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
    if (!goods || !tiers[index]->Value()) return;
    goods->m_PriceType = static_cast<ePriceType>(index);
    ShoppingCartData::Singleton().CalculateAllPrice(QuickBuy, false);
    ShowLabelPrice();
}

void UI_QuickBuyWnd::OnCountSubmit() {
    PATCHABLE(UI_QuickBuyWnd::OnCountSubmit);
    SetCount(TypedCount(inputCount->Text(), m_MaxBuyCount));
}

void UI_QuickBuyWnd::OnAddClick() {
    PATCHABLE(UI_QuickBuyWnd::OnAddClick);
    if (curBuyCount + 1 > m_MaxBuyCount) {
        curBuyCount = m_MaxBuyCount;
        return;
    }
    SetCount(curBuyCount + 1);
}

void UI_QuickBuyWnd::OnReduceClick() {
    PATCHABLE(UI_QuickBuyWnd::OnReduceClick);
    if (curBuyCount <= 1) return;
    SetCount(curBuyCount - 1);
}

void UI_QuickBuyWnd::OnBuyClick() {
    PATCHABLE(UI_QuickBuyWnd::OnBuyClick);
    if (!goods || !goodData) return;
    const uint32_t now = static_cast<uint32_t>(std::max(Clients().CPlayer().Clock().SavedServerTime(), 0));
    if (goodData->ShowType() == MallShowType::Egg && !goodData->IsInSellTime(now)) {
        UIMessageMgr::ShowMessageBoxOnlyOK(Localize("您所购买的物品已经下架，购买失败。"));
        return Close();
    }
    if (goodData->IsLimitBuyCount() && m_MaxBuyCount == 0) {
        UIMessageMgr::ShowMessageTips(
            Utility::Text::FormatLocalized("此商品最大库存为{0}，您已经购买{1}", goodData->LimitBuyCount(),
                                           Clients().CMall().GetLimitBuyCountById(goodData->ItemID())));
        return Close();
    }
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    const CurrencyType currency = goodData->GetCurrencyType();
    const uint64_t cost = cart.GetOriginPriceByType(QuickBuy, currency);
    ClientPlayerCurrencies& wallet = Clients().CPlayer().Currencies();
    if (cost <= UINT32_MAX && wallet.CheckCurrencyEnough(currency, ForCheck(cost))) return Buy();
    if (currency == CurrencyType::CurrencyType_Gem) {
        Close();
        UIMessageMgr::ShowMessageBoxOKCancel(Localize("您的钻石不足，是否前去充值？"), [] {
            FunctionOpen::Instance().OpenFunction("hud_charge");
            Events().FireNow(nullptr, Event::OnClickGoToChargeEventArgs::Create());
        });
        return;
    }
    const uint64_t covered = cart.GetTotalPriceByType(currency);
    const uint32_t shortfall = wallet.CurrencyToGemByCurrencyType(currency, ForCheck(cost - std::min(cost, covered)));
    const std::string text =
        Utility::Text::FormatLocalized("{0}不足，差额部分已换算成####[FFA234]{1}[-]，是否购买?",
                                       Utility::LocalizationText::GetCurrencyTypeText(currency), shortfall);
    buyTips->Show(text, QuickBuy, Bind(this, &UI_QuickBuyWnd::OnConfirmShortfall), false);
}

void UI_QuickBuyWnd::OnConfirmShortfall() {
    PATCHABLE(UI_QuickBuyWnd::OnConfirmShortfall);
    const uint64_t gems = ShoppingCartData::Singleton().GetTotalPriceByType(CurrencyType::CurrencyType_Gem);
    if (gems <= UINT32_MAX && Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(
                                  CurrencyType::CurrencyType_Gem, ForCheck(gems))) {
        return Buy();
    }
    buyTips->Hide();
    Close();
}

void UI_QuickBuyWnd::Buy() {
    PATCHABLE(UI_QuickBuyWnd::Buy);
    // No coupon and no wearing: the window stays open until the reply.
    Clients().CMall().BuyGoodsOfMall(QuickBuy, 0, false);
}

void UI_QuickBuyWnd::OnMallBuyRes(const Event::MallBuyResEventArgs& event) {
    PATCHABLE(UI_QuickBuyWnd::OnMallBuyRes, event);
    if (event.BuyType != static_cast<uint8_t>(EBuyType::EBuyType_QuickBill) || !goodData || !goods) return;
    // The finished action may open this window again, so what the event tells is taken first.
    const uint32_t itemId = goodData->ItemID();
    const uint32_t count = goods->m_BuyCount;
    const int32_t expiry = goodData->ItemData() ? goodData->ItemData()->ExpiredTime() : 0;
    const Action<> finished = exdata.OnBuyFinished;
    const ItemDataPtr& item = goodData->ItemData();
    const auto giftBox = Config_t_gift::Instance()->GetConfig(itemId);
    if (item && item->IsExpendable2ndType_ByType(ItemExpendable_2ndType::Packet) && giftBox) {
        if (const ItemDataPtr held = Clients().CItem().GetItemByItemID(itemId)) {
            if (giftBox->f_Type == ItemGift_Type::Gift_Selectable) UI_UseSelectableGiftWnd::CreateWnd(held);
            if (giftBox->f_Type == ItemGift_Type::Gift_Random) UI_UseRandomGiftWnd::CreateWnd(held);
        }
    }
    Close();
    if (finished) finished();
    Events().FireNow(nullptr, Event::QuickBuyResEventArgs::Create(itemId, count, expiry));
}

}  // namespace Modules::UI
