/*
 * Creates a role's profile, sends it when a session enters, and raises the level as experience
 * comes in. OnCreateRole checks the request, stores the chosen look and enters the role;
 * CompleteProfile fills in what the player did not choose, and SendRole pushes the result.
 * NameRefusal and LookRefusal return 0 or a code and have to pass before a name or look is stored.
 * Repaint relies on that, because it reads table rows without checking that they exist.
 */
#include "sandbox/player/Profile.h"

#include "commons/player/PlayerMessages.h"
#include "commons/player/RoleMessages.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_sensitive.h"
#include "sandbox/attainment/Attainments.h"
#include "sandbox/guide/Guide.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Roommates.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;

// Only the first value is written out and the others count on from it, up to 25704 for
// kCannotCreate, so inserting a code in the middle would renumber those after it.
enum Refusal : uint32_t { kNameTaken = 25701, kUnfitName, kUnfitLook, kCannotCreate };

constexpr size_t kMaxNameBytes = 48;
constexpr size_t kFaceSliders = 14;
constexpr uint8_t kNeutralFaceValue = 50;
constexpr uint8_t kMaxFaceValue = 100;

Found<const Item_t_character_repaint> RepaintRow(uint16_t id) {
    return Config_t_character_repaint::Instance()->GetConfigById(id);
}

// The body starts as the default set for the sex and the chosen parts then replace their
// counterparts, so a player who picked a single part still gets the others.
void CompleteProfile(Game& game, Role& role) {
    Profile& profile = role.Section<Profile>();
    const auto bodies = Config_t_character::Instance();
    std::vector<uint16_t> body = (profile.sex == SexType::Boy ? bodies->Boy() : bodies->Girl())->GetClothList();
    Repaint(body, profile.bodyParts);
    profile.bodyParts = std::move(body);
    // Sliders that were not sent take the neutral value: 3 values sent leave 11 at 50.
    // PriceOfChange and OnChangeFace count on all 14 being there.
    profile.faceValues.resize(kFaceSliders, kNeutralFaceValue);
    if (const auto level = Config_t_level::Instance()->GetConfig(profile.level)) {
        // Experience is a total, so it may not lie below what the level calls for. If the table
        // asks 400 for the role's level, a role with 0 is lifted to 400.
        profile.exp = std::max(profile.exp, level->f_RoleExp);
    }
    if (profile.createTime == 0) profile.createTime = game.NowSeconds();
}

AttributePacket AttributesOf(Session& session) {
    Role& role = session.GetRole();
    const Profile& profile = role.Section<Profile>();
    return {.role = {.ServerTime = static_cast<int32_t>(session.GetGame().NowSeconds()),
                     .TimeZone = 0,
                     .LoginLine = session.line,
                     .RoleID = role.id,
                     .RoleName = role.name,
                     .RoleSex = profile.sex,
                     .RoleLevel = profile.level,
                     .RoleExp = profile.exp,
                     .GoldCount = static_cast<int32_t>(Balance(role, CurrencyType::CurrencyType_Gold)),
                     .PetCoinCount = Balance(role, CurrencyType::CurrencyType_PetCoin),
                     .GemCount = Balance(role, CurrencyType::CurrencyType_Gem),
                     .PtCount = Balance(role, CurrencyType::CurrencyType_Pt),
                     .HeadIcon = profile.headPhoto,
                     .HeadFrame = profile.headFrame,
                     .Signature = profile.signature,
                     .RoleClothData = profile.bodyParts,
                     .RoleFaceData = profile.faceValues,
                     .CretaeRoleTime = profile.createTime},
            .packedLabels = profile.packedLabels};
}

// Goes out at each entry, for a returning role as well as a new one. OnCreateRole sends no success
// answer of its own; this push serves as one.
void SendRole(Session& session) {
    const Profile& profile = session.GetRole().Section<Profile>();
    GameMsg_S2C_CreateRoleSuc push;
    push.AddPacket(AttributesOf(session));
    const PartyRole& party = session.GetRole().Section<PartyRole>();
    push.AddPacket(PlayerInfoPacket{.switches = profile.switches,
                                    .guide = profile.guide,
                                    .totalGiftValue = party.totalGiftValue,
                                    .currentGiftValue = party.currentGiftValue,
                                    .goldMasterValue = party.goldMasterValue});
    session.Send(push);
}

