// The achievements of each role: the counts that its deeds raise, what they reach, and the two claims.
#include "sandbox/attainment/Attainments.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/tables/Config_t_attainment.h"
#include "data/tables/Config_t_attainment_reward.h"
#include "data/tables/Config_t_item.h"
#include "features/attainment/AttainmentMessages.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

// Each enumerator after a numbered one takes the next value, so kNotReached is 563602,
// kRewardTaken 563603 and kTooFewPoints 563802. Inserting one in the middle would change the codes
// that the client receives. Success is answered with 0.
enum Refusal : uint32_t {
    kNoSuchAttainment = 563601,
    kNotReached,
    kRewardTaken,
    kNoSuchPointReward = 563801,
    kTooFewPoints,
    kPointRewardTaken,
};

uint8_t Key(EAttainmentType type) {
    return static_cast<uint8_t>(type);
}

uint8_t Key(EAttainmentEvent attEvent) {
    return static_cast<uint8_t>(attEvent);
}

// A missing event gets an entry with count 0, so even a read can grow the book. The reference
// points into a vector and holds only until another entry is added.
AttainmentCount& CountOf(AttainmentBook& book, uint8_t attEvent) {
    const auto found = std::ranges::find(book.counts, attEvent, &AttainmentCount::attEvent);
    if (found != book.counts.end()) return *found;
    return book.counts.emplace_back(AttainmentCount{attEvent, 0});
}

// Works as CountOf does: a category that is asked for the first time is added with no points and
// nothing claimed.
AttainmentPoints& PointsOf(AttainmentBook& book, uint8_t type) {
    const auto found = std::ranges::find(book.points, type, &AttainmentPoints::type);
    if (found != book.points.end()) return *found;
    return book.points.emplace_back(AttainmentPoints{.type = type});
}

// Null means not reached yet, since an entry exists only from completion on. The pointer goes into
// the vector, so a later push_back may invalidate it.
AttainmentState* Reached(AttainmentBook& book, uint16_t id) {
    const auto found = std::ranges::find(book.reached, id, &AttainmentState::id);
    return found == book.reached.end() ? nullptr : &*found;
}

/// Completes what the event's count reaches and adds its points to its category.
void CompleteReached(Game& game, AttainmentBook& book, uint8_t attEvent) {
    const uint32_t value = CountOf(book, attEvent).value;
    for (const Item_t_attainment& row : Config_t_attainment::Instance()->Array()) {
        // One call can complete several rows: a count that jumps from 3 to 10 completes those at 5
        // and at 10. The last test lets an achievement complete once, so its points are not added
        // again when a count falls and then climbs back.
        if (Key(row.f_AchieveEvent) != attEvent || row.f_Value > value || Reached(book, row.f_AchieveID)) continue;
        book.reached.push_back({row.f_AchieveID, game.NowSeconds(), false});
        PointsOf(book, Key(row.f_AchieveType)).total += row.f_PointReward;
    }
}

// Stores the new count first, because CompleteReached reads it back from the book. An unchanged
// count stops at once, so calling this repeatedly with the same value sends nothing.
void SetCount(Game& game, Role& role, uint8_t attEvent, uint32_t value) {
    AttainmentBook& book = role.Section<AttainmentBook>();
    if (CountOf(book, attEvent).value == value) return;
    CountOf(book, attEvent).value = value;
    CompleteReached(game, book, attEvent);
    // The count and what it completes are kept for an offline role too; only the message needs a
    // session.
    if (const auto session = game.SessionOf(role.id)) {
        Engine::OrderedMap<uint8_t, uint32_t> changed;
        changed[attEvent] = value;
        session->Send<GameMsg_S2C_Attainment_UpdateStatistics>(changed);
    }
}

/// A role's first login of a day counts one more day.
void CountLoginDay(Game& game, Role& role) {
    AttainmentBook& book = role.Section<AttainmentBook>();
    // Whole days since the epoch: second 172,799 belongs to day 1 and second 172,800 to day 2.
    // Logging in again within the same day finds the same number and counts nothing.
    const uint32_t today = game.NowSeconds() / kSecondsPerDay;
    if (book.lastLoginDay == today) return;
    book.lastLoginDay = today;
    const uint8_t login = Key(EAttainmentEvent::EAttainmentEvent_Login);
    // Raised in the book directly, not through SetCount, so no update goes out for it; the full
    // state that SendAttainments sends next carries the new count.
    ++CountOf(book, login).value;
    CompleteReached(game, book, login);
}

/// What the role's state counts by itself, brought up to date before the state is sent.
void CountStanding(Game& game, Role& role) {
    AttainmentBook& book = role.Section<AttainmentBook>();
    const uint8_t level = Key(EAttainmentEvent::EAttainmentEvent_Level);
    CountOf(book, level).value = role.Section<Profile>().level;
    // Runs even when the level is unchanged, so a row that the stored level already satisfies but
    // that is not in the book completes here.
    CompleteReached(game, book, level);
}

// The three counting steps come first because they can complete achievements and add points, and
// the message below is a copy of the book as they leave it.
void SendAttainments(Session& session) {
    CountLoginDay(session.GetGame(), session.GetRole());
    CountStanding(session.GetGame(), session.GetRole());
    CountWardrobe(session.GetGame(), session.GetRole());
    const AttainmentBook& book = session.GetRole().Section<AttainmentBook>();
    GameMsg_S2C_Attainment_SyncInfo msg;
    for (const AttainmentPoints& points : book.points) {
        msg.m_mapGotPoint[points.type] = points.gotPoint;
        msg.m_mapTotalPoint[points.type] = points.total;
    }
    for (const AttainmentState& state : book.reached) {
        // The braces fill the message by position, claimed flag first and time second, which is
        // the reverse of their order in AttainmentState.
        msg.m_mapAttainment[state.id] = {state.gotReward, state.completeTime};
    }
    for (const AttainmentCount& count : book.counts) msg.m_mapStatistics[count.attEvent] = count.value;
    session.Send(std::move(msg));
}

