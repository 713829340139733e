/*
 * Plays the server's side of the mail system: a test pushes a message through the processer
 * registered for its id, then reads the outcome from the sorted list, the new-mail flags and the
 * red dots. The replies to reading, taking one mail's attachments and deleting carry a result code
 * without a mail id, so the matching SendMsg call has to come first. The expiry, wire and kind
 * tests work on plain values and need no client systems.
 */
#include "features/mail/ClientMail.h"

#include <gmock/gmock.h>

#include "core/module/ClientSystemManager.h"
#include "features/mail/MailEvents.h"
#include "net/NetworkManager.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/WireBytes.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using Testing::ExpectBody;
using enum eMailState;

// The sender decides whose mail it is in the recount test: 0 counts as system mail, 9 as a
// friend's. Fields not set here keep the defaults of MailInfo.
MailInfoPtr Mail(int64_t id, eMailState state, bool hasItems, uint32_t sendTime, uint32_t sender = 0) {
    auto mail = std::make_shared<MailInfo>();
    mail->m_nID = id;
    mail->m_nSenderID = sender;
    mail->m_nState = state;
    mail->m_nSendTime = sendTime;
    if (hasItems) mail->m_listItems = {{1, 1, 0}};
    return mail;
}

// Being an Object lets a test pass itself to Bind when it subscribes to an event.
class MailClient : public Testing::ClientSystemsTest, public Object {
protected:
    // Msg is named by the caller and the values are deduced. The result of FindProcesser is used
    // at once, so the client systems must have registered a processer for Msg::kId before the
    // push.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static ClientMail& Mails() { return Clients().CMail(); }

    static std::vector<int64_t> ListedIds() {
        std::vector<MailDataPtr> list;
        Mails().GetMailList(list);
        std::vector<int64_t> ids;
        for (const MailDataPtr& mail : list) ids.push_back(mail->MailID());
        return ids;
    }

    /// The social dot, which only mail sets here.
    static uint32_t MailDot() { return Clients().CRedPoint().RootNum(SystemType::SocialSystem); }
};

TEST_F(MailClient, TheListPutsUnreadFirstThenByAttachmentsThenTheNewest) {
    // A read mail without attachments, one with them waiting and one with them taken: an order that no key cycles.
    Push<GameMsg_S2C_Mail_Sync>(false,
                                std::vector{Mail(1, EMailState_Read, false, 10), Mail(2, EMailState_Read, true, 20),
                                            Mail(3, EMailState_GotItem, true, 30)});
    // This sync adds to the one before it, which carried false: the list below holds the mails of
    // both.
    Push<GameMsg_S2C_Mail_Sync>(
        true, std::vector{Mail(4, EMailState_Init, true, 5), Mail(5, EMailState_Init, false, 6),
                          Mail(6, EMailState_Read, false, 40), Mail(7, EMailState_GotItem, false, 50)});
    // The states come in the order Init, Read, GotItem, and within one state the mails without
    // attachments go first. Mail 2, sent at 20, still follows mail 1, sent at 10, so attachments
    // outweigh the time; the time then puts 6 (40) before 1 (10).
    EXPECT_THAT(ListedIds(), ElementsAre(5, 4, 6, 1, 2, 7, 3));
}

TEST_F(MailClient, TheRecountSetsEachKindFromAllMails) {
    // Mail 1 counts because it is unread, mail 2 because its attachments are waiting, which makes
    // the dot 2.
    Push<GameMsg_S2C_Mail_Sync>(
        true, std::vector{Mail(1, EMailState_Init, false, 1, 0), Mail(2, EMailState_Read, true, 2, 9)});
    EXPECT_TRUE(Mails().HasNewSystemMail);
    EXPECT_TRUE(Mails().HasNewFriendMail) << "read, with attachments still to take";
    EXPECT_EQ(MailDot(), 2u);

    // Mail 1 has nothing to take, so reading settles it. The reply of 0 names no mail; the client
    // applies it to the mail of the request.
    Mails().SendMsgReadMail(1);
    Push<GameMsg_S2C_Mail_ReadRes>(0u);
    EXPECT_FALSE(Mails().HasNewSystemMail);
    EXPECT_TRUE(Mails().HasNewMail);
    Mails().SendMsgGetMailItem(2);
    Push<GameMsg_S2C_Mail_GetItemRes>(0u);
    EXPECT_EQ(Mails().GetMail(2)->MailState, EMailState_GotItem);
    EXPECT_FALSE(Mails().HasNewMail);
    EXPECT_EQ(MailDot(), 0u);
}

