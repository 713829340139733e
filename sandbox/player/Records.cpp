/*
 * Builds the views of a role that other players see, and keeps a list of its latest visitors. The
 * views stack: BaseInfoOf is the core, LookOf adds clothes, body and club, and FullRecordOf adds
 * the rest of the profile, the partner and the pet. Asking for another role's full record counts
 * as a visit, which changes the host's data and not the asker's.
 */
#include "sandbox/player/Records.h"

#include "commons/player/PlayerMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/family/Couples.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Beautify.h"
#include "sandbox/player/Profile.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;

constexpr size_t kVisitorsKept = 10;

struct Visitors {
    static constexpr const char* kSection = "visitors";
    /// The latest first.
    std::vector<VisitorInfo> list;
    FIELDS(list)
};

PlayerInfo FullRecordOf(Role& role) {
    const ModelShowInfo look = LookOf(role);
    const Profile& profile = role.Section<Profile>();
    PlayerInfo record{look};
    record.m_nExp = profile.exp;
    record.m_nLabelGroup = profile.packedLabels;
    record.m_nAnimCardID = BeautifyInUse(role, EBeautifyType::ActionCard);
    // The cast keeps eight bits, which is enough for the backgrounds on sale, as PriceOf accepts
    // no id above 255.
    record.m_nBackground = static_cast<uint8_t>(BeautifyInUse(role, EBeautifyType::Background));
    record.m_strSignature = profile.signature;
    record.m_listVisitor = role.Section<Visitors>().list;
    record.m_listItems = look.m_listItems;
    record.m_listModelItems = look.m_listModelItems;
    record.m_listFaceData = look.m_listFaceData;
    record.m_nCPRoleID = role.Section<Couple>().PartnerOf(role.id);
    Pets& pets = role.Section<Pets>();
    // With no pet found for the carried id, the pet fields stay as they were built.
    if (const PetBase* pet = pets.Find(pets.carried)) {
        record.m_nSpriteID = pet->m_nSpriteID;
        record.m_nSpriteStarLevel = pet->m_nStarLevel;
    }
    return record;
}

void SendVisitors(Session& session) {
    session.Send<GameMsg_S2C_SyncVisitorList>(session.GetRole().Section<Visitors>().list);
}

void NoteVisit(Game& game, Role& host, Role& visitor) {
    std::vector<VisitorInfo>& visitors = host.Section<Visitors>().list;
    // Removing the earlier visit first keeps one entry per visitor, so someone who returns moves
    // to the front and pushes nobody out.
    std::erase_if(visitors, [&](const VisitorInfo& earlier) { return earlier.m_nRoleID == visitor.id; });
    // The head photo is copied at the time of the visit; a later change shows only after the next
    // one.
    visitors.insert(visitors.begin(), {visitor.id, visitor.Section<Profile>().headPhoto});
    // Cuts an eleventh entry, the oldest. The std::min matters for short lists, which a plain
    // resize to 10 would pad with blank visitors.
    visitors.resize(std::min(visitors.size(), kVisitorsKept));
    if (const auto session = game.SessionOf(host.id)) SendVisitors(*session);
}

// Neither reply has a result code, so a request for an unknown role goes unanswered.
void OnGetRoleInfo(Session& session, const GameMsg_C2S_GetRoleInfo& request) {
    Role* role = session.GetGame().GetStore().FindRole(request.m_nRoleID);
    if (!role) return;
    // Looking at oneself is no visit. The visit is noted before the record is built, so the asker
    // already appears in the visitor list that comes back.
    if (role != &session.GetRole()) NoteVisit(session.GetGame(), *role, session.GetRole());
    session.Send<GameMsg_S2C_GetRoleInfoRes>(FullRecordOf(*role));
}

// Gives only the look and, unlike OnGetRoleInfo, leaves no visit behind.
void OnGetLook(Session& session, const GameMsg_C2S_GetPlayerShowInfo& request) {
    Role* role = session.GetGame().GetStore().FindRole(request.m_nQueryRoleID);
    if (role) session.Send<GameMsg_S2C_GetPlayerShowInfoRes>(LookOf(*role));
}

const Feature kRecords("records", [](Handlers& on) {
    on.Enter(SendVisitors);
    on.Request(OnGetRoleInfo);
    on.Request(OnGetLook);
});

}  // namespace

// A role that hides its VIP standing is shown with level 0, here and in the views built on this
// one.
PlayerBaseInfo BaseInfoOf(Role& role) {
    const Profile& profile = role.Section<Profile>();
    const Vip& vip = role.Section<Vip>();
    return {.m_nRoleID = role.id,
            .m_nSex = profile.sex,
            .m_nVIPLevel = vip.hidden ? uint8_t{0} : vip.Level(),
            .m_nLevel = profile.level,
            .m_nNameColor = vip.nameColor,
            .m_nHeadPhoto = profile.headPhoto,
            .m_nHeadFrame = profile.headFrame,
            .m_strRoleName = role.name};
}

ModelShowInfo LookOf(Role& role) {
    const Profile& profile = role.Section<Profile>();
    // The values are matched by position, so their order has to follow the members of
    // ModelShowInfo.
    ModelShowInfo look{{BaseInfoOf(role)}, WornItems(role), profile.bodyParts, profile.faceValues};
    const ClubMember& club = role.Section<ClubMember>();
    look.m_nDanceTroupeID = club.clubId;
    look.m_strDanceTroupeName = club.clubName;
    return look;
}

}  // namespace Sandbox
