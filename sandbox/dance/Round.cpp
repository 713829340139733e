/*
 * Runs a dance through loading, dancing and its end. Entrants report in, each report that may
 * complete a phase calls Advance, and Advance moves on when every entrant is done or ends the
 * round when it is deserted. Scores must match the check code, and in bubble mode the recomputed
 * total, before they reach a scorecard. Timers remove entrants who keep the others waiting. A solo
 * round takes the same path, but has no room and hands its result to a callback.
 */
#include "sandbox/dance/Round.h"

#include <fmt/format.h>

#include "data/tables/Config_t_dance_bubble.h"
#include "engine/base/Log.h"
#include "sandbox/activity/DanceParty.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/dance/Prizes.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

constexpr uint8_t kFullRate = 100;
constexpr float kLeastSkill = 0.45f;
constexpr float kMostSkill = 0.8f;
// Below 2 to the power of 32, so a code always fits the eight hex digits it is padded to; 255
// gives 000000ff.
constexpr int kCheckCodes = 1'000'000'000;

/// Each failed try is one level worse.
eNoteJudgeLevel RollJudgement(Random& random, float skill) {
    // With a skill of 0.8 and evenly spread draws, Perfect comes up 80% of the time and the next
    // level 16%. Level 0 takes whatever is left.
    int level = static_cast<int>(eNoteJudgeLevel::Perfect);
    while (level > 0 && random.Range(0.f, 1.f) > skill) --level;
    return static_cast<eNoteJudgeLevel>(level);
}

}  // namespace

Round::Round(Game& game, Room& room, const DanceInfo& settings)
    : m_game(game),
      m_room(room),
      m_mode(settings.m_nMusicMode),
      m_rules(ModeRules::Of(settings.m_nMusicMode)),
      m_checkCode(fmt::format("{:08x}", game.GetRandom().Range(0, kCheckCodes))) {
    for (const Member& member : room.members) {
        // Simulated members start out as done, so loading waits for real players only, the
        // audience among them.
        m_entrants.push_back({.roleId = member.Id(),
                              .session = member.session,
                              .isDancer = member.IsDancer(),
                              .isSimulated = member.IsSimulated(),
                              .isDone = member.IsSimulated(),
                              .skill = game.GetRandom().Range(kLeastSkill, kMostSkill)});
    }
    room.BeginDance();
    // Needs the entrants in place, since they are the ones it sends to.
    Announce(settings);
    SetDeadline();
}

// m_room stays empty, so End has no room to release, and m_onResult makes Advance skip the prizes
// and attainments.
Round::Round(Game& game, Session& dancer, const DanceInfo& settings, SoloResult onResult)
    : m_game(game),
      m_mode(settings.m_nMusicMode),
      m_rules(ModeRules::Of(settings.m_nMusicMode)),
      m_checkCode(fmt::format("{:08x}", game.GetRandom().Range(0, kCheckCodes))),
      m_onResult(std::move(onResult)) {
    m_entrants.push_back({.roleId = dancer.GetRole().id, .session = Handle<Session>(dancer), .isDancer = true});
    Announce(settings);
    SetDeadline();
}

// Neither sends the preparing push nor touches CheckCodes. OnScore checks digests against the code
// passed in, so it must be the one the client signs with.
Round::Round(Game& game, Session& dancer, const DanceInfo& settings, std::string checkCode, SoloResult onResult)
    : m_game(game),
      m_mode(settings.m_nMusicMode),
      m_rules(ModeRules::Of(settings.m_nMusicMode)),
      m_checkCode(std::move(checkCode)),
      m_onResult(std::move(onResult)) {
    m_entrants.push_back({.roleId = dancer.GetRole().id, .session = Handle<Session>(dancer), .isDancer = true});
    SetDeadline();
}

void Round::Announce(const DanceInfo& settings) {
    Send(GameMsg_S2C_Preparing::Of(settings, m_checkCode));
    for (const Entrant& entrant : m_entrants) {
        // Replaces the code of any earlier announcement, so the map holds the latest one for each
        // role.
        if (!entrant.isSimulated) m_game.State<CheckCodes>().byRole[entrant.roleId] = m_checkCode;
    }
}

// False for everyone once the round is over, which frees its players for another round before this
// one is destroyed.
bool Round::Includes(uint32_t roleId) const {
    return !IsOver() && std::ranges::count(m_entrants, roleId, &Entrant::roleId) != 0;
}

// The role must be an entrant, because the search result is dereferenced unchecked. TellRound
// ensures this through Includes.
Round::Entrant& Round::EntrantOf(uint32_t roleId) {
    return *std::ranges::find(m_entrants, roleId, &Entrant::roleId);
}

void Round::Send(const GameMsgBase& message) const {
    for (const Entrant& entrant : m_entrants) entrant.session->Send(message);
}

// ---- Loading

