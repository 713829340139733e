/*
 * Carries a couple from the confession through the answer and the declaration to the break-up. A
 * confession waits in the receiver's LoveMessages until an acceptance leads to MakeCouple, which
 * writes one record to both roles and enters each in the other's kinfolk. Since the record is held
 * twice, a handler that changes it writes the partner's copy too. State is changed in the store
 * whether or not the partner is online; Tell then reaches only those with a session.
 */
#include "sandbox/family/Couples.h"

#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Markup.h"
#include "sandbox/family/Kinfolk.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Records.h"
#include "sandbox/room/Roommates.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

// Entries without a number follow on from the one before, so kLoveWallFull is 55810 and
// kTheyAreInCoolDown is 55823. An entry put in the middle would shift the codes after it. The
// kinfolk refusals use 55811 to 55820.
enum Refusal : uint32_t {
    kNoSuchRole = 55801,
    kNotYourCouple,
    kDeclarationTooLong,
    kAlreadyACouple = 55804,
    kInCoolDown,
    kLevelTooLow,
    kIsKinfolk,
    kEmptyLoveMessage,
    kLoveMessageTooLong,
    kLoveWallFull,
    kNoSuchLoveMessage = 55821,
    kTheyAreACouple,
    kTheyAreInCoolDown,
};

/// Seconds that a simulated player takes to answer a confession.
constexpr double kSimulatedAnswerDelay = 2.0;

/// The confessions that wait for the role's answer, one from each sender.
struct LoveMessages {
    static constexpr const char* kSection = "love messages";
    struct Waiting {
        uint32_t sender = 0;
        uint32_t time = 0;
        std::string text;
        FIELDS(sender, time, text)
    };
    std::vector<Waiting> list;
    FIELDS(list)
};

/// The ids of couples never come back.
struct CoupleIds {
    static constexpr const char* kSection = "couple ids";
    // Raised before it is used, so the first couple gets 1 and 0 stays free to mean no couple.
    uint32_t last = 0;
    FIELDS(last)
};

// Without a session the message is dropped. Nothing is lost by that for stored state, which
// SendCouple sends when the role enters.
void Tell(Game& game, uint32_t roleId, const auto& message) {
    if (const Engine::Handle<Session> session = game.SessionOf(roleId)) session->Send(message);
}

FamilyLoveMessageData Described(Game& game, const LoveMessages::Waiting& waiting) {
    // A sender who is no longer in the store is shown with empty base info, while the time and the
    // text stay.
    Role* sender = game.GetStore().FindRole(waiting.sender);
    return {sender ? BaseInfoOf(*sender) : PlayerBaseInfo(), waiting.time, waiting.text};
}

void SendCouple(Session& session) {
    Game& game = session.GetGame();
    const Couple& couple = session.GetRole().Section<Couple>();
    session.Send<GameMsg_S2C_SyncCPData>(couple.data);
    session.Send<GameMsg_S2C_SyncCoupleCDTime>(couple.coolDownEnd);
    OrderedMap<uint32_t, FamilyLoveMessageData> waiting;
    for (const auto& message : session.GetRole().Section<LoveMessages>().list) {
        // Keying by sender loses nothing, as OnSendLoveMessage keeps one confession from each.
        waiting[message.sender] = Described(game, message);
    }
    session.Send<GameMsg_S2C_SyncLoveMessage>(waiting);
}

bool InCoolDown(Game& game, Role& role) {
    // The end itself is already free: with an end of 1000, second 999 is refused and second 1000
    // is not. The default of 0 means no cool-down.
    return game.NowSeconds() < role.Section<Couple>().coolDownEnd;
}

/// What stands between the role and a couple, as the code of the refusal; 0 for nothing.
uint32_t CoupleBarOf(Game& game, Role& role, bool self) {
    // The first bar found decides the code, so a role in a couple is never reported as too low in
    // level. The self flag picks between the caller's code and the one about the other side; the
    // level has one code for both.
    if (role.Section<Couple>().data.m_nCPID != 0) return self ? kAlreadyACouple : kTheyAreACouple;
    if (InCoolDown(game, role)) return self ? kInCoolDown : kTheyAreInCoolDown;
    if (role.Section<Profile>().level < Config_t_family_const::Instance()->First().f_CoupleMinLevel)
        return kLevelTooLow;
    return 0;
}

