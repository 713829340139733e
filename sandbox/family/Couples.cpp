#include "sandbox/family/Couples.h"

#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/text/Markup.h"
#include "sandbox/player/Records.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

enum Refusal : uint32_t { kNoSuchRole = 55801, kNotYourCouple, kDeclarationTooLong };

/// The ids of couples never come back.
struct CoupleIds {
    static constexpr const char* kSection = "couple ids";
    uint32_t last = 0;
    FIELDS(last)
};

void Tell(Game& game, uint32_t roleId, const auto& message) {
    if (const Engine::Handle<Session> session = game.SessionOf(roleId)) session->Send(message);
}

void SendCouple(Session& session) {
    const Couple& couple = session.GetRole().Section<Couple>();
    session.Send<GameMsg_S2C_SyncCPData>(couple.data);
    session.Send<GameMsg_S2C_SyncCoupleCDTime>(couple.coolDownEnd);
}

/// The caller's couple, when it is the one named.
Couple* CoupleNamed(Session& session, uint32_t cpId) {
    Couple& couple = session.GetRole().Section<Couple>();
    if (couple.data.m_nCPID == 0 || couple.data.m_nCPID != cpId) return nullptr;
    return &couple;
}

void OnGetCPData(Session& session, const GameMsg_C2S_GetCPData& request) {
    Game& game = session.GetGame();
    Role* role = game.GetStore().FindRole(request.m_nRoleID);
    if (!role) return session.Send<GameMsg_S2C_GetCPDataRes>(kNoSuchRole, ModelShowInfo(), FamilyCPData());
    const Couple& couple = role->Section<Couple>();
    Role* partner = game.GetStore().FindRole(couple.PartnerOf(role->id));
    session.Send<GameMsg_S2C_GetCPDataRes>(0, partner ? LookOf(*partner) : ModelShowInfo(),
                                           partner ? couple.data : FamilyCPData());
}

void OnBreakUp(Session& session, const GameMsg_C2S_CPBreakUp& request) {
    Game& game = session.GetGame();
    Couple* couple = CoupleNamed(session, request.m_nCPID);
    if (!couple) return session.Send<GameMsg_S2C_CPBreakUpRes>(kNotYourCouple, 0);
    const uint32_t coolDownEnd = game.NowSeconds() + Config_t_family_const::Instance()->First().f_CD;
    Role* partner = game.GetStore().FindRole(couple->PartnerOf(session.GetRole().id));
    *couple = {.coolDownEnd = coolDownEnd};
    session.Send<GameMsg_S2C_CPBreakUpRes>(0, coolDownEnd);
    if (!partner) return;
    partner->Section<Couple>() = {.coolDownEnd = coolDownEnd};
    Tell(game, partner->id, GameMsg_S2C_NotifyCPBreakUp());
    Tell(game, partner->id, GameMsg_S2C_SyncCoupleCDTime::Of(coolDownEnd));
}

void OnChangeDeclaration(Session& session, const GameMsg_C2S_ChangeLoveDeclaration& request) {
    using Reply = GameMsg_S2C_ChangeLoveDeclarationRes;
    Game& game = session.GetGame();
    Couple* couple = CoupleNamed(session, request.m_nCPID);
    if (!couple) return session.Send<Reply>(kNotYourCouple, std::string());
    // The length is counted in bytes, as the client counts it; markup is no part of a declaration.
    const std::string text = Engine::StripMarkup(request.m_strLoveDeclaration);
    if (text.size() > Config_t_popular_config::Instance()->First().f_LoveDeclaretionLength)
        return session.Send<Reply>(kDeclarationTooLong, couple->data.m_strLoveDeclaration);
    couple->data.m_strLoveDeclaration = text;
    const uint32_t partnerId = couple->PartnerOf(session.GetRole().id);
    session.Send<Reply>(0, text);
    if (Role* partner = game.GetStore().FindRole(partnerId)) {
        partner->Section<Couple>().data.m_strLoveDeclaration = text;
        Tell(game, partnerId, GameMsg_S2C_SyncLoveDeclaration::Of(text));
    }
}

const Feature kCouples("couples", [](Handlers& on) {
    on.Enter(SendCouple);
    on.Request(OnGetCPData);
    on.Request(OnBreakUp);
    on.Request(OnChangeDeclaration);
});

}  // namespace

uint32_t Couple::PartnerOf(uint32_t roleId) const {
    if (data.m_nCPID == 0) return 0;
    return roleId == data.m_nRoleIDA ? data.m_nRoleIDB : data.m_nRoleIDA;
}

void MakeCouple(Game& game, Role& first, Role& second) {
    const FamilyCPData data{++game.GetStore().Section<CoupleIds>().last, first.id, second.id, game.NowSeconds(), ""};
    for (Role* role : {&first, &second}) {
        role->Section<Couple>().data = data;
        Tell(game, role->id, GameMsg_S2C_SyncCPData::Of(data));
    }
}

}  // namespace Sandbox