void Round::OnProgress(uint32_t roleId, uint8_t rate) {
    if (m_phase != Phase::Loading) return;
    // Simulated dancers are the quickest to load.
    for (const Entrant& entrant : m_entrants) {
        if (!entrant.isDancer) continue;
        // The rate is capped at 100. Audience members are skipped above, so their own progress is
        // not passed on, though their report still shows the simulated dancers as loaded.
        if (entrant.roleId == roleId) Send(GameMsg_S2C_PreparingProgress::Of(roleId, std::min(rate, kFullRate)));
        if (entrant.isSimulated) Send(GameMsg_S2C_PreparingProgress::Of(entrant.roleId, kFullRate));
    }
}

void Round::OnLoaded(uint32_t roleId) {
    if (m_phase != Phase::Loading) return;
    EntrantOf(roleId).isDone = true;
    Advance();
}

void Round::StartDancing() {
    m_phase = Phase::Dancing;
    // From here isDone means finished instead of loaded, so real entrants start again at false.
    // Simulated ones stay done and are never waited for.
    for (Entrant& entrant : m_entrants) entrant.isDone = entrant.isSimulated;
    Send(GameMsg_S2C_EnterDancingScene::Of());
    Send(GameMsg_S2C_StartDancing::Of());
}

// ---- Dancing

void Round::OnScore(uint32_t roleId, const GameMsg_C2S_SyncRoundScore& report) {
    Entrant& sender = EntrantOf(roleId);
    // Simulated entrants are done throughout, so whoever gets past this is a real player who has
    // not finished yet.
    if (m_phase != Phase::Dancing || sender.isDone) {
        return Log::Warning("Role {} has sent a score outside its dance", roleId);
    }
    if (report.receivedDigest != report.Digest(m_checkCode)) {
        return Log::Error("Score {} of role {} has a wrong digest", report.m_nRound, roleId);
    }

    if (sender.isDancer && m_mode == Common::DanceModeType::Bubble) {
        // Made at the first bubble report and then kept for the whole round, as combo and burst
        // hits run on between reports.
        if (!sender.bubbleCheck) sender.bubbleCheck.emplace(Config_t_dance_bubble::Instance()->First());
        // A refused report leaves the combo and the burst hits as they were.
        BubbleCheck check = *sender.bubbleCheck;
        const int32_t expected = check.Score(report);
        if (expected != report.m_nScore) {
            return Log::Error("Score {} of role {} claims {}, and its judgements make {}", report.m_nRound, roleId,
                              report.m_nScore, expected);
        }
        *sender.bubbleCheck = check;
    }
    if (sender.isDancer) {
        // Recorded before the announcement, which reads rank, combo and total from the card.
        sender.card.Record(report.m_vectRanks, report.m_nScore);
        AnnounceScore(sender, report.m_nRound);
    }
    // One real entrant, the first in the list, sets the pace, or simulated dancers would play each
    // note once per player. If that entrant leaves, the next real one takes over. The search
    // always finds somebody, since the sender is real.
    if (std::ranges::find(m_entrants, false, &Entrant::isSimulated)->roleId != roleId) return;
    for (Entrant& entrant : m_entrants) {
        if (entrant.isSimulated && entrant.isDancer) PlayAlong(entrant, report);
    }
}

// Takes the notes from the report but rolls its own judgement for each, so the simulated score
// differs from the sender's.
void Round::PlayAlong(Entrant& dancer, const GameMsg_C2S_SyncRoundScore& report) {
    for (const RankInfo& note : report.m_vectRanks) {
        dancer.card.Play(m_rules, note, RollJudgement(m_game.GetRandom(), dancer.skill));
    }
    AnnounceScore(dancer, report.m_nRound);
}

void Round::AnnounceScore(const Entrant& dancer, uint16_t roundNumber) const {
    const Scorecard& card = dancer.card;
    Send(GameMsg_S2C_SyncRoundScore::Of(dancer.roleId, roundNumber, card.LastRank(), card.Combo(), card.Total()));
}

void Round::OnFinished(uint32_t roleId) {
    if (m_phase != Phase::Dancing) return;
    EntrantOf(roleId).isDone = true;
    // Has to come before Advance. Advance may end the round, and a timer set after that would
    // remember Over as its phase, still match it later and kick people from a finished dance. Each
    // finisher sets a timer, and the earliest decides: finishes at 100 and 130 seconds lead to a
    // kick at 160.
    SetDeadline();
    Advance();
}

// ---- Leaving and ending

void Round::OnLeft(uint32_t roleId) {
    // Read before the entrant is erased. The notice goes out afterwards, so only those who remain
    // receive it.
    const bool wasDancer = EntrantOf(roleId).isDancer;
    std::erase_if(m_entrants, [&](const Entrant& entrant) { return entrant.roleId == roleId; });
    if (wasDancer) Send(GameMsg_S2C_QuitHalfway::Of(roleId));
    // The one who left may have been the last one waited for, or the last dancer.
    Advance();
}

