/*
 * Checks, converts and refreshes the player's currency balances, which live in the role record of
 * the owning player; the state kept here is the number of purchases of each kind. Pushed refreshes
 * overwrite a balance and then fire the event for that currency. A purchase goes out as a request,
 * and its accepted reply raises the count but changes no balance itself. A failed affordability
 * check can lead on to charging or to the buying window.
 */
#include "commons/player/ClientPlayerCurrencies.h"

#include "commons/items/BagWindows.h"
#include "commons/items/ClientItemData.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/PlayerMessages.h"
#include "commons/player/VipLevelEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Localization.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

using enum CurrencyType;

REFLECT(ClientPlayerCurrencies);

ClientPlayerCurrencies::ClientPlayerCurrencies(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerCurrencies, player);
}

bool ClientPlayerCurrencies::CheckCurrencyEnough(CurrencyType type, uint32_t count) const {
    PATCHABLE(ClientPlayerCurrencies::CheckCurrencyEnough, type, count);
    switch (type) {
        // Gold is signed and may be a debt, while the price is unsigned. A plain comparison would
        // turn -5 into 4294967291 and let the player pay; this one compares the true values.
        case CurrencyType_Gold: return std::cmp_greater_equal(m_player.RoleInfo()->GoldCount, count);
        case CurrencyType_Pt: return m_player.RoleInfo()->PtCount >= count;
        case CurrencyType_Gem: return m_player.RoleInfo()->GemCount >= count;
        case CurrencyType_PetCoin: return m_player.RoleInfo()->PetCoinCount >= count;
        // An unknown currency never counts as enough, so the purchase is refused.
        default: return false;
    }
}

// The result answers only for the balance at the time of the call. It is false even when the
// player goes on to charge, so the caller has to ask again before it spends anything.
bool ClientPlayerCurrencies::CheckCurrencyEnoughAndTurnBuy(CurrencyType type, uint32_t price) {
    PATCHABLE(ClientPlayerCurrencies::CheckCurrencyEnoughAndTurnBuy, type, price);
    if (CheckCurrencyEnough(type, price)) return true;
    switch (type) {
        case CurrencyType_Gem:
            // Charging waits for the player's consent: GoToCharge is handed over as the callback
            // of the box and is not called here.
            UIMessageMgr::ShowMessageBoxOKCancel(Localize("您的钻石不足，是否前去充值？"),
                                                 Bind(this, &ClientPlayerCurrencies::GoToCharge));
            break;
        case CurrencyType_PetCoin:
            UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
            // Pet coins go straight on to buying after the tip, with no question in between.
            BagWindows::BuyCurrency(ECurrencyPurchaseType::ECurrencyPurchaseType_PetCoin);
            break;
        case CurrencyType_Gold:
        case CurrencyType_Pt: UIMessageMgr::ShowMessageTips(Localize("货币不足!")); break;
        default: break;
    }
    return false;
}

void ClientPlayerCurrencies::GoToCharge() {
    PATCHABLE(ClientPlayerCurrencies::GoToCharge);
    AppInterface::FunctionOpen->OpenFunction("hud_charge");
    Events().FireNow(this, OnClickGoToChargeEventArgs::Create());
}

uint32_t ClientPlayerCurrencies::CurrencyToGemByCurrencyType(CurrencyType type, uint32_t count) const {
    PATCHABLE(ClientPlayerCurrencies::CurrencyToGemByCurrencyType, type, count);
    const auto& rates = Config_t_popular_config::Instance()->First();
    // The rate is the amount that one gem is worth, so the count is divided by it: 250 at 100 per
    // gem is 2.5 and costs 3 gems. A rate of 0 gives 0 instead of a division by zero.
    const auto atRate = [count](uint32_t perGem) -> uint32_t {
        if (perGem == 0) return 0;
        return static_cast<uint64_t>(std::ceil(static_cast<float>(count) / static_cast<float>(perGem)));
    };
    switch (type) {
        case CurrencyType_Gem: return count;
        case CurrencyType_Gold: return atRate(rates.f_OneGemToGold);
        case CurrencyType_Pt: return atRate(rates.f_OneGemToPt);
        case CurrencyType_PetCoin: return atRate(rates.f_OneGemToSpriteCoin);
        default: return 0;
    }
}

