/*
 * Drives ClientChat from both sides: server messages are pushed through their processers, lines of
 * the messaging service go in through Add and AddHistory, and the player's own lines go through
 * SendChatContent. The tests then read the tabs, conversations, unread counts and chat props back
 * from it. The ChatClient fixture logs in role 100, runs the timers with the world's steps and
 * collects the tips shown. Time passes only through StepSeconds, so the figures for intervals,
 * mutes and horns follow from the steps taken.
 */
#include "features/chat/ClientChat.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/timer/TimerManager.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_vip.h"
#include "engine/base/Service.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ChatMessages.h"
#include "features/friend/BlacklistMessages.h"
#include "features/friend/FriendMessages.h"
#include "features/login/ClientLogin.h"
#include "net/NetworkManager.h"
#include "platform/Preferences.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/message/MessageEvents.h"

namespace Modules::Client {
namespace {

using namespace Network;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kSelf = 100;

class ChatClient : public Testing::ClientSystemsTest {
protected:
    ChatClient() {
        Clients().CPlayer().SetRoleInfo({.RoleID = kSelf, .RoleName = "Me"});
        Clients().CLogin().set_IsLogined(true);
        // Timers advance in the Simulate phase of a step, which lets StepSeconds bring horns out
        // and end a mute.
        world.On(Engine::Phase::Simulate).Add(Unowned([] { TimerManager::Update(); }));
        Events().Subscribe<ShowMessageTipsEventArgs>(
            Unowned([this](const ShowMessageTipsEventArgs& tip) { tips.push_back(tip.Content); }));
    }

    static ClientChat& Chat() { return Clients().CChat(); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // The message goes straight to the processer registered for its id, so handling is tested
        // without a connection and without encoding the message to bytes.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    static PlayerBaseInfo Player(uint32_t roleID) { return {.m_nRoleID = roleID, .m_strRoleName = "P"}; }

    static size_t Count(EChatShowTag tag) { return Chat().GetInfoListByTag(tag, 0)->size(); }

    /// A line of the messaging service from `from`, written as peers write it.
    static IMMessage ServiceLine(uint32_t from, EChatShowTag tab, const std::string& text, IMChatType type) {
        ChatInfo line;
        line.Channel = tab;
        line.time = 50;
        IMMessage message;
        message.chatType = type;
        // Service ids are written as server, underscore, role, so role 7 is "1_7". The role in the
        // attachment must agree with it, which the impostor test relies on.
        message.senderId = "1_" + std::to_string(from);
        message.receiverId = "1_" + std::to_string(kSelf);
        message.requestId = 77;
        // The text travels in the message itself; the attachment carries the sender and the line's
        // other values, and its Content stays empty.
        message.content = text;
        message.attachment = WriteChatAttachment(Player(from), line);
        return message;
    }

    std::vector<std::string> tips;
};

TEST_F(ChatClient, ServerLinesLandInTheirTabsAndAnnouncementsWaitForTheMarquee) {
    const std::tuple<uint8_t, std::vector<EChatShowTag>> cases[] = {
        {2, {EChatShowTag::Total}},
        {8, {EChatShowTag::Total}},
        {3, {EChatShowTag::Total, EChatShowTag::Horn, EChatShowTag::World}},
        {4, {EChatShowTag::Total, EChatShowTag::System, EChatShowTag::World}},
        {5, {}},
    };
    for (const auto& [channel, tabs] : cases) {
        // Emptying all tabs before each push means that what is found afterwards came from this
        // channel alone.
        for (int tab = 0; tab < kChatTabCount; ++tab) Chat().ClearChannelInfo(static_cast<EChatShowTag>(tab));
        Push<GameMsg_S2C_ChatRes>(channel, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "hello");
        std::vector<EChatShowTag> landed;
        for (int tab = 0; tab < kChatTabCount; ++tab) {
            if (Count(static_cast<EChatShowTag>(tab)) != 0) landed.push_back(static_cast<EChatShowTag>(tab));
        }
        std::vector<EChatShowTag> expected = tabs;
        // The tabs with lines are gathered in ascending order, so the expected ones are sorted to
        // compare as lists.
        std::ranges::sort(expected);
        EXPECT_EQ(landed, expected) << int(channel);
    }
    // The line on channel 5 landed in no tab and waits here instead. Taking it removes it, so the
    // second call comes back empty.
    ChatInfoPtr announcement = Chat().GetOneAdminInfo();
    ASSERT_TRUE(announcement);
    EXPECT_EQ(announcement->Content, "hello");
    EXPECT_FALSE(Chat().GetOneAdminInfo());
}

TEST_F(ChatClient, ATabKeepsTwoHundredLinesAndABlacklistedSenderIsNotHeard) {
    // The 201st line makes the tab drop its oldest twenty: 181 remain and "20" is at the front.
    for (int i = 0; i < 201; ++i)
        Push<GameMsg_S2C_ChatRes>(uint8_t{4}, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7),
                                  std::to_string(i));
    EXPECT_EQ(Count(EChatShowTag::System), 181u);
    EXPECT_EQ(Chat().GetInfoListByTag(EChatShowTag::System, 0)->front()->Content, "20");

