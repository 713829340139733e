/*
 * Pins the byte layout of the dance club messages by comparing each message built with Of against
 * a body written out in hex. Numbers are little-endian in the width of their field, strings carry
 * a 16-bit byte length, and lists and maps a 16-bit count. Records used by several messages are
 * built once beside their hex, so a change to a shared record shows up in every test that embeds
 * it. The field values mostly differ from one another, which makes swapped fields or a wrong width
 * visible. The daily operations are also decoded from raw bytes, since their named fields are
 * filled from a map.
 */
#include "features/club/DanceClubMessages.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using namespace Common;
using Testing::ExpectBody;

// The player record that members, club list entries and applicants begin with. 0x2711 fills four
// bytes as 11 27 00 00, 0x0103 fills two as 03 01, and the name is its length 2 followed by the
// two letters. Keep this value and kAlHex in step, because most longer bodies are put together
// from both.
const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

// The message lists hold shared pointers, while the tests write plain records. The argument is
// taken by value, so a named record such as club is copied and can be used again.
template <class T>
std::shared_ptr<T> Shared(T value) {
    return std::make_shared<T>(std::move(value));
}

// The own club nests two lists, of posts and of members, each member a player record with its club fields after it.
TEST(DanceClubWire, TheOwnClubWithItsPostsAndMembersMatchesItsBytes) {
    DanceTroupeInfo club;
    // The plain fields belong to the base, so the cast lets one braced list fill them and leave
    // the two lists of the derived record alone. The name is one character but three bytes in
    // UTF-8, and the length sent is 3.
    static_cast<DanceTroupeBaseInfo&>(club) = {0x2711, "舞", true, 2, 3, 4, 5, 6, 7, 8, "a"};
    // The second post has an empty text, which still sends its length as 0000. It also shows that
    // a record following another starts at the right byte.
    club.m_listPost = {Shared(DanceTroupePost{1, 2, 3, 4, 0x01020304, "p"}),
                       Shared(DanceTroupePost{5, 6, 7, 8, 0, ""})};
    club.m_listMember = {Shared(DanceTroupeMember{kAl, 1, 2, true, 3, 4, 5, 6})};
    ExpectBody(GameMsg_S2C_DanceTroupe_SyncInfo::Of(Shared(club)),
               "11270000 0300 e8889e 01 0200 03000000 0400 05000000 0600 07000000 08000000 0100 61"
               "0200 01000000 02 03 0400 04030201 0100 70  05000000 06 07 0800 00000000 0000"
               "0100" +
                   kAlHex + "01000000 02 01 03000000 04000000 05000000 06000000");
}

TEST(DanceClubWire, TheDailyOperationsAreReadFromTheirMap) {
    OrderedMap<EDanceTroupeOperationType, uint8_t> operations;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_CheckIn] = 1;
    operations[EDanceTroupeOperationType::EDanceTroupeOperationType_Villa] = 2;
    // The body is the number of entries, then one byte of key and one of value for each: check-in
    // is key 1 with value 1, villa is key 3 with value 2.
    ExpectBody(GameMsg_S2C_DanceTroupe_SyncRoleOperation::Of(operations), "0200 01 01 03 02");

    struct Case {
        std::string hex;
        bool canCheckIn;
        uint8_t draws, villa, pet, chests;
    };
    // Absent keys read as 0, and check-in is allowed only while its value is 0, so an empty map
    // and an explicit 0 give the same result. In the fourth case keys 2 to 5 fill draws, villa,
    // pet and chests with 3, 4, 5 and 6. Its check-in entry comes last with the value 9, so the
    // order of keys does not matter and any non-zero value counts as done.
    const Case cases[] = {
        {"0000", true, 0, 0, 0, 0},
        {"0100 0100", true, 0, 0, 0, 0},
        {"0100 0101", false, 0, 0, 0, 0},
        {"0500 0203 0304 0405 0506 0109", false, 3, 4, 5, 6},
        // A key sent twice keeps its last value.
        {"0200 0107 0100", true, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        ReadBuffer buffer(Testing::FromHex(test.hex));
        // A new message for each case keeps values decoded from one body from leaking into the
        // next.
        GameMsg_S2C_DanceTroupe_SyncRoleOperation msg;
        msg.decodeMessage(buffer);
        // The decoder must use up the body exactly: bytes left over mean that it stopped early, an
        // overrun that it read past the end.
        EXPECT_FALSE(buffer.HasRemaining() || buffer.IsOverrun()) << test.hex;
        EXPECT_EQ(msg.canCheckIn, test.canCheckIn) << test.hex;
        EXPECT_EQ(msg.m_nDrawEgg, test.draws) << test.hex;
        EXPECT_EQ(msg.m_nVilla, test.villa) << test.hex;
        EXPECT_EQ(msg.m_nGroupPet, test.pet) << test.hex;
        EXPECT_EQ(msg.m_nToolChest, test.chests) << test.hex;
    }
}

