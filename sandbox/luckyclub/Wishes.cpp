// Wishes for wish chips within a role's kinfolk or troupe, the gifts that grant them, and the givers' assist diaries.
// The simulated players of a circle grant its wishes.

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_clothing_shop_const.h"
#include "features/luckyclub/LuckyClubMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/luckyclub/WishCircles.h"
#include "sandbox/luckyclub/WishHelpers.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Company.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using enum EClothingShopType;

// The codes count up from 131101, so kWishedToday is 131102 and kOwnWish is 131108; a new one put
// in the middle would shift those after it. The replies use 0 for success.
enum Refusal : uint32_t {
    kNoCircle = 131101,
    kWishedToday,
    kNotAChip,
    kNoSuchWish,
    kWishComplete,
    kNoGiftsLeft,
    kNoChip,
    kOwnWish,
};

constexpr uint32_t kSecondsPerDay = 86'400;
/// Gifts that complete a wish.
constexpr uint8_t kGiftsPerWish = 3;
/// How long the troupe's helper takes to notice a wish, in seconds.
constexpr double kHelperDelay = 2;
constexpr const char* kHelperName = "Nia";
/// The chips the helper starts with, of each kind.
constexpr uint32_t kHelperChips = 30;

// `received` runs from 0 to kGiftsPerWish and is raised in OnSend. A complete wish is kept, not
// removed.
struct Wish {
    uint32_t chip = 0;
    uint8_t received = 0;
    FIELDS(chip, received)
};

// All but the diary belongs to `day` and may be stale until TodayOf has looked at it, so read the
// counts and wishes through that function. The diary carries on across days and can be read
// directly.
struct Wishes {
    static constexpr const char* kSection = "wishes";
    /// The day the counts below belong to.
    uint32_t day = 0;
    // One count for both circles together, held against f_DailySendCount.
    uint8_t giftsGiven = 0;
    /// Today's wish in each circle, once made.
    std::map<EClothingShopType, Wish> wishes;
    /// Gifts received, oldest first.
    std::vector<ClothingShopAssistDiary> diary;
    FIELDS(day, giftsGiven, wishes, diary)
};

const Item_t_clothing_shop_const& Rules() {
    return Config_t_clothing_shop_const::Instance()->First();
}

// The reset happens on access: whoever first asks for a role's record on a new day clears it, even
// for a role that is offline. At 172,799 seconds the day is 1; one second later it is 2, the
// stored day differs, and the gift count and wishes start over.
Wishes& TodayOf(Game& game, Role& role) {
    Wishes& wishes = role.Section<Wishes>();
    const uint32_t today = game.NowSeconds() / kSecondsPerDay;
    if (wishes.day != today) {
        wishes.day = today;
        wishes.giftsGiven = 0;
        wishes.wishes.clear();
    }
    return wishes;
}

// The two flags tell only that a wish was made today in that circle, not whether it is complete.
void SendWishState(Session& session) {
    const Wishes& wishes = TodayOf(session.GetGame(), session.GetRole());
    session.Send<GameMsg_S2C_ClothingShop_SyncWishInfo>(wishes.giftsGiven,
                                                        wishes.wishes.contains(EClothingShopType_Kinfolk),
                                                        wishes.wishes.contains(EClothingShopType_DanceTroupe));
}

void SendDiary(Session& session) {
    // Reverses a copy for sending newest first; the stored diary has to stay oldest first because
    // OnSend appends to its end.
    std::vector<ClothingShopAssistDiary> diary = session.GetRole().Section<Wishes>().diary;
    std::ranges::reverse(diary);
    session.Send<GameMsg_S2C_ClothingShop_SyncAssistDiary>(diary);
}

bool IsChip(uint32_t itemId) {
    return std::ranges::count(Utility::ConvertExcel::ParseUIntArray2(Rules().f_WishChip), itemId) != 0;
}

// ---- The troupe's helper