// The consume table decides which balance an item stands for. An empty result and 0 mean different
// things: the first says that the item is not one of these currencies, the second that there is
// nothing to spend.
std::optional<uint32_t> ClientPlayerCurrencies::BalanceOf(uint32_t itemID) const {
    PATCHABLE(ClientPlayerCurrencies::BalanceOf, itemID);
    const Found<RoleInfoData> role = m_player.RoleInfo();
    switch (Config_t_consume::Instance()->GetConsumeItemType(itemID)) {
        // The clamp comes before the conversion to unsigned, where a debt of -20 would otherwise
        // read as 4294967276.
        case eConsumeItemType::Gold: return role ? std::max(role->GoldCount, 0) : 0;
        case eConsumeItemType::Pt: return role ? role->PtCount : 0;
        case eConsumeItemType::Gem: return role ? role->GemCount : 0;
        case eConsumeItemType::PetCoin: return role ? role->PetCoinCount : 0;
        default: return std::nullopt;
    }
}

std::shared_ptr<ClientItemData> ClientPlayerCurrencies::GetBaseCurrencyCount(uint32_t itemID) const {
    PATCHABLE(ClientPlayerCurrencies::GetBaseCurrencyCount, itemID);
    const auto balance = BalanceOf(itemID);
    // The test is for a value being present, not for its size, so a balance of 0 still goes to
    // CreateItem and only a non-currency gives null.
    return balance ? ClientItemData::CreateItem(itemID, *balance) : nullptr;
}

uint8_t ClientPlayerCurrencies::GetCurrencyBuyCountByType(ECurrencyPurchaseType type) const {
    PATCHABLE(ClientPlayerCurrencies::GetCurrencyBuyCountByType, type);
    // A kind that has not been bought has no entry, and reads as 0.
    return dicECurrencyPurchase.contains(type) ? dicECurrencyPurchase.at(type) : 0;
}

void ClientPlayerCurrencies::SendCurrencyPurchase(ECurrencyPurchaseType type) {
    PATCHABLE(ClientPlayerCurrencies::SendCurrencyPurchase, type);
    // The kind travels along with the callback, since the reply handler needs it to know which
    // count to raise.
    Net().SendMsgCurrencyPurchase(Masked, type,
                                  WithContext(Bind(this, &ClientPlayerCurrencies::OnCurrencyPurchaseRes), type));
}

void ClientPlayerCurrencies::OnCurrencyPurchaseRes(const GameMsg_S2C_CurrencyPurchaseRes& msg,
                                                   ECurrencyPurchaseType type) {
    PATCHABLE(ClientPlayerCurrencies::OnCurrencyPurchaseRes, msg, type);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Counted before the event fires, so that listeners already read the new number without
    // waiting for a full sync.
    ++dicECurrencyPurchase[type];
    Events().FireNow(this, CurrencyPurchaseResEventArgs::Create());
}

void ClientPlayerCurrencies::OnSyncCurrencyPurchase(const GameMsg_S2C_SyncCurrencyPurchase& msg) {
    PATCHABLE(ClientPlayerCurrencies::OnSyncCurrencyPurchase, msg);
    // Replaces the whole map rather than merging, so a kind that the message leaves out reads as 0
    // again.
    dicECurrencyPurchase = msg.m_mapCurrencyPurchase;
    Events().FireNow(this, SyncCurrencyPurchaseEventArgs::Create());
}

// The message carries the new total, not a difference. Each case stores it before firing its
// event, so that listeners read the new balance. The role record must already exist.
void ClientPlayerCurrencies::OnPushMsgRefreshCurrency(const GameMsg_S2C_RefreshCurrency& msg) {
    PATCHABLE(ClientPlayerCurrencies::OnPushMsgRefreshCurrency, msg);
    switch (msg.m_nCurrencyType) {
        case CurrencyType_Gold:
            // The cast restores a debt: a received 4294967291 is stored as -5.
            m_player.RoleInfo()->GoldCount = static_cast<int32_t>(msg.m_nValue);
            Events().FireNow(this, RefreshGoldEventArgs::Create());
            break;
        case CurrencyType_Pt:
            m_player.RoleInfo()->PtCount = msg.m_nValue;
            Events().FireNow(this, RefreshPtEventArgs::Create());
            break;
        case CurrencyType_Gem:
            m_player.RoleInfo()->GemCount = msg.m_nValue;
            Events().FireNow(this, RefreshGemEventArgs::Create());
            break;
        case CurrencyType_PetCoin:
            m_player.RoleInfo()->PetCoinCount = msg.m_nValue;
            Events().FireNow(this, RefreshPetCoinEventArgs::Create());
            break;
        default: break;
    }
}

}  // namespace Modules::Client
