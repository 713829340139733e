// The angel box. A day is a period: the box may be bought its row's number of times a day, each purchase gives its
// reward and a code and pours its gems into the pool, and at midnight the day's codes are drawn. The tier that the
// day's count of codes reaches says how many codes win and what share of the pool each takes.
#include "sandbox/activity/AngelBox.h"

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/ActivityBlocks.h"
#include "sandbox/bag/Inventory.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

enum Refusal : uint32_t {
    kNotRunning = 675501,
    kSoldOut = 52302,
};

/// A role's box of one day, and its codes of the day before.
struct AngelBoxCodes {
    static constexpr const char* kSection = "angel box codes";
    uint32_t day = 0;
    uint8_t bought = 0;
    std::vector<uint32_t> codes;
    std::vector<uint32_t> lastCodes;
    FIELDS(day, bought, codes, lastCodes)
};

/// The server's side of the box: the day whose codes are being handed out, and the last draw.
struct AngelBoxDraws {
    static constexpr const char* kSection = "angel box draws";
    uint32_t day = 0;
    uint32_t issued = 0;
    uint32_t nextCode = 1;
    std::vector<uint32_t> winning;
    FIELDS(day, issued, nextCode, winning)
};

uint32_t Today(const Game& game) {
    return game.NowSeconds() / kSecondsPerDay;
}

const Item_t_activity_angelbox* RunningRow(Game& game, Role& role) {
    const uint32_t id = RunningActivityId(game, role, EActivityType::eLuckyBox);
    const Item_t_activity_angelbox* found = nullptr;
    for (const auto& row : Config_t_activity_angelbox::Instance()->Array()) {
        if (id != 0 && row.f_ActivityID == id) found = &row;
    }
    return found;
}

uint32_t PoolOf(const Item_t_activity_angelbox& row, uint32_t issued) {
    return row.f_BaseGemCount + row.f_PourIntoGemCount * issued;
}

/// The first tier, in the row's order, whose count of codes reaches those issued; else the last. Winners and share
/// (in percent) of that tier.
std::pair<uint32_t, uint32_t> TierOf(const Item_t_activity_angelbox& row, uint32_t issued) {
    const std::vector<std::string_view> rates = Split(row.f_CodeRewardGradient, '|');
    const std::vector<std::string_view> winners = Split(row.f_Winners, '|');
    const std::vector<std::string_view> shares = Split(row.f_BisectionRatio, '|');
    const size_t tiers = std::min({rates.size(), winners.size(), shares.size()});
    if (tiers == 0) return {0, 0};
    size_t tier = tiers - 1;
    for (size_t i = 0; i < tiers; ++i) {
        if (ParseOrZero<uint32_t>(rates[i]) >= issued) {
            tier = i;
            break;
        }
    }
    std::string_view share = shares[tier];
    if (share.ends_with('%')) share.remove_suffix(1);
    return {ParseOrZero<uint32_t>(winners[tier]), ParseOrZero<uint32_t>(share)};
}