    // The blacklist has to arrive before the line, as the sender is checked when the line comes
    // in.
    Push<GameMsg_S2C_SyncBlacklist>(std::vector{Player(8)});
    Push<GameMsg_S2C_ChatRes>(uint8_t{4}, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(8), "spam");
    EXPECT_NE(Chat().GetInfoListByTag(EChatShowTag::System, 0)->back()->Content, "spam");
}

TEST_F(ChatClient, BigHornsComeOutThreeSecondsAfterTheLastArrivalThenEveryThreeSeconds) {
    std::vector<std::string> heard;
    Events().Subscribe<ChatHornPushEventArgs>(
        Unowned([&heard](const ChatHornPushEventArgs& event) { heard.push_back(event.Info->Content); }));
    // The three big horns arrive at seconds 0, 1 and 2, and each arrival starts the wait again.
    // The first is therefore due at 5, three seconds after the last.
    for (int i = 0; i < 3; ++i) {
        Push<GameMsg_S2C_ChatRes>(uint8_t{3}, false, uint8_t{2}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7),
                                  std::to_string(i));
        StepSeconds(1);
    }
    Push<GameMsg_S2C_ChatRes>(uint8_t{3}, false, uint8_t{1}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "small");
    // This reaches second 4.9, just short of the first horn. The small horn from second 3 does not
    // put it off, since the step to 5.2 already brings it out.
    StepSeconds(1.9);
    EXPECT_THAT(heard, IsEmpty());
    StepSeconds(0.3);
    EXPECT_THAT(heard, ElementsAre("0"));
    // Second 11.3 is past both remaining horns, due about three and six seconds after the first.
    StepSeconds(6.1);
    EXPECT_THAT(heard, ElementsAre("0", "1", "2")) << "a small horn never waits for the horn display";
}

TEST_F(ChatClient, TheSpeakingIntervalRefusesWithItsTipAndKeepsItAsASystemLine) {
    Chat().SendChatContent("one", EChatShowTag::Current, EChatFlag::None, false);
    // What the first line itself may have shown is dropped, so the count below is about the
    // refusal alone.
    tips.clear();
    StepSeconds(1);
    Chat().SendChatContent("two", EChatShowTag::Current, EChatFlag::None, false);
    ASSERT_EQ(tips.size(), 1u);
    // One of the three seconds has passed, which leaves 2.0.
    EXPECT_EQ(tips[0], "当前频道发言间隔为3，请2.0秒后再试");
    EXPECT_EQ(Count(EChatShowTag::System), 1u);
    EXPECT_EQ(Count(EChatShowTag::World), 1u);

    // Now 2.5 seconds have passed since the first line and half a second is left, which the tip
    // gives as a plain 0.
    StepSeconds(1.5);
    tips.clear();
    Chat().SendChatContent("three", EChatShowTag::Current, EChatFlag::None, false);
    EXPECT_THAT(tips, ElementsAre(HasSubstr("请0秒后再试"))) << "below a second, no decimals";
}

TEST_F(ChatClient, TheSeventhSameLineInARowMutesForHalfAnHour) {
    std::vector<std::vector<std::string>> tipsPerOffer;
    for (int offer = 1; offer <= 8; ++offer) {
        tips.clear();
        Chat().SendChatContent("same", EChatShowTag::World, EChatFlag::None, false);
        // The tip about a failed send is beside the point here and would blur the lists of
        // warnings.
        std::erase(tips, "发送失败，请稍后再试");
        tipsPerOffer.push_back(tips);
        // Just over the speaking interval of three seconds, so an offer is judged by its repeats
        // and not refused for its haste.
        StepSeconds(3.1);
    }
    const std::string warning = "发送相同内容超过5次会被禁言30分钟哦";
    // The first offer is no repeat, so the fourth is the third repeat and brings the first
    // warning. The seventh is the sixth repeat, which is more than the 5 allowed, and it mutes.
    for (int offer = 0; offer < 3; ++offer) EXPECT_THAT(tipsPerOffer[offer], IsEmpty()) << offer + 1;
    for (int offer = 3; offer < 6; ++offer) EXPECT_THAT(tipsPerOffer[offer], ElementsAre(warning)) << offer + 1;
    EXPECT_THAT(tipsPerOffer[6], ElementsAre(warning, "你已无视系统提示，连续发送相同内容超过5次，禁言30分钟。"));
    // About three seconds of the thirty minutes are gone, and the tip gives whole minutes, hence
    // 29.
    EXPECT_THAT(tipsPerOffer[7], ElementsAre("您已被禁言，请29分"));
    EXPECT_TRUE(Chat().IsShutUp());

    // The steps after the seventh and eighth offers have already used some of the half hour, so
    // this wait goes clearly past its end.
    StepSeconds(30 * 60 + 7);
    EXPECT_FALSE(Chat().IsShutUp());
}

TEST_F(ChatClient, AnotherTextInBetweenStartsTheCountAgainAndPrivateLinesHaveNoLimits) {
    // Six times "a" would be enough for the warning, but "b" sets the count back: neither run gets
    // beyond two repeats, and the warning begins at the third.
    for (const char* text : {"a", "a", "a", "b", "a", "a", "a"}) {
        Chat().SendChatContent(text, EChatShowTag::Guild, EChatFlag::None, false);
        StepSeconds(3.1);
    }
    EXPECT_FALSE(std::ranges::count(tips, "发送相同内容超过5次会被禁言30分钟哦"));
    // The private tab has no limit record at all, so code that asks for one must allow for null.
    EXPECT_FALSE(Chat().GetChannelLimitInfo(EChatShowTag::Private));
    tips.clear();
    // Blanks and line breaks alone count as empty, and the line is refused with a tip.
    Chat().SendChatContent("  \n", EChatShowTag::World, EChatFlag::None, false);
    EXPECT_THAT(tips, ElementsAre("发送内容不能为空"));
}

TEST_F(ChatClient, EachFilterChoiceIsStoredAtOnceUnderItsTab) {
    Chat().ChangeChannelFilterSetting(EChatShowTag::Horn, false);
    Chat().ChangeChannelFilterSetting(EChatShowTag::World, true);
    const auto& preferences = Service<Platform::Preferences>();
    // The key ends in the number of the tab, 3 for Horn and 1 for World. The default of -1 tells a
    // stored 0 from a key that was not written.
    EXPECT_EQ(preferences.GetInt("ChatSetting3", -1), 0);
    EXPECT_EQ(preferences.GetInt("ChatSetting1", -1), 1);
    EXPECT_FALSE(Chat().FilterMatch(EChatShowTag::Horn));

    Push<GameMsg_S2C_ChatRes>(uint8_t{3}, false, uint8_t{1}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "horn");
    Push<GameMsg_S2C_ChatRes>(uint8_t{4}, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "system");
    std::vector<std::string> shown;
    // With true, lines of tabs that are filtered out are left aside, so the horn line pushed above
    // is missing.
    for (const auto& line : Chat().GetAllChatInfos(true)) shown.push_back(line->Content);
    EXPECT_THAT(shown, ElementsAre("system"));
}

TEST_F(ChatClient, AServiceLineMustComeFromItsSenderOnItsOwnChannel) {
    const IMMessage genuine = ServiceLine(7, EChatShowTag::Private, "hi", IMChatType::Private);
    // The service says that role 8 sent this, while the attachment still names role 7.
    IMMessage impostor = genuine;
    impostor.senderId = "1_8";
    // Here the sender agrees, but a line for the system tab came over a private chat.
    IMMessage systemPose = ServiceLine(7, EChatShowTag::System, "pose", IMChatType::Private);
    IMMessage broken = genuine;
    // The sender's object has no role id. Add logs an error for it and drops the message.
    broken.attachment = R"({ "data" : [{"m_strRoleName":"x"}, {"Channel":6}] })";
    for (const IMMessage& message : {impostor, systemPose, broken}) Chat().Add(message);
    EXPECT_TRUE(log.TakeError("key 'm_nRoleID' not found"));
    // A missing id read as zero would have opened a conversation with role 0.
    EXPECT_FALSE(Chat().GetWhisperInfoByID(0));
    // The same message with nothing altered is taken, which shows that the refusals were due to
    // the changes.
    Chat().Add(genuine);
    ASSERT_TRUE(Chat().GetWhisperInfoByID(7));
    EXPECT_EQ(Chat().GetWhisperInfoByID(7)->ChatList.size(), 1u);
    EXPECT_EQ(Chat().GetAllUnreadCount(), 1);
    EXPECT_EQ(Chat().GetUnreadOne()->m_nRoleID, 7u);
}

TEST_F(ChatClient, HistoryJoinsAConversationWithoutTakingItsLinesTwice) {
    Chat().Add(ServiceLine(7, EChatShowTag::Private, "hi", IMChatType::Private));
    Chat().Add(ServiceLine(7, EChatShowTag::Private, "again", IMChatType::Private));
    IMMessage older = ServiceLine(7, EChatShowTag::Private, "old", IMChatType::Private);
    // The attachment is written anew because the line's time comes from there: 10 puts the line
    // before the two at 50.
    older.attachment = WriteChatAttachment(Player(7), [] {
        ChatInfo line;
        line.Channel = EChatShowTag::Private;
        line.time = 10;
        return line;
    }());
    // The answer holds one line that is new and one that the conversation already has. The second
    // argument is the partner's service id.
    Chat().AddHistory({older, ServiceLine(7, EChatShowTag::Private, "hi", IMChatType::Private)}, "1_7");
    std::vector<std::string> lines;
    for (const auto& line : Chat().GetWhisperInfoByID(7)->ChatList) lines.push_back(line->Content);
    // "hi" and "again" have the same time and keep the order in which they came.
    EXPECT_THAT(lines, ElementsAre("old", "hi", "again"));
}

TEST_F(ChatClient, AFriendsFirstLineStartsTheConversationAndAsksForTheHistoryOnce) {
    auto friendInfo = std::make_shared<CFriendBaseInfo>();
    friendInfo->m_nRoleID = 7;
    friendInfo->m_strRoleName = "Mira";
    // Role 7 has to be a friend before its lines arrive, as the counts below are asked for
    // friends.
    Push<GameMsg_S2C_FriendList>(std::vector{friendInfo});
    Push<GameMsg_S2C_ChatRes>(uint8_t{1}, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "first");
    Push<GameMsg_S2C_ChatRes>(uint8_t{1}, false, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0}, Player(7), "second");
    ASSERT_TRUE(Chat().GetWhisperInfoByID(7)) << "the line does not wait for the history";
    EXPECT_EQ(Chat().GetWhisperInfoByID(7)->ChatList.size(), 2u);
    // Two lines came, but the partner is listed once: while a history is awaited, it is not asked
    // for again.
    EXPECT_THAT(Chat().getHistoryList, ElementsAre(7u));
    // GetAllUnreadCount with an argument counts partners and GetUnreadCount counts lines, so one
    // friend with two lines gives 1 and 2.
    EXPECT_EQ(Chat().GetAllUnreadCount(true), 1);
    EXPECT_EQ(Chat().GetUnreadCount(true), 2);