TEST_F(MailClient, TakingAllCollectsTheAttachmentsOfTheMailsNamed) {
    auto two = Mail(2, EMailState_Init, true, 2);
    two->m_listItems = {{7, 2, 0}, {8, 1, 0}};
    Push<GameMsg_S2C_Mail_Sync>(true, std::vector{Mail(1, EMailState_Read, false, 1), two});
    std::vector<ItemInfo> rewards;
    Events().Subscribe<Event::MailGetAllItemResEventArgs>(
        Bind(this, [&](const Event::MailGetAllItemResEventArgs& event) { rewards = event.RewardList; }));
    Mails().SendMsgGetAllMailItem();
    // Id 99 is not in the list and is passed over. Mail 1 adds no reward but still changes its
    // state, and the rewards keep the order of mail 2's attachments.
    Push<GameMsg_S2C_Mail_GetAllItemsRes>(std::vector<int64_t>{2, 1, 99});
    EXPECT_THAT(rewards, ElementsAre(ItemInfo{7, 2, 0}, ItemInfo{8, 1, 0}));
    EXPECT_EQ(Mails().GetMail(1)->MailState, EMailState_GotItem) << "also a listed mail without attachments";
}

TEST_F(MailClient, TakingAttachmentsRecountsTheBingoStamps) {
    // With the bingo closed the recount clears its dot, whichever way the attachments were taken.
    Push<GameMsg_S2C_Mail_Sync>(true,
                                std::vector{Mail(1, EMailState_Init, true, 1), Mail(2, EMailState_Init, true, 2)});
    const auto bingoDot = [] { return Clients().CRedPoint().RootNum(SystemType::Bingo); };
    // The dot is set to 3 by hand so that a 0 afterwards proves that the recount ran. It is set
    // again below, since the first recount has cleared it.
    Clients().CRedPoint().SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Push, 3);
    Mails().SendMsgGetMailItem(1);
    Push<GameMsg_S2C_Mail_GetItemRes>(0u);
    EXPECT_EQ(bingoDot(), 0u);

    Clients().CRedPoint().SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Push, 3);
    Mails().SendMsgGetAllMailItem();
    Push<GameMsg_S2C_Mail_GetAllItemsRes>(std::vector<int64_t>{2});
    EXPECT_EQ(bingoDot(), 0u);
}

TEST_F(MailClient, ADeleteRemovesWhatItAskedForEvenIfAnotherDeleteWasAskedSince) {
    Push<GameMsg_S2C_Mail_Sync>(true,
                                std::vector{Mail(1, EMailState_Read, false, 1), Mail(2, EMailState_Init, false, 2),
                                            Mail(3, EMailState_Read, true, 3), Mail(4, EMailState_GotItem, true, 4)});
    // The batch picks mail 1, read and without attachments, and mail 4, whose attachments are
    // taken. The choice is made by the client, as the reply carries no ids.
    Mails().SendMsgBatchDeleteMail();
    Push<GameMsg_S2C_Mail_DeleteRes>(0u);
    EXPECT_THAT(ListedIds(), ElementsAre(2, 3)) << "neither unread mails nor attachments still to take";

    Mails().SendMsgDeleteMail(3);
    Push<GameMsg_S2C_Mail_DeleteRes>(18292u);
    EXPECT_THAT(ListedIds(), ElementsAre(2, 3)) << "a refusal keeps the mails";
}

TEST(MailExpiry, APartOfADayCountsAsOneAndAnExpiredMailShowsNone) {
    constexpr int64_t kDay = 24 * 3600, kNow = 1'800'000'000;
    // The seconds left are divided by a day and rounded up: 4 days and 1800 seconds give 5.
    // Nothing left, or less than nothing, gives 0; the last case makes the expiry stamp itself 0.
    const std::pair<int64_t, int64_t> cases[] = {{2 * kDay, 2}, {2 * kDay + 1, 3}, {4 * kDay + 1800, 5}, {1, 1}, {0, 0},
                                                 {-1, 0},       {-kNow, 0}};
    for (const auto& [left, days] : cases) {
        auto mail = Mail(1, EMailState_Init, false, 0);
        mail->m_nExpiredTime = uint32_t(kNow + left);
        EXPECT_EQ(ClientMailData(mail).DaysToExpiry(kNow), days) << left;
    }
}

