#include "sandbox/guide/Guide.h"

#include "commons/player/PlayerMessages.h"
#include "data/tables/Config_t_main_guid.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;

enum Refusal : uint32_t { kNoSuchGuide = 31501 };

/// The main chain's guides after `finished`. Whoever stopped before its first guide starts there.
std::vector<uint16_t> GuidesAfter(uint16_t finished) {
    const auto guides = Config_t_main_guid::Instance();
    std::vector<uint16_t> chain;
    uint32_t guide = finished < kFirstStrongStep ? kFirstStrongStep : guides->GetNextMainGuideId(finished);
    for (; guide != 0 && chain.size() <= kLastMainGuide; guide = guides->GetNextMainGuideId(guide)) {
        chain.push_back(static_cast<uint16_t>(guide));
    }
    return chain;
}

/// Books the guide once, with its finish rewards.
void FinishGuide(Session& session, uint16_t id) {
    GuideInfo& guide = session.GetRole().Section<Profile>().guide;
    if (IsWeakGuide(id) ? guide.HasPassed(id) : id <= guide.m_nCurGuideID) return;
    if (IsWeakGuide(id)) {
        guide.Pass(id);
    } else {
        guide.m_nCurGuideID = id;
    }
    if (const auto row = Config_t_main_guid::Instance()->GetConfig(id)) {
        GrantBySex(session.GetGame(), session.GetRole(), row->f_RewardM, row->f_RewardF);
    }
}

// Free guides are taken as reported, retired ones too; a main guide must be one of the chain.
void OnReportGuide(Session& session, const GameMsg_C2S_SyncGuideInfo& request) {
    const uint16_t id = request.m_nID;
    const bool known = IsWeakGuide(id) || std::ranges::count(GuidesAfter(0), id) != 0;
    if (!known) return session.Send<GameMsg_S2C_SyncGuideInfoRes>(kNoSuchGuide);
    FinishGuide(session, id);
    session.Send<GameMsg_S2C_SyncGuideInfoRes>(0u);
}

/// Skipping the guide skips all of it: what is left of the main chain and every free guide not yet passed, so that no
/// window offers its guide, nor the waiting room its first dance, to a player who chose to be left alone.
void OnSkipGuide(Session& session, const GameMsg_C2S_SkipGuide&) {
    const GuideInfo& guide = session.GetRole().Section<Profile>().guide;
    std::vector<uint16_t> skipped = GuidesAfter(guide.m_nCurGuideID);
    for (const Item_t_main_guid* row : Config_t_main_guid::Instance()->FreeGuides()) {
        if (!guide.HasPassed(row->f_ID)) skipped.push_back(static_cast<uint16_t>(row->f_ID));
    }
    for (const uint16_t id : skipped) FinishGuide(session, id);
    session.Send<GameMsg_S2C_SkipGuideRes>(skipped);
}

void FinishAllGuides(Game&, Role& role) {
    GuideInfo& guide = role.Section<Profile>().guide;
    guide.m_nCurGuideID = GuidesAfter(0).back();
    for (const Item_t_main_guid* row : Config_t_main_guid::Instance()->FreeGuides()) {
        guide.Pass(static_cast<uint16_t>(row->f_ID));
    }
}

const Feature kGuide("guide", [](Handlers& on) {
    on.NewRole(FinishAllGuides);
    on.Request(OnReportGuide);
    on.Request(OnSkipGuide);
});

}  // namespace

void BeginGuide(Role& role) {
    role.Section<Profile>().guide = {};
}

}  // namespace Sandbox