void OnCreateRole(Session& session, const GameMsg_C2S_CreateRole& request) {
    const auto refuse = [&](uint32_t code) { session.Send<GameMsg_S2C_CreateRoleFail>(code); };
    Game& game = session.GetGame();
    std::vector<uint16_t> parts;
    // Only the repaint id is kept. The part that the client names with it is dropped, since
    // Repaint reads the part from the table.
    for (const auto& [part, repaintId] : request.listItem) parts.push_back(repaintId);

    // An account has one role at most: any roleId other than 0 means that it has one already.
    if (!session.account || session.account->roleId != 0 || !game.GetStore().CanAddRole()) return refuse(kCannotCreate);
    if (const uint32_t code = NameRefusal(game, request.roleName)) return refuse(code);
    if (const uint32_t code = LookRefusal(request.roleSex, parts, request.listFaceData)) return refuse(code);

    Role& role = game.CreateRole(request.roleName, [&](Role& described) {
        described.Section<Profile>() = {.sex = request.roleSex, .bodyParts = parts, .faceValues = request.listFaceData};
    });
    // Enter comes last because it leads to SendRole, which sends the guide state and needs the
    // role to be ready.
    BeginGuide(role);
    session.account->roleId = role.id;
    session.Enter(role);
}

void OnUpdateSwitches(Session& session, const GameMsg_C2S_UpdatePlayerSwitch& request) {
    for (const auto& [type, open] : request.m_mapPlayerSwitch) {
        // Switches missing from the request keep their values, and types from the end marker on
        // are skipped.
        if (type < EPlayerSwitch::EPlayerSwitch_Max) session.GetRole().Section<Profile>().switches[type] = open;
    }
}

const Feature kProfile("profile", [](Handlers& on) {
    on.NewRole(CompleteProfile, Turn::Role);
    on.Enter(SendRole, Turn::Role);
    on.OpenRequest(OnCreateRole);
    on.Request(OnUpdateSwitches);
});

}  // namespace

void AddExp(Game& game, Role& role, uint32_t amount) {
    Profile& profile = role.Section<Profile>();
    const uint16_t oldLevel = profile.level;
    profile.exp += amount;
    // Goes through every row, so the table needs no order and one gain can cross several levels:
    // with level 2 at 100 and level 3 at 300, going from 90 to 340 gives level 3. The std::max
    // keeps the level from falling.
    for (const auto& row : Config_t_level::Instance()->Array()) {
        if (row.f_RoleExp <= profile.exp) profile.level = std::max(profile.level, row.f_RoleLevel);
    }

    const auto session = game.SessionOf(role.id);
    if (!session) return;
    if (profile.level == oldLevel) return session->Send<GameMsg_S2C_RefreshExp>(profile.exp);
    session->Send<GameMsg_S2C_RefreshLevel>(profile.level, profile.exp);
    TellRoommates(*session);
    CountLevel(game, role);
    ReachAttainment(game, role, Common::EAttainmentEvent::EAttainmentEvent_Level, profile.level);
}

bool IsRude(std::string text) {
    std::string word;
    return Config_t_sensitive::Instance()->IsContainSensitiveWords(text, word);
}

uint32_t NameRefusal(Game& game, const std::string& name) {
    // The limit counts bytes, not characters: 16 characters of three bytes each fill it. Trim
    // serves to catch names made of blanks alone.
    if (Trim(name).empty() || name.size() > kMaxNameBytes || IsRude(name)) return kUnfitName;
    if (game.GetStore().FindRoleNamed(name)) return kNameTaken;
    return 0;
}

// Empty lists pass, and so do fewer than 14 sliders. Each id is tested for a row before its gender
// is read, and this is what lets Repaint and PriceOfChange use the rows unchecked.
uint32_t LookRefusal(SexType sex, const std::vector<uint16_t>& bodyParts, const std::vector<uint8_t>& faceValues) {
    const auto suits = [sex](uint16_t id) { return RepaintRow(id) && Suits(RepaintRow(id)->f_Gender, sex); };
    const auto inRange = [](uint8_t value) { return value <= kMaxFaceValue; };
    if (sex >= SexType::Both || !std::ranges::all_of(bodyParts, suits)) return kUnfitLook;
    if (faceValues.size() > kFaceSliders || !std::ranges::all_of(faceValues, inRange)) return kUnfitLook;
    return 0;
}

// Overwrites the id in the body that shares the new id's part, or appends the new id if there is
// none. Say 10 is for part 1 and 20 and 21 are for part 2: a body of 10, 20 given 21 becomes 10,
// 21. Of two new ids for one part, the later stays. The ids in both lists need a table row.
void Repaint(std::vector<uint16_t>& body, const std::vector<uint16_t>& parts) {
    const auto placeOf = [](uint16_t id) { return RepaintRow(id)->f_part; };
    for (const uint16_t id : parts) {
        const auto old = std::ranges::find(body, placeOf(id), placeOf);
        if (old == body.end()) {
            body.push_back(id);
        } else {
            *old = id;
        }
    }
}

}  // namespace Sandbox