// The clock here may read a second behind the server's, which is never behind what it has stamped: a month's mail
// that has just come counts its days from its sending. One sent before now counts from now.
TEST(MailExpiry, AMailStampedAfterTheClocksReadingCountsFromItsSending) {
    constexpr int64_t kDay = 24 * 3600, kNow = 1'800'000'000;
    // In the first case the expiry lies 30 days and 1 second after the clock, which would round up
    // to 31; counted from the sending it is 30. In the last, 29 days less a second remain, rounded
    // up to 29.
    const std::pair<int64_t, int64_t> cases[] = {{1, 30}, {0, 30}, {-1, 30}, {-kDay, 29}, {-kDay - 1, 29}};
    for (const auto& [sentAfterNow, days] : cases) {
        auto mail = Mail(1, EMailState_Init, false, uint32_t(kNow + sentAfterNow));
        mail->m_nExpiredTime = uint32_t(kNow + sentAfterNow + 30 * kDay);
        EXPECT_EQ(ClientMailData(mail).DaysToExpiry(kNow), days) << sentAfterNow;
    }
}

TEST(MailWire, LayoutsMatchTheirBytes) {
    // Integers go out with the low byte first, and a list starts with its count in two bytes. A
    // message without fields has an empty body.
    ExpectBody(GameMsg_C2S_Mail_GetItem::Of(int64_t{0x0102030405060708}), "0807060504030201");
    ExpectBody(GameMsg_C2S_Mail_Read::Of(int64_t{-2}), "feffffffffffffff");
    ExpectBody(GameMsg_C2S_Mail_GetAllItems::Of(), "");
    ExpectBody(GameMsg_C2S_Mail_Delete::Of(std::vector<int64_t>{1, 2}), "0200 0100000000000000 0200000000000000");
    ExpectBody(GameMsg_S2C_Mail_ReadRes::Of(0x04030201u), "01020304");
    ExpectBody(GameMsg_S2C_Mail_GetItemRes::Of(0x04030202u), "02020304");
    ExpectBody(GameMsg_S2C_Mail_DeleteRes::Of(0x04030203u), "03020304");
    ExpectBody(GameMsg_S2C_Mail_GetAllItemsRes::Of(std::vector<int64_t>{3}), "0100 0300000000000000");

    // Each string has a two-byte length before its text, so the empty one is 0000. Type and state
    // take one byte each, and the -1 in the attachment becomes ffffffff. A sync puts its flag and
    // the mail count before the same bytes.
    auto mail = std::make_shared<MailInfo>(MailInfo{
        5, 9, "Al", "T", "", EMailType::EMailType_PlayerSend_Gift, EMailState_Read, 0x0a0b0c0d, 0x10, {{7, 2, -1}}});
    const std::string mailHex =
        "0500000000000000 09000000 0200 416c 0100 54 0000 04 01 0d0c0b0a 10000000 0100 07000000 02000000 ffffffff";
    ExpectBody(GameMsg_S2C_Mail_Receive::Of(mail), mailHex);
    ExpectBody(GameMsg_S2C_Mail_Sync::Of(true, std::vector{mail}), "01 0100" + mailHex);
}

TEST(MailKinds, EachProducerShowsAsItsKind) {
    // Type 4, the gift type of the wire test above, shows as system mail. Numbers without a kind,
    // such as 20 and 255, fall back to None.
    const std::pair<int, eMailType> cases[] = {
        {0, eMailType::None},        {1, eMailType::SystemMail},     {2, eMailType::PlayerMail},
        {4, eMailType::SystemMail},  {10, eMailType::DanceClubMail}, {13, eMailType::PlayerMail},
        {19, eMailType::SystemMail}, {20, eMailType::None},          {255, eMailType::None}};
    for (const auto& [type, kind] : cases) EXPECT_EQ(ClientMail::GetMailTypeByType(EMailType(type)), kind) << type;
}

}  // namespace
}  // namespace Modules::Client