/// Gives the wisher the wished chip, by the request a client would send.
void Help(Game& game, uint32_t helperId, uint32_t wisherId, EClothingShopType type) {
    // This runs some time after the wish was made, so both roles and the wish are looked up again.
    // If the day has turned meanwhile, TodayOf has dropped the wish and there is nothing to grant.
    Role* helper = game.GetStore().FindRole(helperId);
    Role* wisher = game.GetStore().FindRole(wisherId);
    if (!helper || !wisher) return;
    const Wishes& wishes = TodayOf(game, *wisher);
    const auto wish = wishes.wishes.find(type);
    if (wish == wishes.wishes.end()) return;
    Engine::Handle<Session> session = game.SessionOf(helperId);
    // A helper who is not online gets a session for this one request, closed again below. A
    // session that was already open is left open.
    const bool isVisit = !session;
    if (isVisit) {
        session = game.OpenSession();
        session->Enter(*helper);
    }
    // The gift passes the same checks as a player's, so it may be refused, for example when other
    // gifts have completed the wish during the delay.
    session->Request(GameMsg_C2S_ClothingShop_Send::Of(wisherId, wish->second.chip, type));
    if (isVisit) session->Close();
}

/// The simulated players of the wisher's circle grant a wish once they notice it.
void CallHelpers(Game& game, Role& wisher, EClothingShopType type) {
    for (const uint32_t memberId : CircleOf(game, wisher.id, type)) {
        const Role* member = game.GetStore().FindRole(memberId);
        // CircleOf lists the wisher as well, who must not be called to grant its own wish.
        if (!member || !member->simulated || memberId == wisher.id) continue;
        // The task keeps ids rather than the role pointers at hand, since it runs later and Help
        // finds the roles anew. Each simulated member sends one gift per wish, so a single helper
        // brings a wish from 0 to 1 of the 3 it needs.
        game.After(kHelperDelay, Engine::Bind(&game, [&game, memberId, wisherId = wisher.id, type] {
                       Help(game, memberId, wisherId, type);
                   }));
    }
}

// ---- Requests

void OnEnter(Session& session) {
    SendWishState(session);
    SendDiary(session);
}

void OnWish(Session& session, const GameMsg_C2S_ClothingShop_Wish& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_ClothingShop_WishRes>(code); };
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    Wishes& wishes = TodayOf(game, role);
    // This also turns away any shop type other than the two circles, as CircleOf returns an empty
    // list for it.
    if (!HasCircle(game, role.id, request.m_nShopType)) return answer(kNoCircle);
    // A completed wish stays in the map until the day turns, so it still counts as today's wish.
    if (wishes.wishes.contains(request.m_nShopType)) return answer(kWishedToday);
    if (!IsChip(request.m_nWishItemType)) return answer(kNotAChip);
    wishes.wishes[request.m_nShopType] = {request.m_nWishItemType, 0};
    answer(0);
    // Called after the wish is stored, because Help reads the chip from the stored wish.
    CallHelpers(game, role, request.m_nShopType);
}

void OnGetWishList(Session& session, const GameMsg_C2S_ClothingShop_GetWishList& request) {
    Game& game = session.GetGame();
    OrderedMap<uint32_t, ClothingShopWishInfo> listed;
    for (const uint32_t roleId : CircleOf(game, session.GetRole().id, request.m_nShopType)) {
        Role* member = game.GetStore().FindRole(roleId);
        if (!member) continue;
        // Going through TodayOf keeps out yesterday's wish of a member who has not been online
        // since. The role's own wish is listed with the others.
        const Wishes& wishes = TodayOf(game, *member);
        const auto wish = wishes.wishes.find(request.m_nShopType);
        if (wish != wishes.wishes.end()) listed[roleId] = {wish->second.chip, wish->second.received};
    }
    session.Send<GameMsg_S2C_ClothingShop_GetWishListRes>(listed);
}

// The fixed rewards of the circle come first, then one roll for each drop id in its list.
std::vector<ItemInfo> GiftRewards(Game& game, EClothingShopType type) {
    const Item_t_clothing_shop_const& rules = Rules();
    const bool isKinfolk = type == EClothingShopType_Kinfolk;
    std::vector<ItemInfo> rewards =
        Utility::ConvertExcel::ParseRewards(isKinfolk ? rules.f_KinfolkFixReward : rules.f_TroupeFixReward);
    for (const int32_t drop :
         Utility::ConvertExcel::ParseIntArray(isKinfolk ? rules.f_KinfolkAssistDrop : rules.f_TroupeAssistDrop))
        rewards.push_back(RollDrop(game, static_cast<uint32_t>(drop)));
    return rewards;
}