    Chat().AddHistory({}, "1_7");
    EXPECT_THAT(Chat().getHistoryList, IsEmpty()) << "an empty answer may be asked for again";
    EXPECT_EQ(Chat().GetWhisperInfoByID(7)->ChatList.size(), 2u);
}

TEST_F(ChatClient, UnreadCountsAddUpPerPartner) {
    Chat().FreshUnreadData(1);
    Chat().FreshUnreadData(1);
    // Clearing a partner who has nothing unread must leave no entry behind, or role 2 would be
    // counted.
    Chat().CleanUnreadMap(2);
    Chat().FreshUnreadData(3);
    // Without an argument the lines of all partners are added: two from role 1 and one from role
    // 3. With false, those who are not friends are counted, here two partners with three lines.
    EXPECT_EQ(Chat().GetAllUnreadCount(), 3);
    EXPECT_EQ(Chat().GetAllUnreadCount(false), 2);
    EXPECT_EQ(Chat().GetUnreadCount(false), 3);
    EXPECT_TRUE(Chat().HasUnread(1));
    EXPECT_FALSE(Chat().HasUnread(2));
    Chat().CleanUnreadMap(1);
    Chat().CleanUnreadMap(3);
    EXPECT_FALSE(Chat().HasUnreadMsg());
    EXPECT_FALSE(Chat().GetUnreadOne());
}