// Checks run from the table to the book: an unknown id, one not reached and one already claimed
// each get their own code, and none of them changes the role.
void OnGetReward(Session& session, const GameMsg_C2S_Attainment_GetReward& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Attainment_GetRewardRes>(code); };
    const auto row = Config_t_attainment::Instance()->GetConfig(request.m_nAttainmentID);
    if (!row) return answer(kNoSuchAttainment);
    AttainmentState* state = Reached(role.Section<AttainmentBook>(), request.m_nAttainmentID);
    if (!state) return answer(kNotReached);
    if (state->gotReward) return answer(kRewardTaken);
    // Marked before the reward is given. `state` points into book.reached, and an achievement
    // completed by the grant itself could move that vector.
    state->gotReward = true;
    GrantBySex(game, role, row->f_MaleReward, row->f_FemaleReward);
    answer(0);
    // Comes after the answer, so the client hears that the claim succeeded before GrantTitle sends
    // the title update. A title id of 0 means that the row has none.
    if (row->f_TitleID != 0) GrantTitle(game, role, row->f_TitleID);
}

void OnGetPointReward(Session& session, const GameMsg_C2S_Attainment_GetPointReward& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_Attainment_GetPointRewardRes>(code); };
    const auto& rows = Config_t_attainment_reward::Instance()->Array();
    // The request must name the exact points of a row in that category. With rows at 10 and 20,
    // asking for 15 is refused as no such reward.
    const auto isAsked = [&](const Item_t_attainment_reward& row) {
        return Key(row.f_AchieveType) == request.m_nType && row.f_Points == request.m_nPointReward;
    };
    if (std::ranges::none_of(rows, isAsked)) return answer(kNoSuchPointReward);
    AttainmentPoints& points = PointsOf(role.Section<AttainmentBook>(), request.m_nType);
    // Compares with all points ever earned. Claiming spends none of them; it only moves gotPoint
    // up.
    if (points.total < request.m_nPointReward) return answer(kTooFewPoints);
    if (points.gotPoint >= request.m_nPointReward) return answer(kPointRewardTaken);

    // Taking a reward takes every one below it too, so nothing is left behind the claimed-up-to mark.
    std::vector<uint16_t> titles;
    for (const Item_t_attainment_reward& row : rows) {
        if (Key(row.f_AchieveType) != request.m_nType) continue;
        // With 10 points claimed and 30 asked for, rows at 20 and 30 are granted, while those at
        // 10 and 50 are passed over.
        if (row.f_Points <= points.gotPoint || row.f_Points > request.m_nPointReward) continue;
        GrantBySex(game, role, row.f_MaleReward, row.f_FemaleReward);
        if (row.f_TitleID != 0) titles.push_back(row.f_TitleID);
    }
    points.gotPoint = request.m_nPointReward;
    answer(0);
    // Held back until the answer has gone out, so title updates follow the reply as they do in
    // OnGetReward.
    for (const uint16_t title : titles) GrantTitle(game, role, title);
}

const Feature kAttainments("attainments", [](Handlers& on) {
    on.Enter(SendAttainments);
    on.Request(OnGetReward);
    on.Request(OnGetPointReward);
});

}  // namespace

// Turns an increase into the new total and leaves storing, completing and sending to SetCount. An
// amount of 0 changes nothing and sends nothing.
void CountAttainment(Game& game, Role& role, EAttainmentEvent attEvent, uint32_t amount) {
    const uint8_t key = Key(attEvent);
    const uint32_t value = CountOf(role.Section<AttainmentBook>(), key).value;
    SetCount(game, role, key, value + amount);
}

void ReachAttainment(Game& game, Role& role, EAttainmentEvent attEvent, uint32_t value) {
    SetCount(game, role, Key(attEvent), value);
}

void CountWardrobe(Game& game, Role& role) {
    using enum ItemCoustum_2rdType;
    // A set per part, so copies of one garment count once: hair stacks of items 7, 7 and 9 give 2.
    std::map<ItemCoustum_2rdType, std::set<uint32_t>> owned;
    for (const auto& [singleId, stack] : role.Section<Bag>().stacks) {
        const auto row = Config_t_item::Instance()->GetConfig(stack.m_nType);
        // Stacks whose item is not in the table, or is no garment, are left out.
        if (row && row->f_Type1 == Item_1stType::Equip) owned[row->Part()].insert(stack.m_nType);
    }
    // Only the parts listed here feed an event; garments of other parts are gathered above but not
    // reported.
    const std::pair<ItemCoustum_2rdType, EAttainmentEvent> counted[] = {
        {Hair, EAttainmentEvent::EAttainmentEvent_Hair},    {Coat, EAttainmentEvent::EAttainmentEvent_Coat},
        {Pants, EAttainmentEvent::EAttainmentEvent_Pants},  {Shoes, EAttainmentEvent::EAttainmentEvent_Shoes},
        {AllBody, EAttainmentEvent::EAttainmentEvent_Suit}, {Back, EAttainmentEvent::EAttainmentEvent_Back},
        {Vehicle, EAttainmentEvent::EAttainmentEvent_Horse}};
    for (const auto& [part, attEvent] : counted) {
        const auto found = owned.find(part);
        // A part without garments is reported as 0 rather than skipped, so the count drops when
        // its last garment has gone.
        ReachAttainment(game, role, attEvent, found == owned.end() ? 0 : static_cast<uint32_t>(found->second.size()));
    }
}

}  // namespace Sandbox