void OnSendLoveMessage(Session& session, const GameMsg_C2S_SendLoveMessage& request) {
    using Reply = GameMsg_S2C_SendLoveMessageRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    Role* target = game.GetStore().FindRole(request.m_nRoleID);
    // Confessing to oneself is refused like an unknown role, as MakeCouple needs two different
    // roles.
    if (!target || target == &self) return session.Send<Reply>(kNoSuchRole);
    if (const uint32_t bar = CoupleBarOf(game, self, true)) return session.Send<Reply>(bar);
    if (const uint32_t bar = CoupleBarOf(game, *target, false)) return session.Send<Reply>(bar);
    if (self.Section<Kinfolk>().Find(target->id)) return session.Send<Reply>(kIsKinfolk);
    // Markup is no part of a confession; the length is counted in bytes, as the client counts it.
    const std::string text = Engine::StripMarkup(request.m_strLoveMessage);
    const auto& limits = Config_t_popular_config::Instance()->First();
    // Tested after the markup is stripped, so a message of nothing but markup counts as empty.
    if (text.empty()) return session.Send<Reply>(kEmptyLoveMessage);
    if (text.size() > limits.f_LoveMessageLength) return session.Send<Reply>(kLoveMessageTooLong);
    auto& waiting = target->Section<LoveMessages>().list;
    // The sender's earlier confession goes before the wall is measured. With a limit of 3 and
    // three waiting, one of those three can still write anew, while a fourth sender is refused.
    std::erase_if(waiting, [&](const LoveMessages::Waiting& earlier) { return earlier.sender == self.id; });
    if (waiting.size() >= limits.f_LoveMessageCount) return session.Send<Reply>(kLoveWallFull);
    waiting.push_back({self.id, game.NowSeconds(), text});
    session.Send<Reply>(0u);
    // The message holds just the new confession, not the whole wall as SendCouple sends it.
    Tell(game, target->id,
         GameMsg_S2C_SyncLoveMessage::Of(
             OrderedMap<uint32_t, FamilyLoveMessageData>{{self.id, Described(game, waiting.back())}}));
    if (!target->simulated) return;
    // The ids are copied because the answer comes later, when the session may be gone; the
    // callback looks it up again.
    const uint32_t targetId = target->id, senderId = self.id;
    game.After(kSimulatedAnswerDelay, Engine::Bind(&game, [&game, targetId, senderId] {
                   // The answer goes in as the simulated role's own request, so it meets the same
                   // checks as a player's.
                   if (const Engine::Handle<Session> simulated = game.SessionOf(targetId))
                       simulated->Request(GameMsg_C2S_AnswerLoveMessage::Of(senderId, true));
               }));
}

void OnAnswerLoveMessage(Session& session, const GameMsg_C2S_AnswerLoveMessage& request) {
    using Reply = GameMsg_S2C_AnswerLoveMessageRes;
    Game& game = session.GetGame();
    Role& self = session.GetRole();
    auto& waiting = self.Section<LoveMessages>().list;
    const auto found = std::ranges::find(waiting, request.m_nRoleID, &LoveMessages::Waiting::sender);
    if (found == waiting.end()) return session.Send<Reply>(kNoSuchLoveMessage);
    Role* sender = game.GetStore().FindRole(request.m_nRoleID);
    // A refusal and a vanished sender both use up the confession. The code tells them apart: 0 for
    // a refusal, kNoSuchRole when the sender is gone.
    if (!request.m_bAccept || !sender) {
        waiting.erase(found);
        return session.Send<Reply>(sender ? 0 : kNoSuchRole);
    }
    // A bar on the caller's own side keeps the confession, so it can be accepted once a cool-down
    // has run out. A bar on the sender's side removes it.
    if (const uint32_t bar = CoupleBarOf(game, self, true)) return session.Send<Reply>(bar);
    if (const uint32_t bar = CoupleBarOf(game, *sender, false)) {
        waiting.erase(found);
        return session.Send<Reply>(bar);
    }
    // A couple is made once: the other confessions have nothing left to ask.
    waiting.clear();
    session.Send<Reply>(0u);
    // Called after the reply, so the caller hears the result before the couple's data. It repeats
    // none of the checks made above.
    MakeCouple(game, *sender, self);
}

/// The caller's couple, when it is the one named.
Couple* CoupleNamed(Session& session, uint32_t cpId) {
    Couple& couple = session.GetRole().Section<Couple>();
    // The test for 0 must stand beside the comparison: a single role holds id 0, and a request
    // naming 0 would otherwise match it.
    if (couple.data.m_nCPID == 0 || couple.data.m_nCPID != cpId) return nullptr;
    return &couple;
}

void OnGetCPData(Session& session, const GameMsg_C2S_GetCPData& request) {
    Game& game = session.GetGame();
    Role* role = game.GetStore().FindRole(request.m_nRoleID);
    if (!role) return session.Send<GameMsg_S2C_GetCPDataRes>(kNoSuchRole, ModelShowInfo(), FamilyCPData());
    const Couple& couple = role->Section<Couple>();
    Role* partner = game.GetStore().FindRole(couple.PartnerOf(role->id));
    // When no partner is found, the look and the data both go out empty under code 0. Only an
    // unknown role is refused.
    session.Send<GameMsg_S2C_GetCPDataRes>(0u, partner ? LookOf(*partner) : ModelShowInfo(),
                                           partner ? couple.data : FamilyCPData());
}

