#include "sandbox/player/Progress.h"

#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_main_guid.h"
#include "features/player/PlayerMessages.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kNoSuchGuide = 31501, kNoRewardDue = 31901 };

struct LevelRoad {
    static constexpr const char* kSection = "level road";
    bool paid = false;
    /// The levels up to which each track's rewards have been taken.
    uint16_t basicTaken = 0;
    uint16_t advancedTaken = 0;
    uint32_t takenTime = 0;
    FIELDS(paid, basicTaken, advancedTaken, takenTime)
};

// ---- The guide

/// The strong guide's steps after `finished`.
std::vector<uint16_t> StepsAfter(uint16_t finished) {
    const auto guides = Config_t_main_guid::Instance();
    std::vector<uint16_t> steps;
    uint32_t step = finished < kFirstStrongStep ? kFirstStrongStep : guides->GetNextMainGuideId(finished);
    for (; step != 0; step = guides->GetNextMainGuideId(step)) steps.push_back(static_cast<uint16_t>(step));
    return steps;
}

void FinishGuide(Session& session, uint16_t id) {
    GuideInfo& guide = session.GetRole().Section<Profile>().guide;
    if (IsWeakGuide(id) ? guide.HasPassed(id) : id <= guide.m_nCurGuideID) return;
    if (IsWeakGuide(id)) {
        guide.Pass(id);
    } else {
        guide.m_nCurGuideID = id;
    }
    const auto row = Config_t_main_guid::Instance()->GetConfig(id);
    if (row) GrantBySex(session.GetGame(), session.GetRole(), row->f_RewardM, row->f_RewardF);
}

void OnReportGuide(Session& session, const GameMsg_C2S_SyncGuideInfo& request) {
    const uint16_t id = request.m_nID;
    const bool known = IsWeakGuide(id) || std::ranges::count(StepsAfter(0), id) != 0;
    if (!known) return session.Send<GameMsg_S2C_SyncGuideInfoRes>(kNoSuchGuide);
    FinishGuide(session, id);
    session.Send<GameMsg_S2C_SyncGuideInfoRes>(0);
}

void OnSkipGuide(Session& session, const GameMsg_C2S_SkipGuide&) {
    const std::vector<uint16_t> skipped = StepsAfter(session.GetRole().Section<Profile>().guide.m_nCurGuideID);
    for (const uint16_t step : skipped) FinishGuide(session, step);
    session.Send<GameMsg_S2C_SkipGuideRes>(skipped);
}

// ---- The level road

void SendLevelRoad(Session& session) {
    const LevelRoad& road = session.GetRole().Section<LevelRoad>();
    session.Send<GameMsg_S2C_SyncLevelRoadInfo>(road.paid, road.basicTaken, road.advancedTaken, road.takenTime);
}

void OnTakeLevelRewards(Session& session, const GameMsg_C2S_GetLVReward&) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    LevelRoad& road = role.Section<LevelRoad>();
    const uint16_t level = role.Section<Profile>().level;
    size_t granted = 0;
    for (const auto& row : Config_t_level::Instance()->Array()) {
        if (row.f_RoleLevel > level) continue;
        if (row.f_RoleLevel > road.basicTaken) granted += GrantBySex(game, role, row.f_BasicM, row.f_BasicF).size();
        if (road.paid && row.f_RoleLevel > road.advancedTaken)
            granted += GrantBySex(game, role, row.f_AdvancedM, row.f_AdvancedF).size();
    }
    if (granted == 0) return session.Send<GameMsg_S2C_GetLVRewardRes>(kNoRewardDue, 0, 0);

    road.basicTaken = level;
    if (road.paid) road.advancedTaken = level;
    road.takenTime = game.NowSeconds();
    session.Send<GameMsg_S2C_GetLVRewardRes>(0, road.basicTaken, road.advancedTaken);
}

const Feature kProgress("progress", [](Handlers& on) {
    on.NewRole([](Game&, Role& role) { role.Section<Profile>().guide.m_nCurGuideID = StepsAfter(0).back(); });
    on.Enter(SendLevelRoad);
    on.Request(OnReportGuide);
    on.Request(OnSkipGuide);
    on.Request(OnTakeLevelRewards);
});

}  // namespace

void BeginGuide(Role& role) {
    role.Section<Profile>().guide = {};
}

void OpenPaidLevelRoad(Role& role) {
    role.Section<LevelRoad>().paid = true;
}

}  // namespace Sandbox
