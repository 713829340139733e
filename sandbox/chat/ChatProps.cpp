// Buying and using chat props, answered from the chat-prop table and the role's own props.
#include "sandbox/chat/ChatProps.h"

#include <algorithm>
#include <charconv>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_vip.h"
#include "features/chat/ChatMessages.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/vip/Vip.h"
#include "types/CurrencyType.h"

namespace Sandbox {

using namespace Common;
using namespace Modules::Network;

// Gives 0 for a kind with no entry, the same set that SendProps seeds, so callers need no check
// for a role whose maps are still empty.
uint8_t ChatProps::InUse(EChatPropsType kind) const {
    const auto found = inUse.find(static_cast<uint8_t>(kind));
    return found == inUse.end() ? 0 : found->second;
}

// Id 0 counts as owned before the map is consulted, so the answer holds even before SendProps has
// put 0 into the list. VIP props are not covered here; OnUse asks ComesWithVip for those.
bool ChatProps::Owns(EChatPropsType kind, uint8_t id) const {
    if (id == 0) return true;
    const auto found = owned.find(static_cast<uint8_t>(kind));
    return found != owned.end() && std::ranges::count(found->second, id) != 0;
}

bool IsGameMaster(Game& game, uint32_t roleId) {
    return std::ranges::count(game.GetStore().Section<GameMasters>().roles, roleId) != 0;
}

namespace {

// The codes count up from 15101, so kOwnedAlready is 15102 and kNotOwned 15105. A new code belongs
// at the end, since one put in the middle shifts those after it. Success is sent as 0.
enum Refusal : int32_t { kNoSuchProp = 15101, kOwnedAlready, kNotForSale, kCannotPay, kNotOwned };

// The kind arrives as a raw byte from a request, so a value outside the three named kinds falls to
// None. The result is the second half of the key for looking up a table row.
ChatPropShowType ShownTypeOf(uint8_t kind) {
    switch (static_cast<EChatPropsType>(kind)) {
        case EChatPropsType::EChatPropsType_Emoji: return ChatPropShowType::Emoji;
        case EChatPropsType::EChatPropsType_Bubble: return ChatPropShowType::Bubble;
        case EChatPropsType::EChatPropsType_Color: return ChatPropShowType::Text;
        default: return ChatPropShowType::None;
    }
}

/// "cost type,price"; an empty price is free.
std::pair<uint32_t, uint32_t> PriceOf(const Item_t_chat& row) {
    // For example "2,300" gives type 2 and amount 300, while "300" has no comma and gives {1, 0}.
    // std::from_chars leaves its target untouched when it finds no digits and does not skip
    // spaces, so ",50" keeps type 1 and "2, 50" keeps amount 0.
    const std::string_view price = row.f_Price;
    uint32_t type = 1;
    uint32_t amount = 0;
    const size_t comma = price.find(',');
    if (comma == std::string_view::npos) return {type, amount};
    std::from_chars(price.data(), price.data() + comma, type);
    std::from_chars(price.data() + comma + 1, price.data() + price.size(), amount);
    return {type, amount};
}

void SendProps(Session& session) {
    ChatProps& props = session.GetRole().Section<ChatProps>();
    for (const auto kind : {EChatPropsType::EChatPropsType_Emoji, EChatPropsType::EChatPropsType_Bubble,
                            EChatPropsType::EChatPropsType_Color}) {
        std::vector<uint8_t>& owned = props.owned[static_cast<uint8_t>(kind)];
        // Puts set 0 at the front once; on later entries it is found and the list stays as it is.
        // The indexing above has already created the list for a kind the role had nothing of.
        if (std::ranges::count(owned, 0) == 0) owned.insert(owned.begin(), 0);
        // try_emplace leaves an existing entry alone, so the set chosen in an earlier session
        // survives.
        props.inUse.try_emplace(static_cast<uint8_t>(kind), 0);
    }
    session.Send<GameMsg_S2C_Chat_SyncPropsInfo>(ChatPropsInfo{props.inUse, props.owned});
}

void OnBuy(Session& session, const GameMsg_C2S_Chat_BuyProps& request) {
    Role& role = session.GetRole();
    ChatProps& props = role.Section<ChatProps>();
    const auto kind = static_cast<EChatPropsType>(request.m_nType);
    // The row is looked up by id and kind together, so an id of another kind is refused as no such
    // prop.
    const auto row = Config_t_chat::Instance()->GetConfig(request.m_nPropsID, ShownTypeOf(request.m_nType));
    if (!row) return session.Send<GameMsg_S2C_Chat_BuyPropsRes>(kNoSuchProp);
    if (props.Owns(kind, request.m_nPropsID)) return session.Send<GameMsg_S2C_Chat_BuyPropsRes>(kOwnedAlready);
    const auto [currency, amount] = PriceOf(*row);
    // An amount of 0 is refused rather than handed out, and that includes prices PriceOf could not
    // read.
    if (amount == 0) return session.Send<GameMsg_S2C_Chat_BuyPropsRes>(kNotForSale);
    // Comes after the other checks, so an unknown, owned or unpriced prop is refused before any
    // currency is touched. Nothing after it can refuse.
    if (!SpendCurrency(session.GetGame(), role, static_cast<CurrencyType>(currency), amount))
        return session.Send<GameMsg_S2C_Chat_BuyPropsRes>(kCannotPay);
    props.owned[request.m_nType].push_back(request.m_nPropsID);
    session.Send<GameMsg_S2C_Chat_BuyPropsRes>(0);
}

/// The props that come with the VIP levels that the role has reached, which it owns without buying them.
bool ComesWithVip(Role& role, EChatPropsType kind, uint8_t id) {
    // Levels add up: at level 3 the rows for levels up to 3 count and row 4 is skipped. The rows
    // may stand in any order, since the loop passes over higher ones instead of stopping.
    const uint8_t level = role.Section<Vip>().Level();
    for (const Item_t_vip& row : Config_t_vip::Instance()->Array()) {
        if (row.f_VIP > level) continue;
        // A kind other than the three leaves the pointer null, and the function then returns
        // false.
        const std::string* list = kind == EChatPropsType::EChatPropsType_Emoji    ? &row.f_Chat_Emoji
                                  : kind == EChatPropsType::EChatPropsType_Bubble ? &row.f_Chat_Bubble
                                  : kind == EChatPropsType::EChatPropsType_Color  ? &row.f_Chat_Color
                                                                                  : nullptr;
        if (list && std::ranges::count(Utility::ConvertExcel::ParseByteArray(*list), id) != 0) return true;
    }
    return false;
}

void OnUse(Session& session, const GameMsg_C2S_Chat_UseProps& request) {
    ChatProps& props = session.GetRole().Section<ChatProps>();
    const auto kind = static_cast<EChatPropsType>(request.m_nType);
    if (!Config_t_chat::Instance()->GetConfig(request.m_nPropsID, ShownTypeOf(request.m_nType)))
        return session.Send<GameMsg_S2C_Chat_UsePropsRes>(kNoSuchProp);
    // VIP props are worked out at the moment of use and are not written into the owned list. The
    // table check above comes first, so set 0 needs a row of its kind as well.
    if (!props.Owns(kind, request.m_nPropsID) && !ComesWithVip(session.GetRole(), kind, request.m_nPropsID))
        return session.Send<GameMsg_S2C_Chat_UsePropsRes>(kNotOwned);
    props.inUse[request.m_nType] = request.m_nPropsID;
    session.Send<GameMsg_S2C_Chat_UsePropsRes>(0);
}

}  // namespace

// Shares the row and ownership checks with OnBuy but takes no payment, and tells the client with
// an unlock notice instead of a purchase reply. A prop that merely comes with the role's VIP level
// does not count as owned, so it can still be granted.
bool GrantChatProp(Session& session, uint8_t kind, uint8_t id) {
    ChatProps& props = session.GetRole().Section<ChatProps>();
    if (!Config_t_chat::Instance()->GetConfig(id, ShownTypeOf(kind))) return false;
    if (props.Owns(static_cast<EChatPropsType>(kind), id)) return false;
    props.owned[kind].push_back(id);
    session.Send<GameMsg_S2C_Chat_NotifyUnlockProps>(kind, id);
    return true;
}

namespace {

const Feature kChatProps("chat props", [](Handlers& on) {
    on.Enter(SendProps);
    on.Request(OnBuy);
    on.Request(OnUse);
});

}  // namespace
}  // namespace Sandbox
