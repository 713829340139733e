// The boss fight: one boss for everybody, whose blood falls with each attack and is pushed to every player; each
// player's attacks of the day, within the fight's daily hours; and the steps along the blood, each taken once by a
// player who has attacked.
#include "sandbox/activity/Boss.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_boss.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/boss/BossMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/Boss.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::ActivityBoss;

enum Refusal : uint32_t {
    kNotRunning = 675101,
    kClosedNow,
    kNoAttacks,
    kNoSuchAttack,
    kBossBeaten,
    kNoSuchStep = 675301,
    kNotReached,
    kNotJoined,
    kTaken,
};

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;
/// What an attack takes from the boss, by its result: a loss, a tie, a win.
constexpr uint32_t kDamage[] = {3000, 6000, 10000};

/// The boss's blood in each fight, the same for every player.
struct BossBloods {
    static constexpr const char* kSection = "boss blood";
    OrderedMap<uint32_t, uint32_t> byActivity;
    FIELDS(byActivity)
};

const Item_t_activity_boss* StepRow(uint32_t activityId, uint32_t stepId) {
    const Item_t_activity_boss* found = nullptr;
    for (const auto& row : Config_t_activity_boss::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_RewardID == stepId) found = &row;
    }
    return found;
}

void SendBlood(Session& session) {
    const uint32_t activityId = RunningActivityId(session.GetGame(), session.GetRole(), EActivityType::eFightSprite);
    if (activityId != 0) session.Send<GameMsg_S2C_SyncActivityBossBlood>(BossBloodOf(session.GetGame(), activityId));
}

bool IsInDailyHours(const Game& game, uint32_t activityId) {
    const auto row = Config_t_activity::Instance()->GetConfig(activityId);
    return row && Modules::Client::IsInDayWindow(*row, TimeSpan::FromSeconds(game.NowSeconds() % kSecondsPerDay));
}

void OnAttack(Session& session, const GameMsg_C2S_OnActivityBossAttack& request) {
    using Reply = GameMsg_S2C_OnActivityBossAttackRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), uint8_t(0)); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eFightSprite);
    if (activityId == 0) return refuse(kNotRunning);
    if (!IsInDailyHours(game, activityId)) return refuse(kClosedNow);
    ActivityBoss& fight = BossFightOf(game, role, activityId);
    if (fight.m_nAttackCount == 0) return refuse(kNoAttacks);
    if (request.m_nAttackType > uint8_t(EBossAttackType::eThunder)) return refuse(kNoSuchAttack);
    uint32_t& blood = BossBloodOf(game, activityId);
    if (blood == 0) return refuse(kBossBeaten);

    const auto result = static_cast<uint8_t>(game.GetRandom().Range(0, int(std::size(kDamage))));
    blood -= std::min(blood, kDamage[result]);
    --fight.m_nAttackCount;
    ++fight.m_nTotalAttackCount;
    fight.m_nAttackTime = game.NowSeconds();
    for (const Engine::Handle<Session>& player : game.Players()) {
        if (player->HasRole()) SendBlood(*player);
    }
    session.Send<Reply>(0u, result);
}

void OnTakeStep(Session& session, const GameMsg_C2S_OnActivityBossGetReward& request) {
    using Reply = GameMsg_S2C_OnActivityBossGetRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint8_t stepId = request.m_nRewardID;
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), stepId); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eFightSprite);
    if (activityId == 0) return refuse(kNotRunning);
    const Item_t_activity_boss* step = StepRow(activityId, stepId);
    if (!step) return refuse(kNoSuchStep);
    if (BossBloodOf(game, activityId) > step->f_RewardBlood) return refuse(kNotReached);
    ActivityBoss& fight = BossFightOf(game, role, activityId);
    if (fight.m_nTotalAttackCount == 0) return refuse(kNotJoined);
    if (std::ranges::count(fight.m_setGotRewards, stepId) != 0) return refuse(kTaken);

    // A step gives the first item of its reward, as the step shows it.
    const std::string& cell = BySex(role.Section<Profile>().sex, step->f_RewardM, step->f_RewardF);
    if (const auto reward = Utility::ConvertExcel::ParseReward(cell)) Grant(game, role, {*reward});
    fight.m_setGotRewards.push_back(stepId);
    session.Send<Reply>(0u, stepId);
}

// Named to come after the list of open activities, which the blood follows.
const Feature kBossFight("bossfight", [](Handlers& on) {
    on.Enter(SendBlood);
    on.Request(OnAttack);
    on.Request(OnTakeStep);
});

}  // namespace

uint32_t& BossBloodOf(Game& game, uint32_t activityId) {
    auto& bloods = game.GetStore().Section<BossBloods>().byActivity;
    if (!bloods.contains(activityId)) {
        const Item_t_activity_boss* first = StepRow(activityId, 1);
        bloods[activityId] = first ? first->f_BossBlood : 0;
    }
    return bloods[activityId];
}

}  // namespace Sandbox
