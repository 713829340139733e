/*
 * Lets a player choose, buy and be given looks of several types, with the state in one
 * BeautifyInfo section of the role: a map of unlocked ids by type, and a map of the one id in use
 * by type. Requests go through Use or Buy, which return 0 or a refusal code for the handler to
 * send back. Owns is the test shared by choosing, buying and rewarding, so a change to it affects
 * all three.
 */
#include "sandbox/player/Beautify.h"

#include "commons/player/PlayerMessages.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_dance_skin.h"
#include "data/tables/Config_t_primp.h"
#include "sandbox/bag/Inventory.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kNotOwned = 28301, kNotForSale = 28501, kAlreadyOwned, kCannotPay };

struct Beautify {
    static constexpr const char* kSection = "beautify";
    BeautifyInfo info;
    FIELDS(info)
};

std::vector<uint32_t>& Unlocked(Role& role, EBeautifyType type) {
    return role.Section<Beautify>().info.m_mapUnlockBeautifyID[type];
}

bool IsCard(uint32_t itemId) {
    return std::ranges::count(Config_t_animation_card::Instance()->Array(), itemId, &Item_t_animation_card::f_item) !=
           0;
}

// Id 0 means nothing chosen and counts as owned, so Use can clear a choice with it. Action cards
// are looked for in the bag instead of the unlocked list, and IsCard keeps other bag items from
// being used as one.
bool Owns(Role& role, EBeautifyType type, uint32_t id) {
    if (type == EBeautifyType::None || type >= EBeautifyType::Max) return false;
    if (id == 0) return true;
    if (type == EBeautifyType::ActionCard) return IsCard(id) && CountOf(role, id) > 0;
    return std::ranges::count(Unlocked(role, type), id) != 0;
}

std::optional<ItemInfo> PriceOf(EBeautifyType type, uint32_t id) {
    const auto priceIn = [](const auto& row) { return row ? row->Price() : std::nullopt; };
    // An id that does not fit gets no price: 256 as a background is turned away here rather than
    // risk being cut to 0 in eight bits.
    if (type == EBeautifyType::Background && std::in_range<uint8_t>(id))
        return priceIn(Config_t_primp::Instance()->GetConfig(id));
    if (type == EBeautifyType::NoteSkin && std::in_range<uint16_t>(id))
        return priceIn(Config_t_dance_skin::Instance()->GetConfig(id));
    return std::nullopt;
}

uint32_t Use(Role& role, EBeautifyType type, uint32_t id) {
    if (!Owns(role, type, id)) return kNotOwned;
    role.Section<Beautify>().info.m_mapUseBeautifyID[type] = id;
    return 0;
}

uint32_t Buy(Game& game, Role& role, EBeautifyType type, uint32_t id) {
    const auto price = PriceOf(type, id);
    if (!price) return kNotForSale;
    // Ownership is checked before payment, so asking again for something owned costs nothing. The
    // id is added only after Take has succeeded.
    if (Owns(role, type, id)) return kAlreadyOwned;
    if (!Take(game, role, {*price})) return kCannotPay;
    Unlocked(role, type).push_back(id);
    return 0;
}

void OnSetting(Session& session, const GameMsg_C2S_BeautifySetting& request) {
    const uint32_t code = Use(session.GetRole(), request.m_nBeautifyType, request.m_nBeautifyID);
    session.Send<GameMsg_S2C_BeautifySettingRes>(code, request.m_nBeautifyType, request.m_nBeautifyID);
}

void OnBuy(Session& session, const GameMsg_C2S_BeautifyBuy& request) {
    const uint32_t code = Buy(session.GetGame(), session.GetRole(), request.m_nBeautifyType, request.m_nBeautifyID);
    session.Send<GameMsg_S2C_BeautifyBuyRes>(code, request.m_nBeautifyType, request.m_nBeautifyID);
}

void OnEquipCard(Session& session, const GameMsg_C2S_EquipAnimCard& request) {
    session.Send<GameMsg_S2C_EquipAnimCardRes>(Use(session.GetRole(), EBeautifyType::ActionCard, request.m_nCardID));
}

void SendBeautify(Session& session) {
    session.Send<GameMSG_S2C_SyncBeautifyInfo>(session.GetRole().Section<Beautify>().info);
}

const Feature kBeautify("beautify", [](Handlers& on) {
    on.Enter(SendBeautify);
    on.Request(OnSetting);
    on.Request(OnBuy);
    on.Request(OnEquipCard);
});

}  // namespace

uint32_t BeautifyInUse(Role& role, EBeautifyType type) {
    // Reads with contains and at, so that asking about a type never chosen adds no entry to the
    // map.
    const auto& inUse = role.Section<Beautify>().info.m_mapUseBeautifyID;
    return inUse.contains(type) ? inUse.at(type) : 0;
}

void UnlockBeautify(Game& game, Role& role, EBeautifyType type, uint32_t id) {
    // A repeated reward ends here, without a second entry or a second message.
    if (Owns(role, type, id)) return;
    Unlocked(role, type).push_back(id);
    if (const auto session = game.SessionOf(role.id)) session->Send<GameMsg_S2C_NotifyUnlockBeautify>(type, id);
}

}  // namespace Sandbox