void Round::SetDeadline() {
    // The phase is captured by value, so a timer from loading does nothing if dancing has begun by
    // the time it fires.
    m_game.After(kPatience, Bind(this, [this, phase = m_phase] {
                     if (m_phase == phase) KickLaggards();
                 }));
}

// Sessions and role ids are copied out first, because the erase destroys the entrants that hold
// them.
void Round::KickLaggards() {
    const auto isLate = [](const Entrant& entrant) { return !entrant.isDone; };
    std::vector<Handle<Session>> laggards;
    std::vector<uint32_t> dancers;
    for (const Entrant& entrant : m_entrants) {
        if (isLate(entrant)) laggards.push_back(entrant.session);
        if (isLate(entrant) && entrant.isDancer) dancers.push_back(entrant.roleId);
    }
    std::erase_if(m_entrants, isLate);
    if (!dancers.empty()) Send(GameMsg_S2C_NotifyDancingKick::Of(dancers));
    // They are already off the list here, so if going home raises onLeft, TellRound finds no round
    // for them and the others get no second notice.
    for (const Handle<Session>& laggard : laggards) {
        m_game.State<Rooms>().SendHome(*laggard, ERoomQuitType::ERoomQuitType_DancingKick);
    }
    Advance();
}

void Round::Advance() {
    // Deserted means no real entrant is left, or no dancer. A real spectator with one simulated
    // dancer keeps the round going; two spectators alone do not. A deserted round ends without
    // results or prizes.
    const bool isDeserted =
        std::ranges::all_of(m_entrants, &Entrant::isSimulated) || std::ranges::none_of(m_entrants, &Entrant::isDancer);
    if (isDeserted) return End();
    if (!std::ranges::all_of(m_entrants, &Entrant::isDone)) return;
    if (m_phase == Phase::Loading) return StartDancing();

    // Reached only from the dancing phase, with every entrant finished.
    const std::vector<DancingResult> results = Results();
    for (const DancingResult& result : results) {
        const Entrant& dancer = EntrantOf(result.m_nRoleID);
        if (dancer.isSimulated) continue;
        if (m_onResult) {
            // The phase is still Dancing during this call, so a callback that starts another round
            // does not get this one removed from under it.
            m_onResult(*dancer.session, result);
            continue;
        }
        dancer.session->Send(AwardPrizes(m_game, dancer.session->GetRole(), result));
        DropDancePartyItems(*dancer.session);
        CountDeed(m_game, dancer.session->GetRole(), Common::ETask_Complete_Type::ETask_Complete_Dance);
        CountDanceAttainments(dancer.session->GetRole(), result);
    }
    // Goes to the audience as well as to the dancers.
    Send(GameMsg_S2C_EndDancing::Of(results));
    End();
}

void Round::CountDanceAttainments(Role& role, const DancingResult& result) {
    using enum Common::EAttainmentEvent;
    CountAttainment(m_game, role, EAttainmentEvent_Dancers);
    if (result.m_nPlace == 1) CountAttainment(m_game, role, EAttainmentEvent_NumberOne);
    // The counts above apply to any grade; those below need an S and depend on the mode.
    if (result.m_nGrade != kGradeS) return;
    switch (m_mode) {
        case Common::DanceModeType::Bubble: CountAttainment(m_game, role, EAttainmentEvent_BubbleGradeS); break;
        case Common::DanceModeType::Audition: CountAttainment(m_game, role, EAttainmentEvent_AuditionGradeS); break;
        case Common::DanceModeType::VOS: CountAttainment(m_game, role, EAttainmentEvent_SMGradeS); break;
        case Common::DanceModeType::Track: CountAttainment(m_game, role, EAttainmentEvent_TrackGradeS); break;
        default: break;
    }
}

std::vector<DancingResult> Round::Results() const {
    std::vector<DancingResult> results;
    for (const Entrant& entrant : m_entrants) {
        if (!entrant.isDancer) continue;
        results.push_back(entrant.card.Result(m_rules));
        results.back().m_nRoleID = entrant.roleId;
    }
    // Stable, so dancers with equal scores keep the order in which they entered.
    std::ranges::stable_sort(results, std::greater(), &DancingResult::m_nScore);
    for (DancingResult& result : results) {
        const auto isBetter = [&](const DancingResult& other) { return other.m_nScore > result.m_nScore; };
        // Counts the strictly better scores, so ties share a place: 900, 700, 700, 500 give 1, 2,
        // 2, 4.
        result.m_nPlace = static_cast<uint8_t>(1 + std::ranges::count_if(results, isBetter));
    }
    return results;
}

// Only marks the round and releases the room. The object itself stays in the list until the next
// start clears it.
void Round::End() {
    m_phase = Phase::Over;
    if (m_room) m_room->EndDance();
}

}  // namespace Sandbox
