// The four balances, and buying more of them.

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Localization.h"
#include "features/bag/ClientItemData.h"
#include "features/bag/CurrencyEvents.h"
#include "features/function/FunctionOpen.h"
#include "features/player/ClientPlayer.h"
#include "features/player/PlayerMessages.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

using enum CurrencyType;

// A role must be present, since the role is read without a check. Any type outside the four below
// counts as not enough, whatever the count.
bool ClientPlayer::CheckCurrencyEnough(CurrencyType type, uint32_t count) const {
    PATCHABLE(ClientPlayer::CheckCurrencyEnough, type, count);
    switch (type) {
        // Gold is signed and may be negative. A plain >= would turn a balance of -5 into
        // 4294967291 and let it pay for anything, whereas this comparison keeps the sign and
        // answers false, even for a count of 0.
        case CurrencyType_Gold: return std::cmp_greater_equal(RoleInfo()->GoldCount, count);
        case CurrencyType_Pt: return RoleInfo()->PtCount >= count;
        case CurrencyType_Gem: return RoleInfo()->GemCount >= count;
        case CurrencyType_PetCoin: return RoleInfo()->PetCoinCount >= count;
        default: return false;
    }
}

// True means only that the balance suffices; nothing is deducted here. Once a prompt or a tip has
// been shown the answer is still false, so the caller has to ask again after the player has bought
// more. An unknown type gives false without any message.
bool ClientPlayer::CheckCurrencyEnoughAndTurnBuy(CurrencyType type, uint32_t price) {
    PATCHABLE(ClientPlayer::CheckCurrencyEnoughAndTurnBuy, type, price);
    if (CheckCurrencyEnough(type, price)) return true;
    switch (type) {
        case CurrencyType_Gem:
            UIMessageMgr::ShowMessageBoxOKCancel(Localize("您的钻石不足，是否前去充值？"),
                                                 Bind(this, &ClientPlayer::GoToCharge));
            break;
        case CurrencyType_PetCoin:
            UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
            UI::UIManager::ShowUISync(UI::UIFlag::ui_currency_buy,
                                      ECurrencyPurchaseType::ECurrencyPurchaseType_PetCoin);
            break;
        case CurrencyType_Gold:
        case CurrencyType_Pt: UIMessageMgr::ShowMessageTips(Localize("货币不足!")); break;
        default: break;
    }
    return false;
}

void ClientPlayer::GoToCharge() {
    PATCHABLE(ClientPlayer::GoToCharge);
    FunctionOpen::Instance().OpenFunction("hud_charge");
    // Fired whatever OpenFunction made of the request, as its result is not looked at.
    Events().FireNow(this, OnClickGoToChargeEventArgs::Create());
}