TEST_F(ChatClient, PropsFollowTheSyncTheVipGrantsAndRepliesInTheOrderOfTheirRequests) {
    using enum EChatPropsType;
    // The first map tells the prop in use for a type, the second the props owned. Type 2, the
    // bubbles, owns 0 and 1 and is absent from the first map, so the prop in use reads as 0.
    Push<GameMsg_S2C_Chat_SyncPropsInfo>(ChatPropsInfo{{{1, 0}}, {{1, {0}}, {2, {0, 1}}}});
    EXPECT_EQ(Chat().CurrUsingPropByType(EChatPropsType_Bubble), 0);
    EXPECT_TRUE(Chat().IsUnLockProps(EChatPropsType_Bubble, 1));

    Chat().SendChatPropChange(EChatPropsType_Bubble, 1);
    Chat().SendChatPropChange(EChatPropsType_Bubble, 5) /* not owned: nothing is sent */;
    // The reply holds a result and names no prop, so it is matched with the oldest request still
    // open. A request that was not sent must not be noted, or later replies would be matched
    // wrongly.
    Push<GameMsg_S2C_Chat_UsePropsRes>(0);
    EXPECT_EQ(Chat().CurrUsingPropByType(EChatPropsType_Bubble), 1) << "the reply applies the prop it answers";

    Push<GameMsg_S2C_Chat_NotifyUnlockProps>(uint8_t{3}, uint8_t{2});
    Push<GameMsg_S2C_Chat_NotifyUnlockProps>(uint8_t{3}, uint8_t{2});
    // The same prop was announced twice and is held once.
    EXPECT_EQ(std::ranges::count(Chat().UnLockPropsMap().at(EChatPropsType_Color), 2), 1);

    // The grant is a list parted by bars, and its empty piece is skipped. With prop 0 from the
    // sync above, the emoji props become 0, 1, 2 and 3.
    Testing::GivenTable<Config_t_vip>({"f_VIP;f_Chat_Emoji", "3;1|2||3"});
    Chat().AddVipChatProps(3, EChatPropsType_Emoji);
    EXPECT_THAT(Chat().UnLockPropsMap().at(EChatPropsType_Emoji), ElementsAre(0, 1, 2, 3));
}

