#include "features/club/DanceClubMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using namespace Common;
using Testing::ExpectBody;

const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

TEST(DanceClubWire, TheOwnClubWithItsPostsAndMembersMatchesItsBytes) {
    DanceTroupeInfo club;
    static_cast<DanceTroupeBaseInfo&>(club) = {0x2711, "舞", true, 2, 3, 4, 5, 6, 7, 8, "a"};
    club.m_listPost = {{1, 2, 3, 4, 0x01020304, "p"}, {5, 6, 7, 8, 0, ""}};
    club.m_listMember = {DanceTroupeMember{kAl, 1, 2, true, 3, 4, 5, 6}};
    ExpectBody(GameMsg_S2C_DanceTroupe_SyncInfo::Of(club),
               "11270000 0300 e8889e 01 0200 03000000 0400 05000000 0600 07000000 08000000 0100 61"
               "0200 01000000 02 03 0400 04030201 0100 70  05000000 06 07 0800 00000000 0000"
               "0100" +
                   kAlHex + "01000000 02 01 03000000 04000000 05000000 06000000");
}

TEST(DanceClubWire, MembersComingAndGoingMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyMemberIn::Of(DanceTroupeMember{kAl, 3, 1, false, 7, 8, 9, 10}),
               kAlHex + "03000000 01 00 07000000 08000000 09000000 0a000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyMemberOut::Of(0x2711u, 0x01020304u), "11270000 04030201");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyDismiss(), "");
}

TEST(DanceClubWire, AClubFoundByItsIdTravelsOnlyWhenFound) {
    ExpectBody(GameMsg_C2S_DanceTroupe_SearchTroupe::Of(0x01020304u), "04030201");
    const DanceTroupeListInfo found{kAl, 0x2712, "舞", true, 2, 3, 4, false, 5, 6, "a"};
    ExpectBody(GameMsg_S2C_DanceTroupe_SearchTroupeRes::Of(true, found),
               "01" + kAlHex + "12270000 0300 e8889e 01 0200 0300 0400 00 0500 06000000 0100 61");
    ExpectBody(GameMsg_S2C_DanceTroupe_SearchTroupeRes::Of(false, DanceTroupeListInfo{}), "00");
}

}  // namespace
}  // namespace Modules::Network