void OnBreakUp(Session& session, const GameMsg_C2S_CPBreakUp& request) {
    Game& game = session.GetGame();
    Couple* couple = CoupleNamed(session, request.m_nCPID);
    if (!couple) return session.Send<GameMsg_S2C_CPBreakUpRes>(kNotYourCouple, 0u);
    const uint32_t coolDownEnd = game.NowSeconds() + Config_t_family_const::Instance()->First().f_CD;
    // The partner has to be found before the next line replaces the record, since PartnerOf reads
    // the ids from it.
    Role* partner = game.GetStore().FindRole(couple->PartnerOf(session.GetRole().id));
    *couple = {.coolDownEnd = coolDownEnd};
    session.Send<GameMsg_S2C_CPBreakUpRes>(0u, coolDownEnd);
    if (!partner) return;
    // Replacing the whole record clears the couple's data and gives the partner the same end of
    // the cool-down as the caller.
    partner->Section<Couple>() = {.coolDownEnd = coolDownEnd};
    // The relation goes quietly: each side hears of the break-up by its own message.
    for (auto [side, former] : {std::pair(&session.GetRole(), partner->id), std::pair(partner, session.GetRole().id)}) {
        Kinfolk& kinfolk = side->Section<Kinfolk>();
        std::erase_if(kinfolk.members, [&](const KinfolkMember& member) { return member.roleId == former; });
        // The display may name only a member of the list, so it is reset along with the entry just
        // removed.
        if (kinfolk.display == former) kinfolk.display = 0;
    }
    Tell(game, partner->id, GameMsg_S2C_NotifyCPBreakUp());
    Tell(game, partner->id, GameMsg_S2C_SyncCoupleCDTime::Of(coolDownEnd));
    TellRoommates(game, session.GetRole());
    TellRoommates(game, *partner);
}

void OnChangeDeclaration(Session& session, const GameMsg_C2S_ChangeLoveDeclaration& request) {
    using Reply = GameMsg_S2C_ChangeLoveDeclarationRes;
    Game& game = session.GetGame();
    Couple* couple = CoupleNamed(session, request.m_nCPID);
    if (!couple) return session.Send<Reply>(kNotYourCouple, std::string());
    // The length is counted in bytes, as the client counts it; markup is no part of a declaration.
    const std::string text = Engine::StripMarkup(request.m_strLoveDeclaration);
    // The refusal carries the declaration still in force. An empty text passes, unlike an empty
    // confession, and clears the declaration.
    if (text.size() > Config_t_popular_config::Instance()->First().f_LoveDeclaretionLength)
        return session.Send<Reply>(kDeclarationTooLong, couple->data.m_strLoveDeclaration);
    couple->data.m_strLoveDeclaration = text;
    const uint32_t partnerId = couple->PartnerOf(session.GetRole().id);
    session.Send<Reply>(0u, text);
    if (Role* partner = game.GetStore().FindRole(partnerId)) {
        // The partner's copy is written even when they are offline; only the message depends on a
        // session.
        partner->Section<Couple>().data.m_strLoveDeclaration = text;
        Tell(game, partnerId, GameMsg_S2C_SyncLoveDeclaration::Of(text));
    }
}

// The handlers sit in an unnamed namespace, so this list is what makes them reachable. A new one
// needs its line here.
const Feature kCouples("couples", [](Handlers& on) {
    on.Enter(SendCouple);
    on.Request(OnGetCPData);
    on.Request(OnBreakUp);
    on.Request(OnChangeDeclaration);
    on.Request(OnSendLoveMessage);
    on.Request(OnAnswerLoveMessage);
});

}  // namespace

uint32_t Couple::PartnerOf(uint32_t roleId) const {
    if (data.m_nCPID == 0) return 0;
    // The role must be one of the two, as this is not checked: with 7 and 9 as the pair, 7 gives 9
    // and 9 gives 7, but 5 would give 7.
    return roleId == data.m_nRoleIDA ? data.m_nRoleIDB : data.m_nRoleIDA;
}

// Both roles must be single and different, which the caller has to make sure of.
void MakeCouple(Game& game, Role& first, Role& second) {
    const FamilyCPData data{++game.GetStore().Section<CoupleIds>().last, first.id, second.id, game.NowSeconds(), ""};
    for (Role* role : {&first, &second}) {
        role->Section<Couple>().data = data;
        // This drops the confessions sent to the two. Those they sent to others stay, and are
        // removed when someone tries to accept one, by the bar in OnAnswerLoveMessage.
        role->Section<LoveMessages>().list.clear();
        Kinfolk& kinfolk = role->Section<Kinfolk>();
        const uint32_t partner = role == &first ? second.id : first.id;
        // An open invitation between the two has no use left, as they become kin through the
        // couple itself.
        std::erase_if(kinfolk.invites, [&](const KinfolkInvite& invite) { return invite.m_nInviterID == partner; });
        // Both sides count as the sender of a couple, as the clients take it.
        if (!kinfolk.Find(partner))
            kinfolk.members.push_back({partner, {Config_t_kinfolk_relation::kCouple, true, 1, 0}});
        Tell(game, role->id, GameMsg_S2C_SyncCPData::Of(data));
    }
    // Those who stand with either of them see the partner on the name plate.
    TellRoommates(game, first);
    // Told after the loop, when both records and both kinfolk lists are complete.
    TellRoommates(game, second);
}

}  // namespace Sandbox
