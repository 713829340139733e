/*
 * Splits the online players over numbered lines, tells a client how full each one is and moves a
 * session to another on request. No tally is kept: each request counts the players afresh from
 * their sessions' line numbers on top of a fixed crowd, so a switch only has to change the
 * session's line.
 */
#include "features/login/LoginMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {
namespace {

constexpr int32_t kLineLimit = 200;
/// The places on each line that count as taken before anybody enters, so that every load is there to be seen.
constexpr std::array kStandingCrowd{24, 76, 128, kLineLimit};

std::vector<CGameServerInfo> LinesOf(const Game& game) {
    std::vector<CGameServerInfo> lines;
    // The size is read before the push, so the lines are numbered 0 to 3 and a line's number is
    // also its index, which the count below relies on.
    for (const int32_t crowd : kStandingCrowd) lines.push_back({static_cast<int32_t>(lines.size()), crowd, kLineLimit});
    for (const auto& player : game.Players()) {
        if (!player->GetRole().simulated) ++lines.at(player->line).m_nOnlinePlayersNum;
    }
    return lines;
}

void OnGetLines(Session& session, const GameMsg_Account_C2S_GetGameServersInfo&) {
    session.Send<GameMsg_Account_S2C_GetGameServersInfoRes>(session.line, LinesOf(session.GetGame()));
}

void OnSwitchLine(Session& session, const GameMsg_C2S_SwitchLine& request) {
    const auto answer = [&](SwitchLineResult result) { session.Send<GameMsg_S2C_SwitchLineRes>(result, session.line); };
    const std::vector<CGameServerInfo> lines = LinesOf(session.GetGame());
    const auto line = std::ranges::find(lines, request.m_nLine, &CGameServerInfo::m_nLine);
    if (line == lines.end()) return answer(SwitchLineResult::NoSuchLine);
    if (line->m_nOnlinePlayersNum >= line->m_nLimitNum) return answer(SwitchLineResult::LineFull);

    Role& role = session.GetRole();
    session.Leave();
    session.line = line->m_nLine;
    // The answer reads the session's line when it is called, so it must follow the assignment to
    // report the new line; the refusals above report the old one.
    answer(SwitchLineResult::Switched);
    session.Enter(role);
}

const Feature kLines("lines", [](Handlers& on) {
    on.Request(OnGetLines);
    on.Request(OnSwitchLine);
});

}  // namespace
}  // namespace Sandbox