void OnSend(Session& session, const GameMsg_C2S_ClothingShop_Send& request) {
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_ClothingShop_SendRes>(code, std::vector<ItemInfo>{});
    };
    Game& game = session.GetGame();
    Role& giver = session.GetRole();
    Role* wisher = game.GetStore().FindRole(request.m_nRoleID);
    // Checked before the circle, because IsInCircle is false for the role itself and the answer
    // would otherwise be kNoCircle.
    if (request.m_nRoleID == giver.id) return refuse(kOwnWish);
    if (!wisher || !IsInCircle(game, giver.id, wisher->id, request.m_nShopType)) return refuse(kNoCircle);
    Wishes& given = TodayOf(game, giver);
    Wishes& wished = TodayOf(game, *wisher);
    const auto wish = wished.wishes.find(request.m_nShopType);
    // The chip has to match as well as the circle, so a gift cannot be a different chip from the
    // one wished for.
    if (wish == wished.wishes.end() || wish->second.chip != request.m_nSendItemType) return refuse(kNoSuchWish);
    if (wish->second.received >= kGiftsPerWish) return refuse(kWishComplete);
    if (given.giftsGiven >= Rules().f_DailySendCount) return refuse(kNoGiftsLeft);
    // Taking the chip is the last check because it changes the giver's bag: a refusal further up
    // must not cost a chip.
    if (!Take(game, giver, {{request.m_nSendItemType, 1, 0}})) return refuse(kNoChip);

    Grant(game, *wisher, {{request.m_nSendItemType, 1, 0}});
    // The third gift raises this from 2 to 3, after which kWishComplete answers further ones.
    ++wish->second.received;
    ++given.giftsGiven;
    // Rolled once and kept, so that the reply shows the same rewards that were granted.
    const std::vector<ItemInfo> rewards = GiftRewards(game, request.m_nShopType);
    Grant(game, giver, rewards);
    session.Send<GameMsg_S2C_ClothingShop_SendRes>(0u, rewards);
    SendWishState(session);

    // The entry is stored whether or not the wisher is online; one who is away gets it with the
    // diary that OnEnter sends.
    wished.diary.push_back({giver.id, request.m_nSendItemType, game.NowSeconds(), request.m_nShopType, false});
    if (const Engine::Handle<Session> wisherSession = game.SessionOf(wisher->id)) {
        wisherSession->Send<GameMsg_S2C_ClothingShop_NotifyUpdateDiary>(giver.id, request.m_nShopType,
                                                                        request.m_nSendItemType);
    }
}

/// At midnight the day's wishes and gifts start again.
void StartDays(Game& game) {
    // The wait is what remains of the day: at 86,390 seconds it is 10. Exactly at midnight it is a
    // full 86,400 and not 0, so the task does not run again at once. Each run schedules the next.
    game.After(kSecondsPerDay - game.NowSeconds() % kSecondsPerDay, Engine::Bind(&game, [&game] {
                   // SendWishState resets the record through TodayOf before sending it. Roles that
                   // are offline are reset when their record is next read.
                   for (const Engine::Handle<Session>& session : game.Players()) SendWishState(*session);
                   StartDays(game);
               }));
}

const Feature kWishes("wishes", [](Handlers& on) {
    on.Start(StartDays);
    on.Enter(OnEnter);
    on.Request(OnWish);
    on.Request(OnGetWishList);
    on.Request(OnSend);
});

}  // namespace

Role& AddWishHelper(Game& game, Role& member) {
    Role& helper = SimulatedRoleNamed(game, kHelperName, SexType::Girl);
    Clubs& clubs = game.GetStore().Section<Clubs>();
    Club* club = clubs.Of(member.id);
    // Joining writes both sides, the club's member list and the helper's own ClubMember section;
    // keep the two in step. A helper who already has a club stays there.
    if (club && !clubs.Of(helper.id)) {
        club->members.emplace_back(helper.id, game.NowSeconds());
        helper.Section<ClubMember>() = {club->info.m_nID, club->info.m_strName};
    }
    std::vector<ItemInfo> chips;
    for (const uint32_t chip : Utility::ConvertExcel::ParseUIntArray2(Rules().f_WishChip))
        chips.push_back({chip, kHelperChips, 0});
    Grant(game, helper, chips);
    return helper;
}

}  // namespace Sandbox