/// Draws the codes of a day that has passed, and starts the new day's.
void DrawIfDue(Game& game, const Item_t_activity_angelbox& row) {
    AngelBoxDraws& draws = game.GetStore().Section<AngelBoxDraws>();
    if (draws.day == Today(game)) return;
    std::vector<std::pair<uint32_t, Role*>> entries;
    for (Role& role : game.GetStore().Roles()) {
        const AngelBoxCodes& mine = role.Section<AngelBoxCodes>();
        if (mine.day != draws.day) continue;
        for (const uint32_t code : mine.codes) entries.emplace_back(code, &role);
    }
    draws.winning.clear();
    const auto [winners, share] = TierOf(row, draws.issued);
    const ItemInfo poolItem = ParseReward(row.f_pool).value_or(ItemInfo{});
    const uint32_t prize = static_cast<uint32_t>(uint64_t{PoolOf(row, draws.issued)} * share / 100);
    for (uint32_t i = 0; i < winners && !entries.empty(); ++i) {
        const auto pick = static_cast<size_t>(game.GetRandom().Next() % entries.size());
        draws.winning.push_back(entries[pick].first);
        if (poolItem.m_nItemID != 0 && prize > 0) Grant(game, *entries[pick].second, {{poolItem.m_nItemID, prize}});
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::ranges::sort(draws.winning);
    draws.day = Today(game);
    draws.issued = 0;
    game.GetStore().MarkChanged();
}

/// The role's box of today: yesterday's codes become the last period's, and the purchases start again.
AngelBoxCodes& CodesOf(Game& game, Role& role) {
    AngelBoxCodes& mine = role.Section<AngelBoxCodes>();
    if (mine.day == Today(game)) return mine;
    mine.lastCodes = mine.day + 1 == Today(game) ? mine.codes : std::vector<uint32_t>{};
    mine.codes.clear();
    mine.bought = 0;
    mine.day = Today(game);
    role.MarkChanged();
    return mine;
}

void OnGetGemCount(Session& session, const GameMsg_C2S_ActivityAngelBox_GetGemCount&) {
    Game& game = session.GetGame();
    const Item_t_activity_angelbox* row = RunningRow(game, session.GetRole());
    if (!row) return session.Send<GameMsg_S2C_ActivityAngelBox_GetGemCountRes>(0u, 0u);
    DrawIfDue(game, *row);
    const AngelBoxDraws& draws = game.GetStore().Section<AngelBoxDraws>();
    session.Send<GameMsg_S2C_ActivityAngelBox_GetGemCountRes>(PoolOf(*row, draws.issued), draws.issued);
}

void OnGetCode(Session& session, const GameMsg_C2S_ActivityAngelBox_GetCode&) {
    Game& game = session.GetGame();
    if (const Item_t_activity_angelbox* row = RunningRow(game, session.GetRole())) DrawIfDue(game, *row);
    const AngelBoxCodes& mine = CodesOf(game, session.GetRole());
    session.Send<GameMsg_S2C_ActivityAngelBox_GetCodeRes>(mine.codes, mine.lastCodes,
                                                          game.GetStore().Section<AngelBoxDraws>().winning);
}

void WriteAngelBox(Game& game, Role& role, const Item_t_activity& row, GameMsg_S2C_SyncAllActivityData& list) {
    if (const Item_t_activity_angelbox* box = RunningRow(game, role)) DrawIfDue(game, *box);
    auto& record = list.m_angelBox;
    record.m_nBuyCount = CodesOf(game, role).bought;
    // The draw is at the next midnight.
    record.m_nOpenRewardTime = game.NowSeconds() + SecondsToMidnight(game);
    (void)row;
}

const bool kBlock = ActivityBlocks::Add(EActivityType::eLuckyBox, WriteAngelBox);

const Feature kAngelBox("angel box", [](Handlers& on) {
    on.Request(OnGetGemCount);
    on.Request(OnGetCode);
});

}  // namespace

uint32_t AngelBoxRefusal(Game& game, Role& role, uint32_t productId, uint32_t unpaid) {
    bool isBox = false;
    for (const auto& row : Config_t_activity_angelbox::Instance()->Array()) isBox |= row.f_RechargeID == productId;
    if (!isBox) return 0;
    const Item_t_activity_angelbox* row = RunningRow(game, role);
    if (!row || row->f_RechargeID != productId) return kNotRunning;
    return uint64_t{CodesOf(game, role).bought} + unpaid >= row->f_PurchaseLimitCount ? kSoldOut : 0;
}

void DeliverAngelBox(Game& game, Role& role, uint32_t productId) {
    const Item_t_activity_angelbox* row = RunningRow(game, role);
    if (!row || row->f_RechargeID != productId) return;
    DrawIfDue(game, *row);
    AngelBoxCodes& mine = CodesOf(game, role);
    if (mine.bought < UINT8_MAX) ++mine.bought;
    Grant(game, role, ParseRewards(row->f_Reward));
    AngelBoxDraws& draws = game.GetStore().Section<AngelBoxDraws>();
    const uint32_t code = draws.nextCode++;
    ++draws.issued;
    mine.codes.push_back(code);
    role.MarkChanged();
    game.GetStore().MarkChanged();
    if (const auto session = game.SessionOf(role.id))
        session->Send<GameMsg_S2C_ActivityAngelBox_NotifyNewCode>(code, PoolOf(*row, draws.issued));
}

}  // namespace Sandbox