TEST_F(ChatClient, APropRowBecomesItsConfig) {
    Testing::GivenTable<Config_t_chat>(
        {"f_Type;f_Index;f_Desc_old;f_Price", "1;3;;3,60", "2;3;;", "2;4;VIP;", "1;0;;"});
    const std::tuple<ChatPropShowType, uint32_t, uint32_t, bool, bool> cases[] = {
        {ChatPropShowType::Emoji, 3, 300, false, false},
        {ChatPropShowType::Bubble, 3, 3, true, false},
        {ChatPropShowType::Bubble, 4, 4, false, true},
    };
    // An emoji's id is its index times 100, a bubble's is its index. Bubble 3 has no price and
    // counts as unlocked; bubble 4 has none either, but its VIP description makes it limited and
    // keeps it locked.
    for (const auto& [type, index, id, unlocked, limited] : cases) {
        const auto config = ChatPropConfig::Create(type, index);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->ID, id);
        EXPECT_EQ(config->Unlocked, unlocked) << index;
        EXPECT_EQ(config->IsLimited, limited) << index;
    }
    EXPECT_EQ(ChatPropConfig::Create(ChatPropShowType::Bubble, 3)->CostType, CurrencyType::CurrencyType_Gold);
    // The empty price of bubble 3 stands in the table as "1,0", and its config costs gold.
    EXPECT_EQ(Config_t_chat::Instance()->GetConfig(3, ChatPropShowType::Bubble)->f_Price, "1,0")
        << "the row holds the price it was read as";
    EXPECT_EQ(Config_t_chat::Instance()->GetConfig(3, ChatPropShowType::Emoji)->f_Price, "3,60");
    std::vector<uint32_t> locked;
    for (const auto& config : Chat().GetLockEmoji()) locked.push_back(config.ID);
    EXPECT_THAT(locked, ElementsAre(300)) << "the free set 0 is never locked";
}

}  // namespace
}  // namespace Modules::Client
