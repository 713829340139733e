// Two players in one club: founding it, applying and being let in, holding a post and leaving, each seen by the other.
// The club's windows are driven elsewhere; here the players ask through the club's client system, as those windows do,
// and what each client holds is what the server pushed to it.
#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "engine/ui/Picture.h"
#include "features/club/ClientDanceClub.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "scene/RoomPlayerInfo.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/UIModule.h"

namespace Testing {
namespace {

using namespace Modules;
using namespace Modules::Network;
using Client::ClientDanceClub;

constexpr const char* kClubName = "Starlight";
constexpr uint32_t kViceLeader = uint32_t(Common::EDanceTroupePostID::EDanceTroupePostID_ViceLeader);

ClientDanceClub& Club() {
    return Clients().CDanceClub();
}

/// The members as this client holds them, with their posts.
std::vector<std::pair<uint32_t, uint32_t>> MembersSeen() {
    std::vector<std::pair<uint32_t, uint32_t>> members;
    for (const auto& entry : Club().GetMemberList(true))
        members.emplace_back(entry->memberInfo->m_nRoleID, entry->memberInfo->m_nPostID);
    return members;
}

void ReadyToFound(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::AddCurrency(game, role, Common::CurrencyType::CurrencyType_Gem, 1000);
}

TEST_F(Journey, ClubDuet) {
    Duet duet(*this, ReadyToFound);
    const uint32_t partner = duet.PartnerId();
    uint32_t self = 0;
    duet.Both([&] { self = Clients().CPlayer().RoleInfo()->RoleID; });

    // Stella founds the club; she leads it alone.
    duet.First([&] {
        Club().SendCreateDanceTroupe(kClubName);
        WaitUntil([] { return Club().IsJoinDanceClub(); });
        EXPECT_TRUE(Club().IsLeader());
        EXPECT_EQ(Club().DanceClubInfo->m_strName, kClubName);
        EXPECT_EQ(sandbox.Received<GameMsg_C2S_DanceTroupe_Create>().size(), 1u);
    });

    // Orion finds it in the list and applies.
    duet.Second([&] {
        Club().SendGetDanceTroupeList(0);
        WaitUntil([] { return !Club().CurrPageDanceClubList().empty(); });
        Common::DanceTroupeListInfoPtr starlight;
        for (const auto& club : Club().CurrPageDanceClubList()) {
            if (club->m_strName == kClubName) starlight = club;
        }
        ASSERT_TRUE(starlight);
        EXPECT_TRUE(starlight->m_bCanApply);
        Club().SendApplyDanceTroupe(starlight);
        WaitUntil([] { return Club().DanceClubCurrApplyCount == 1; });
        EXPECT_FALSE(Club().IsJoinDanceClub()) << "an application is no membership";
    });

    // Stella hears of the application at once, and lets him in.
    duet.First([&] {
        WaitUntil([] { return Club().CurrApplyList().size() == 1; });
        EXPECT_EQ(Club().CurrApplyList().front()->m_nRoleID, partner);
        Club().SendReplyApply(true, partner);
        WaitUntil([] { return Club().CurrMemberCount() == 2; });
        EXPECT_TRUE(Club().CurrApplyList().empty());
    });

    // Both see the same two members.
    duet.Both([&] {
        WaitUntil([] { return Club().CurrMemberCount() == 2; });
        const uint32_t leader = duet.IsFirst() ? self : partner;
        const uint32_t member = duet.IsFirst() ? partner : self;
        EXPECT_EQ(MembersSeen(), (std::vector<std::pair<uint32_t, uint32_t>>{{leader, 1}, {member, 3}}));
        // Over the other's head the club's name shows, and the other is no longer one to invite.
        WaitUntil([&] {
            const auto other = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(duet.PartnerId());
            return other && other->m_strDanceClubName == kClubName;
        });
        StepSeconds(1);
        Shot(duet.IsFirst() ? "members.leader" : "members.member");
    });

    // Stella makes Orion her deputy; his client follows, and his new post may answer applications.
    duet.First([&] {
        Club().SendAssignPost(partner, kViceLeader);
        WaitUntil([&] { return Club().GetMemberById(partner)->m_nPostID == kViceLeader; });
    });
    duet.Second([&] {
        WaitUntil([&] { return Club().GetMemberById(self)->m_nPostID == kViceLeader; });
        EXPECT_TRUE(Club().HasRight(self, Common::eJurisdiction::ReplyApply));
        EXPECT_FALSE(Club().HasRight(self, Common::eJurisdiction::Rename));
    });

    // Orion leaves; he is in no club, and Stella leads one of one again.
    duet.Second([&] {
        Club().SendQuitDanceTroupe();
        WaitForText("You have left the club.");
        WaitUntil([] { return !Club().IsJoinDanceClub(); });
    });
    duet.First([&] {
        WaitUntil([] { return Club().CurrMemberCount() == 1; });
        EXPECT_EQ(Club().GetMemberById(partner), nullptr);
        // A leader may not walk away from the club: the server refuses, and says why.
        Club().SendQuitDanceTroupe();
        WaitForText("A leader cannot leave, but may hand the club on first");
        EXPECT_TRUE(Club().IsJoinDanceClub());
    });
}

// A club says its badge was uploaded, but the photo server has none: the default badge shows, not an empty frame.
TEST_F(Journey, ClubBadgeThatCannotBeHadIsTheDefault) {
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        const uint32_t clubId = Sandbox::FoundClub(game, role, kClubName, "");
        game.GetStore().Section<Sandbox::Clubs>().Find(clubId)->info.m_bCustomImg = true;
    });
    WaitUntil([] { return Club().IsJoinDanceClub(); });
    ASSERT_TRUE(Club().DanceClubInfo->m_bCustomImg);
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    Tap("ui_player_info/mainTagManager/2");
    const auto badge = [this] {
        return Find("ui_player_info/viewDanceClub/photoCtrl/txPhoto").GetComponent<Picture>();
    };
    WaitInRealTime([&] { return badge()->GetTexture() != nullptr; });
    Shot("default badge");
}

}  // namespace
}  // namespace Testing