TEST(DanceClubWire, ClubListsAndSearchesMatchTheirBytes) {
    const DanceTroupeListInfo club{kAl, 0x2712, "舞", true, 2, 3, 4, false, 5, 6, "a"};
    const std::string clubHex = kAlHex + "12270000 0300 e8889e 01 0200 0300 0400 00 0500 06000000 0100 61";
    ExpectBody(GameMsg_C2S_DanceTroupe_Create::Of("舞"), "0300 e8889e");
    ExpectBody(GameMsg_S2C_DanceTroupe_CreateRes::Of(0x01020304u), "04030201");
    // The explicit casts match the field widths: the first number takes two bytes, 0x0102 as 02
    // 01, and the second takes one.
    ExpectBody(GameMsg_C2S_DanceTroupe_GetList::Of(uint16_t(0x0102), uint8_t(10)), "0201 0a");
    // The same record is sent twice in a row, so a field missing or too wide at its end would
    // shift the second copy.
    ExpectBody(GameMsg_S2C_DanceTroupe_GetListRes::Of(uint16_t(1), uint8_t(2), 0x0304u,
                                                      std::vector{Shared(club), Shared(club)}),
               "0100 02 04030000 0200" + clubHex + clubHex);
    // An empty list still writes its count. The element type is spelled out because it cannot be
    // deduced from empty braces.
    ExpectBody(
        GameMsg_S2C_DanceTroupe_GetListRes::Of(uint16_t(0), uint8_t(0), 0u, std::vector<DanceTroupeListInfoPtr>{}),
        "0000 00 00000000 0000");
    ExpectBody(GameMsg_C2S_DanceTroupe_SearchTroupe::Of(0x01020304u), "04030201");
    ExpectBody(GameMsg_S2C_DanceTroupe_SearchTroupeRes::Of(true, Shared(club)), "01" + clubHex);
    // Not found is the flag alone.
    ExpectBody(GameMsg_S2C_DanceTroupe_SearchTroupeRes::Of(false, Shared(DanceTroupeListInfo{})), "00");
    ExpectBody(GameMsg_C2S_DanceTroupe_GetSelfApplyList(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_GetSelfApplyListRes::Of(std::vector{Shared(club)}), "0100" + clubHex);
}

TEST(DanceClubWire, ApplicationsAndInvitationsMatchTheirBytes) {
    // The inner braces fill the part shared with other uses of the record, and the flag after them
    // is the last byte sent.
    const DanceTroupeApplyInfo applicant{{kAl, 0x0a0b0c0d, 7}, true};
    const std::string applicantHex = kAlHex + "0d0c0b0a 07000000 01";
    ExpectBody(GameMsg_C2S_DanceTroupe_Apply::Of(0x2712u), "12270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_ApplyRes::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_CancelApply::Of(0x2712u), "12270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_CancelApplyRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyApplyInvalid::Of(0x2712u), "12270000");
    ExpectBody(GameMsg_C2S_DanceTroupe_QuickJoin(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_QuickJoinRes::Of(1u), "01000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyApply::Of(applicant), applicantHex);
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyCancelApply::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_C2S_DanceTroupe_GetApplyList(), "");
    // The list holds the applicant through a pointer, while the notification above takes it by
    // value. Both must give the same bytes, with only the count in front of the list.
    ExpectBody(GameMsg_S2C_DanceTroupe_GetApplyListRes::Of(std::vector{Shared(applicant)}), "0100" + applicantHex);
    ExpectBody(GameMsg_C2S_DanceTroupe_GetApplySetting(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_GetApplySettingRes::Of(0u, uint16_t(30)), "00000000 1e00");
    ExpectBody(GameMsg_C2S_DanceTroupe_ChangeApplySetting::Of(uint16_t(30)), "1e00");
    ExpectBody(GameMsg_S2C_DanceTroupe_ChangeApplySettingRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_ReplyApply::Of(true, 0x2711u), "01 11270000");
    // The reply puts a result before the role ID, where the request has the one-byte answer, so
    // the ID starts at a different offset in each.
    ExpectBody(GameMsg_S2C_DanceTroupe_ReplyApplyRes::Of(0u, 0x2711u), "00000000 11270000");
    ExpectBody(GameMsg_C2S_DanceTroupe_BatchReplyApply::Of(false), "00");
    ExpectBody(GameMsg_S2C_DanceTroupe_BatchReplyApplyRes::Of(0u, true), "00000000 01");
    ExpectBody(GameMsg_C2S_DanceTroupe_InviteJoin::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_InviteJoinRes::Of(0u, uint16_t(3)), "00000000 0300");
    // Two IDs of the same width stand side by side here. They differ in value because equal ones
    // would hide a swapped order.
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyInviteJoin::Of(0x2711u, 0x2712u), "11270000 12270000");
    ExpectBody(GameMsg_C2S_DanceTroupe_InviteJoinResponse::Of(0x2711u, 0x2712u), "11270000 12270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_InviteJoinResponseRes::Of(0u), "00000000");
}

TEST(DanceClubWire, MembersComingAndGoingMatchTheirBytes) {
    // This is the member layout that the own club nests in its list, sent here alone and without a
    // count.
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyMemberIn::Of(DanceTroupeMember{kAl, 3, 1, false, 7, 8, 9, 10}),
               kAlHex + "03000000 01 00 07000000 08000000 09000000 0a000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyMemberOut::Of(0x2711u, 0x01020304u), "11270000 04030201");
    // Only the player record, a flag and one number travel here, not the full member with its
    // other club fields.
    ExpectBody(GameMsg_S2C_DanceTroupe_UpdateMemberInfo::Of(kAl, true, 0x01020304u), kAlHex + "01 04030201");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyResetContribute(), "");
    ExpectBody(GameMsg_C2S_DanceTroupe_KickMember::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_KickMemberRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_Quit(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_QuitRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_Dismiss(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_DismissRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyDismiss(), "");
}

TEST(DanceClubWire, NamesPostsAndTheLeaderMatchTheirBytes) {
    // One post serves adding, changing and the update notice, which all share a layout. 0x0809
    // takes two bytes as 09 08, 22 takes four as 16 00 00 00, and the text is one character of
    // three UTF-8 bytes.
    const DanceTroupePost post{5, 6, 7, 0x0809, 22, "职"};
    const std::string postHex = "05000000 06 07 0908 16000000 0300 e8818c";
    ExpectBody(GameMsg_C2S_DanceTroupe_Rename::Of("ab"), "0200 6162");
    ExpectBody(GameMsg_S2C_DanceTroupe_RenameRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyRename::Of("ab"), "0200 6162");
    ExpectBody(GameMsg_C2S_DanceTroupe_ChangedImage::Of(true), "01");
    // Clearing the text is a valid message: the length 0 is sent and nothing follows it.
    ExpectBody(GameMsg_C2S_DanceTroupe_ChangeAnnouncement::Of(""), "0000");
    ExpectBody(GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement::Of("a"), "0100 61");
    ExpectBody(GameMsg_C2S_DanceTroupe_AddPost::Of(post), postHex);
    ExpectBody(GameMsg_S2C_DanceTroupe_AddPostRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_ChangePost::Of(post), postHex);
    ExpectBody(GameMsg_S2C_DanceTroupe_ChangePostRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyUpdatePost::Of(post), postHex);
    ExpectBody(GameMsg_C2S_DanceTroupe_DeletePost::Of(5u), "05000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_DeletePostRes::Of(0u), "00000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyDeletePost::Of(5u), "05000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_AssignPost::Of(0x2711u, 2u), "11270000 02000000");
    ExpectBody(GameMsg_S2C_DanceTroupe_AssignPostRes::Of(0u), "00000000");
    // The value 2 appears twice in different widths, first in four bytes and then in one, so the
    // cast on the last argument matters.
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyAssignPost::Of(0x2711u, 2u, uint8_t(2)), "11270000 02000000 02");
    ExpectBody(GameMsg_C2S_DanceTroupe_ChangeLeader::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_ChangeLeaderRes::Of(0u), "00000000");
    // The new leader travels first.
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyChangeLeader::Of(0x2711u, 0x2712u), "11270000 12270000");
    ExpectBody(GameMsg_C2S_DanceTroupe_GetVoteList(), "");
    // Two numbers come before the list's count. Each vote entry is then ten bytes: four for the
    // ID, two for the next field and four for the last.
    ExpectBody(GameMsg_S2C_DanceTroupe_GetVoteListRes::Of(
                   1u, 0x2711u, std::vector{Shared(DanceTroupeMemberVote{0x2712, 3, 0x01020304})}),
               "01000000 11270000 0100 12270000 0300 04030201");
    ExpectBody(GameMsg_C2S_DanceTroupe_Vote::Of(0x2712u), "12270000");
    ExpectBody(GameMsg_S2C_DanceTroupe_VoteRes::Of(0u), "00000000");
}

TEST(DanceClubWire, MailRecordsFacilitiesAndTheDrawMatchTheirBytes) {
    // Each string has its own length in front, and the list is a count followed by four bytes for
    // each number.
    ExpectBody(GameMsg_C2S_DanceTroupe_SendMail::Of("t", "c", std::vector<uint32_t>{1, 4}),
               "0100 74 0100 63 0200 01000000 04000000");
    // No posts at all is a count of 0.
    ExpectBody(GameMsg_C2S_DanceTroupe_SendMail::Of("", "", std::vector<uint32_t>{}), "0000 0000 0000");
    ExpectBody(GameMsg_S2C_DanceTroupe_SendMailRes::Of(0u), "00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_GetRecord(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_GetRecordRes::Of(std::vector{Shared(DanceTroupeRecord{0x01020304, "a"})}),
               "0100 04030201 0100 61");
    // The facility type is a single byte, and so is the number after it, while the update notice
    // below sends its second field in two bytes.
    ExpectBody(GameMsg_C2S_DanceTroupe_BuildFacility::Of(EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet,
                                                         uint8_t(3)),
               "01 03");
    ExpectBody(GameMsg_S2C_DanceTroupe_BuildFacilityRes::Of(0u), "00000000");
    // Villa is 0 in this enum but key 3 in the map of daily operations, so the two enums cannot
    // stand in for each other. 600 is 0x0258 and is sent as 58 02 00 00.
    ExpectBody(GameMsg_S2C_DanceTroupe_NotifyUpdateFacility::Of(
                   EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa, uint16_t(2), 600u, 0x2711u, 10u, 20u, 3u),
               "00 0200 58020000 11270000 0a000000 14000000 03000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_DrawEgg::Of(EDanceTroupeDrawEggType::EDanceTroupeDrawEggType_Ten), "01");
    // An item is three four-byte numbers, and the last is written even when it is 0. 1101 is
    // 0x044d, sent as 4d 04 00 00.
    ExpectBody(GameMsg_S2C_DanceTroupe_DrawEggRes::Of(0u, uint8_t(3), std::vector<ItemInfo>{{1101, 1, 0}}),
               "00000000 03 0100 4d040000 01000000 00000000");
    ExpectBody(GameMsg_C2S_DanceTroupe_CheckIn(), "");
    ExpectBody(GameMsg_S2C_DanceTroupe_CheckInRes::Of(0u), "00000000");
}

}  // namespace
}  // namespace Modules::Network
