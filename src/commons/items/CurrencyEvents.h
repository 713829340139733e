/// An amount has changed, and whoever shows it reads it again. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

// The four balances of the role.
struct RefreshGoldEventArgs : EventOf<RefreshGoldEventArgs> {};
struct RefreshPtEventArgs : EventOf<RefreshPtEventArgs> {};
struct RefreshGemEventArgs : EventOf<RefreshGemEventArgs> {};
struct RefreshPetCoinEventArgs : EventOf<RefreshPetCoinEventArgs> {};

// Amounts that are items in the bag.
struct RefreshCometoloEventArgs : EventOf<RefreshCometoloEventArgs> {};
struct RefreshBrushEventArgs : EventOf<RefreshBrushEventArgs> {};
struct RefreshDanceClubCoinEventArgs : EventOf<RefreshDanceClubCoinEventArgs> {};
struct RefreshLuckyStoneEventArgs : EventOf<RefreshLuckyStoneEventArgs> {};
struct RefreshStarLuckyStoneEventArgs : EventOf<RefreshStarLuckyStoneEventArgs> {};
struct RefreshResolveCoinEventArgs : EventOf<RefreshResolveCoinEventArgs> {};
struct RefreshMagazineCoinEventArgs : EventOf<RefreshMagazineCoinEventArgs> {};
struct RefreshPetTicketEventArgs : EventOf<RefreshPetTicketEventArgs> {};
struct RefreshPetClipEventArgs : EventOf<RefreshPetClipEventArgs> {};

/// Gold or pet coins were bought.
struct CurrencyPurchaseResEventArgs : EventOf<CurrencyPurchaseResEventArgs> {};
/// The server has sent the day's counts of such purchases.
struct SyncCurrencyPurchaseEventArgs : EventOf<SyncCurrencyPurchaseEventArgs> {};

/// An exchange shop's row was exchanged: what it cost and what it gave are in the bag.
struct ExchangeShopResEventArgs : EventOf<ExchangeShopResEventArgs> {
    uint16_t ExchangeId = 0;
    FIELDS(ExchangeId)
};

/// Any item's amount in the bag, for those that follow what something costs rather than one amount.
struct RefreshItemAmountEventArgs : EventOf<RefreshItemAmountEventArgs> {
    uint32_t ItemID = 0;
    FIELDS(ItemID)
};

}  // namespace Modules::Event