uint32_t ClientPlayer::CurrencyToGemByCurrencyType(CurrencyType type, uint32_t count) const {
    PATCHABLE(ClientPlayer::CurrencyToGemByCurrencyType, type, count);
    const auto& rates = Config_t_popular_config::Instance()->First();
    // The rate is the amount that one gem buys: 250 at a rate of 100 is 2.5, which rounds up to 3
    // gems. A rate of 0 gives 0 instead of a division by zero, so a result of 0 need not mean that
    // the count was 0.
    const auto atRate = [count](uint32_t perGem) -> uint32_t {
        if (perGem == 0) return 0;
        // As a float, 4294967295 becomes 4294967296, which at a rate of 1 no longer fits 32 bits.
        // Going through 64 bits keeps the conversion from float defined.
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

// The consume table turns the item into a currency, so an empty result means "not a currency"
// while 0 means "a currency, but none of it". Unlike CheckCurrencyEnough, this can be called
// before login.
std::optional<uint32_t> ClientPlayer::BalanceOf(uint32_t itemID) const {
    PATCHABLE(ClientPlayer::BalanceOf, itemID);
    const Found<RoleInfoData> role = RoleInfo();
    switch (Config_t_consume::Instance()->GetConsumeItemType(itemID)) {
        // The debt is cut to 0 while the number is still signed; once converted, -5 would show as
        // 4294967291.
        case eConsumeItemType::Gold: return role ? std::max(role->GoldCount, 0) : 0;
        case eConsumeItemType::Pt: return role ? role->PtCount : 0;
        case eConsumeItemType::Gem: return role ? role->GemCount : 0;
        case eConsumeItemType::PetCoin: return role ? role->PetCoinCount : 0;
        default: return std::nullopt;
    }
}

std::shared_ptr<ClientItemData> ClientPlayer::GetBaseCurrencyCount(uint32_t itemID) const {
    PATCHABLE(ClientPlayer::GetBaseCurrencyCount, itemID);
    const auto balance = BalanceOf(itemID);
    // This tests whether there is a balance, not its size, so a currency at 0 still goes to
    // CreateItem and only an item that is no currency gives null.
    return balance ? ClientItemData::CreateItem(itemID, *balance) : nullptr;
}

uint8_t ClientPlayer::GetCurrencyBuyCountByType(ECurrencyPurchaseType type) const {
    PATCHABLE(ClientPlayer::GetCurrencyBuyCountByType, type);
    return dicECurrencyPurchase.contains(type) ? dicECurrencyPurchase.at(type) : 0;
}

void ClientPlayer::SendCurrencyPurchase(ECurrencyPurchaseType type) {
    PATCHABLE(ClientPlayer::SendCurrencyPurchase, type);
    // The type travels with the request, because the reply handler needs it to know which count to
    // raise.
    Net().SendMsgCurrencyPurchase(Masked, type, WithContext(Bind(this, &ClientPlayer::OnCurrencyPurchaseRes), type));
}

void ClientPlayer::OnCurrencyPurchaseRes(const GameMsg_S2C_CurrencyPurchaseRes& msg, ECurrencyPurchaseType type) {
    PATCHABLE(ClientPlayer::OnCurrencyPurchaseRes, msg, type);
    // A refused purchase leaves the count alone and fires no event.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Only the count of purchases moves here. The balances are set by OnPushMsgRefreshCurrency.
    ++dicECurrencyPurchase[type];
    Events().FireNow(this, CurrencyPurchaseResEventArgs::Create());
}

void ClientPlayer::OnSyncCurrencyPurchase(const GameMsg_S2C_SyncCurrencyPurchase& msg) {
    PATCHABLE(ClientPlayer::OnSyncCurrencyPurchase, msg);
    // Replaces the whole map, including what OnCurrencyPurchaseRes has added. A type that the
    // message leaves out reads as 0 purchases again.
    dicECurrencyPurchase = msg.m_mapCurrencyPurchase;
    Events().FireNow(this, SyncCurrencyPurchaseEventArgs::Create());
}

// The value is the new balance, not a difference. Each case stores it before firing its event, so
// that listeners read the new number.
void ClientPlayer::OnPushMsgRefreshCurrency(const GameMsg_S2C_RefreshCurrency& msg) {
    PATCHABLE(ClientPlayer::OnPushMsgRefreshCurrency, msg);
    switch (msg.m_nCurrencyType) {
        case CurrencyType_Gold:
            // The message carries an unsigned number, and the cast brings back the sign:
            // 4294967291 is stored as -5.
            RoleInfo()->GoldCount = static_cast<int32_t>(msg.m_nValue);
            Events().FireNow(this, RefreshGoldEventArgs::Create());
            break;
        case CurrencyType_Pt:
            RoleInfo()->PtCount = msg.m_nValue;
            Events().FireNow(this, RefreshPtEventArgs::Create());
            break;
        case CurrencyType_Gem:
            RoleInfo()->GemCount = msg.m_nValue;
            Events().FireNow(this, RefreshGemEventArgs::Create());
            break;
        case CurrencyType_PetCoin:
            RoleInfo()->PetCoinCount = msg.m_nValue;
            Events().FireNow(this, RefreshPetCoinEventArgs::Create());
            break;
        default: break;
    }
}

}  // namespace Modules::Client
