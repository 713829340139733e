/// One dance of a waiting room, from the preparing push to the results. The audience loads and waits along, but has no
/// score. Simulated dancers play the same notes as the first real player, as that player's scores come in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "dance/DanceMessages.h"
#include "sandbox/dance/BubbleCheck.h"
#include "sandbox/dance/Scorecard.h"
#include "sandbox/room/Room.h"

namespace Sandbox {

class Round final : public Object {
public:
    /// Seconds for everybody to load, and for the rest to finish after the first. Those who take longer are kicked.
    static constexpr double kPatience = 60;
    /// The best grade; 5 is D.
    static constexpr uint8_t kGradeS = 1;

    /// What a round of one dancer does with the result, in place of a room round's prizes.
    using SoloResult = std::function<void(Session&, const DancingResult&)>;

    /// Announces the round. `settings` leave nothing to chance.
    Round(Game& game, Room& room, const DanceInfo& settings);
    /// A round that one player dances alone, whoever else is in their room.
    Round(Game& game, Session& dancer, const DanceInfo& settings, SoloResult onResult);
    /// The same, but announced by nobody: the player loads the song by itself, and its scores carry the check code
    /// that it was given last.
    Round(Game& game, Session& dancer, const DanceInfo& settings, std::string checkCode, SoloResult onResult);

    bool IsOver() const { return m_phase == Phase::Over; }
    bool Includes(uint32_t roleId) const;

    // What a player of the round reports. Reports that come at the wrong time are ignored.
    void OnProgress(uint32_t roleId, uint8_t rate);
    void OnLoaded(uint32_t roleId);
    void OnScore(uint32_t roleId, const GameMsg_C2S_SyncRoundScore& report);
    void OnFinished(uint32_t roleId);
    void OnLeft(uint32_t roleId);

private:
    enum class Phase { Loading, Dancing, Over };

    struct Entrant {
        uint32_t roleId = 0;
        Handle<Session> session;
        bool isDancer = false;
        bool isSimulated = false;
        /// Has loaded, or has finished, whichever the round is waiting for.
        bool isDone = false;
        /// A simulated dancer's chance of a Perfect.
        float skill = 0;
        Scorecard card;
        /// In the bubble mode, what its reports must add up to.
        std::optional<BubbleCheck> bubbleCheck;
    };

    Entrant& EntrantOf(uint32_t roleId);
    /// Sends the round's settings and check code to all who take part.
    void Announce(const DanceInfo& settings);
    void Send(const GameMsgBase& message) const;
    void AnnounceScore(const Entrant& dancer, uint16_t roundNumber) const;
    void PlayAlong(Entrant& dancer, const GameMsg_C2S_SyncRoundScore& report);
    void SetDeadline();
    void KickLaggards();
    /// Goes on to the next phase once nobody has to be waited for.
    void Advance();
    void StartDancing();
    std::vector<DancingResult> Results() const;
    /// A finished round counts for the dancer's achievements: one more dance, a win, an S in this mode.
    void CountDanceAttainments(Role& role, const DancingResult& result);
    void End();

    Game& m_game;
    const Handle<Room> m_room;
    const Common::DanceModeType m_mode;
    const ModeRules m_rules;
    const std::string m_checkCode;
    std::vector<Entrant> m_entrants;
    Phase m_phase = Phase::Loading;
    SoloResult m_onResult;
};

/// Keeps the round until it is over, and passes it its dancers' reports.
Round& StartRound(Game& game, std::unique_ptr<Round> round);
/// The round that the player dances in; null for none.
Round* RoundOf(Session& session);

/// What each role's client was last given to sign its scores with, by the announcement of a round: `game.State<>()`.
struct CheckCodes {
    std::map<uint32_t, std::string> byRole;
};

}  // namespace Sandbox
