/*
 * Turns a dance grade into gold and experience, cuts both to what the day's limits still allow,
 * and grants them. The amounts earned today are kept in a section of the role, which AwardPrizes
 * resets on a new day and Earn adds to.
 */
#include "sandbox/dance/Prizes.h"

#include "core/utility/Strings.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_system_config.h"
#include "sandbox/bag/Inventory.h"

namespace Sandbox {

using namespace Common;

namespace {

constexpr uint32_t kSecondsPerDay = 86'400;
constexpr uint32_t kGoldLimitSetting = 103;
constexpr uint32_t kExpLimitSetting = 104;
// For each grade from S to D.
constexpr std::array<uint32_t, 5> kGold{500, 400, 300, 200, 100};
constexpr std::array<uint32_t, 5> kExp{100, 80, 60, 40, 20};

struct DanceEarnings {
    static constexpr const char* kSection = "danceEarnings";

    /// Days since 1970.
    uint32_t day = 0;
    uint32_t gold = 0;
    uint32_t exp = 0;
    FIELDS(day, gold, exp)
};

/// Adds as much of the amount as the day's limit leaves room for.
void Earn(std::vector<ItemInfo>& prizes, eConsumeItemType kind, uint32_t amount, uint32_t& today, uint32_t setting) {
    const auto limit = ParseOrZero<uint32_t>(Config_t_system_config::Instance()->GetConfig(setting)->f_value);
    // The inner min keeps the unsigned subtraction from wrapping when today is already past the
    // limit. With a limit of 1000 and 900 earned, an amount of 300 becomes 100.
    amount = std::min(amount, limit - std::min(limit, today));
    if (amount == 0) return;
    today += amount;
    prizes.push_back({Config_t_consume::Instance()->GetConsumeItemID(kind), amount});
}

}  // namespace

GameMsg_S2C_DanceReward AwardPrizes(Game& game, Role& role, const DancingResult& result) {
    DanceEarnings& earnings = role.Section<DanceEarnings>();
    const uint32_t today = game.NowSeconds() / kSecondsPerDay;
    // Must come before Earn, or yesterday's totals would use up today's limit.
    if (earnings.day != today) earnings = {.day = today};

    std::vector<ItemInfo> prizes;
    // Grades count from 1, so grade 1 takes the first entry, 500, and grade 5 the last, 100.
    Earn(prizes, eConsumeItemType::Gold, kGold.at(result.m_nGrade - 1), earnings.gold, kGoldLimitSetting);
    Earn(prizes, eConsumeItemType::Exp, kExp.at(result.m_nGrade - 1), earnings.exp, kExpLimitSetting);
    Grant(game, role, prizes);
    return GameMsg_S2C_DanceReward::Of(prizes, earnings.exp, earnings.gold);
}

}  // namespace Sandbox
