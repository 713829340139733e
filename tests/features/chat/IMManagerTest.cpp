#include "features/chat/service/IMManager.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMOptions.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServerData.h"
#include "features/login/LoginEvents.h"
#include "platform/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/message/MessageEvents.h"

namespace Modules::Client {
namespace {

using Platform::MessagingResult;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records what the wrapper asks of the service; the test plays the service's notices.
struct FakeMessaging : Platform::IMessaging {
    MessagingResult Start(const Platform::MessagingSetup&) override { return MessagingResult::Success; }
    MessagingResult Login(const std::string& user, const std::string&, const std::string&) override {
        calls.push_back("login " + user);
        return loginResult;
    }
    void Logout() override { calls.push_back("logout"); }
    MessagingResult JoinChatRoom(const std::string& room) override { return Call("join " + room); }
    MessagingResult LeaveChatRoom(const std::string& room) override { return Call("leave " + room); }
    MessagingResult LeaveAllChatRooms() override { return Call("leaveAll"); }
    MessagingResult SendTextMessage(const std::string& receiver, Platform::MessagingChatType,
                                    const std::string& content, const std::string& attachment,
                                    uint64_t& requestId) override {
        // The attachment is kept even if the send is set to fail, so the two lists keep step by
        // attempt and not by success.
        attachments.push_back(attachment);
        // An id is given for a successful send only, and counting up comes first: the first
        // message gets 9007199254740994.
        if (sendResult == MessagingResult::Success) requestId = ++lastId;
        return Call("send " + receiver + " " + content, sendResult);
    }
    MessagingResult StartRecordVoice(const std::string& receiver, Platform::MessagingChatType,
                                     uint64_t& requestId) override {
        if (recordResult == MessagingResult::Success) requestId = ++lastId;
        return Call("record " + receiver, recordResult);
    }
    MessagingResult StopRecordAndSend(const std::string&) override { return Call("stop"); }
    MessagingResult CancelRecording() override { return Call("cancel"); }
    bool IsRecording() const override { return false; }
    // Downloads are recorded apart from the other calls, with the path asked for, so that a test
    // can write that file and then report it as done.
    MessagingResult DownloadFile(uint64_t requestId, const std::string& path) override {
        downloads.emplace_back(requestId, path);
        return MessagingResult::Success;
    }
    MessagingResult QueryHistory(const std::string& target, Platform::MessagingChatType, uint64_t, int32_t count,
                                 int32_t) override {
        return Call(fmt::format("history {} {}", target, count));
    }
    MessagingResult StartPlayAudio(const std::string&) override { return MessagingResult::Success; }
    void StopPlayAudio() override {}
    bool IsPlaying() const override { return false; }

    // Notes the call and hands back the result chosen for it. Calls with a settable result pass it
    // in; the rest succeed.
    MessagingResult Call(std::string call, MessagingResult result = MessagingResult::Success) {
        calls.push_back(std::move(call));
        return result;
    }

    // By default the login is answered at once and no notice follows. A test that wants the notice
    // calls onLogin itself.
    MessagingResult loginResult = MessagingResult::AlreadyLoggedIn;
    MessagingResult sendResult = MessagingResult::Success;
    MessagingResult recordResult = MessagingResult::Success;
    std::vector<std::string> calls;
    std::vector<std::string> attachments;
    std::vector<std::pair<uint64_t, std::string>> downloads;
    // This is 2^53 + 1, the first whole number that a double cannot hold. An id that passed
    // through one on its way would come out changed.
    uint64_t lastId = 9'007'199'254'740'993u;
};

class MessagingWrapper : public Testing::ClientSystemsTest {
protected:
    MessagingWrapper() {
        // The current environment is copied and only its messaging replaced, so files and the rest
        // keep working as the base fixture set them up.
        Platform::Environment environment = Platform::CurrentEnvironment();
        environment.messaging = service;
        Platform::SetEnvironment(environment);
        auto server = std::make_shared<ClientServerData>();
        server->id = 5;
        // Choosing the server gives the 5 in "5_812" and in the channel names; the line set next
        // gives the 2.
        Events().FireNow(nullptr, Event::SelectServerEventArgs::Create(server));
        Clients().CLogin().set_CurrentLine(2);
        // The quotes in the name check that it is escaped when written into an attachment.
        Clients().CPlayer().SetRoleInfo({.RoleID = 812, .RoleName = "Stella \"S\""});
        Events().Subscribe<ShowMessageTipsEventArgs>(
            Unowned([this](const ShowMessageTipsEventArgs& tip) { tips.push_back(tip.Content); }));
    }

    IMManager& Wrapper() { return IMManager::Instance(); }

    void LogIn() {
        // The options need the role before the login, as the service user "5_812" is made from it.
        IMOptions::Instance().SetRoleID(812);
        Wrapper().Login();
    }

    // Shared with the environment, so the test can call the notices on the same object that the
    // wrapper talks to.
    std::shared_ptr<FakeMessaging> service = std::make_shared<FakeMessaging>();
    std::vector<std::string> tips;
};

TEST_F(MessagingWrapper, ChannelsAreNamedByServerLineRoomAndClub) {
    EXPECT_EQ(IMOptions::GetIMID("812"), "5_812");
    EXPECT_EQ(Wrapper().GetChannelID(EChatShowTag::World), "Glimmerly_Dev_5_2_World");
    // Before the first room, the room is of no type and number 0.
    EXPECT_EQ(Wrapper().GetChannelID(EChatShowTag::Current), "Glimmerly_Dev_5_2_Current_ERoomType_None_0");
    // Without a club there is no guild channel. Private lines go to a player and not to a channel,
    // so that name is empty too.
    EXPECT_EQ(Wrapper().GetChannelID(EChatShowTag::Guild), "");
    EXPECT_EQ(Wrapper().GetChannelID(EChatShowTag::Private), "");
    // The role is the part after the first underscore, up to the next one if there is any. Without
    // an underscore, or with nothing after it, the answer is empty.
    for (const auto& [id, role] : std::vector<std::pair<std::string, std::string>>{
             {"5_812", "812"}, {"5_812_3", "812"}, {"812", ""}, {"", ""}, {"5_", ""}}) {
        EXPECT_EQ(IMManager::CovertIMID2GameID(id), role) << id;
    }
}

TEST_F(MessagingWrapper, ChannelsAreJoinedOnlyOnceLoggedInAndForgottenWhenLost) {
    // Asked for before the login: nothing is stored, and the login joins it.
    Wrapper().JoinInCurrentChannel();
    EXPECT_THAT(service->calls, IsEmpty());
    int successes = 0;
    Wrapper().OnLoginSuccess = Unowned([&] { ++successes; });
    // The service answers at once that the player is logged in already: the channels are joined, but no login
    // notice came, so there is no login's success to tell of.
    LogIn();
    const std::string world = "Glimmerly_Dev_5_2_World";
    const std::string current = "Glimmerly_Dev_5_2_Current_ERoomType_None_0";
    // The login comes before the joins, and both channels are joined although only one was asked
    // for.
    EXPECT_THAT(service->calls, ElementsAre("login 5_812", "join " + world, "join " + current));
    EXPECT_EQ(successes, 0);
    // The world channel is already joined, so asking again makes no fourth call.
    Wrapper().JoinInWorldChannel();
    EXPECT_EQ(service->calls.size(), 3u);

    // A join that fails is forgotten, so that the next asks again.
    service->onJoinChatRoom(9, current);
    EXPECT_EQ(Wrapper().ChannelCurrentID, "");
    Wrapper().JoinInCurrentChannel();
    EXPECT_EQ(service->calls.back(), "join " + current);

    // With a new line the channel has a new name. The old one must be left before the new one is
    // joined, or lines of both would arrive.
    Clients().CLogin().set_CurrentLine(3);
    Wrapper().JoinInWorldChannel();
    EXPECT_THAT(std::vector(service->calls.end() - 2, service->calls.end()),
                ElementsAre("leave " + world, "join Glimmerly_Dev_5_3_World"));

    service->calls.clear();
    // A logout clears the stored channels without leaving them one by one; the next check also
    // shows that no join is tried while logged out.
    service->onLogout();
    EXPECT_EQ(Wrapper().ChannelWorldID, "");
    Wrapper().JoinInWorldChannel();
    EXPECT_THAT(service->calls, IsEmpty());
    service->onLogin(0);
    EXPECT_THAT(service->calls,
                ElementsAre("join Glimmerly_Dev_5_3_World", "join Glimmerly_Dev_5_3_Current_ERoomType_None_0"));
    EXPECT_EQ(successes, 1) << "the notice of a login";
    // The callback refers to a local of this test and must not stay in the wrapper after it.
    Wrapper().OnLoginSuccess = {};
}

TEST_F(MessagingWrapper, ATextCarriesTheSenderAndThePreviousRequestIdInItsAttachment) {
    LogIn();
    ASSERT_TRUE(Wrapper().SendMessage("hi", 1700, EChatShowTag::World, std::nullopt, 2));
    ASSERT_TRUE(Wrapper().SendMessage("again", 1701, EChatShowTag::World, std::nullopt, 2));
    // A private line is addressed to the player's service id, so "813" becomes "5_813".
    ASSERT_TRUE(Wrapper().SendMessage("psst", 1702, EChatShowTag::Private, "813", 1));
    EXPECT_EQ(service->calls.back(), "send 5_813 psst");
    const std::string player =
        R"({"m_nRoleID":812,"m_nSex":0,"m_nVIPLevel":0,"m_nLevel":0,"m_nNameColor":0,"m_nHeadPhoto":1,)"
        R"("m_nHeadFrame":0,"m_strRoleName":"Stella \"S\""})";
    // The first message has none before it, so its RequestID is 0. Content is empty because the
    // text is sent beside the attachment.
    EXPECT_EQ(service->attachments[0],
              R"({ "data" : [)" + player +
                  R"(, {"Channel":1,"Content":"","FlagType":0,"BubbleID":0,"ColorID":0,"EmojiID":0,"IsVoice":false,)"
                  R"("VoiceDuration":0,"RequestID":0,"HideVip":false,"time":1700,"IsHistory":false}] })");
    // The id that the service gave the message before, whole although it passes 2^53.
    EXPECT_NE(service->attachments[1].find(R"("RequestID":9007199254740994,)"), std::string::npos);

    // From here the fake refuses each send and hands out no id.
    service->sendResult = MessagingResult::NotLoggedIn;
    EXPECT_FALSE(Wrapper().SendMessage("lost", 1703, EChatShowTag::World, std::nullopt, 2));
    // A refused line must not stay behind as the one waiting for its answer; a time of 0 marks the
    // place as free.
    EXPECT_EQ(Wrapper().TempW8Send.time, 0);
}

TEST_F(MessagingWrapper, APressHasOneOutcomeAndAFailedStartRecordsNothing) {
    LogIn();
    // The calls of the login are dropped so that the lists below hold the voice calls alone.
    service->calls.clear();
    // A release without a press before it asks nothing of the service.
    Wrapper().OnLeaveVoice(false);
    EXPECT_THAT(service->calls, IsEmpty());

    Wrapper().OnHoldVoice(1700, EChatShowTag::Private, 1, "813");
    // The drop over the cancel area comes first; the release after it finds nothing to send.
    Wrapper().OnLeaveVoice(true);
    Wrapper().OnLeaveVoice(false);
    // One press ends in one call: after the cancel there is neither a second cancel nor a stop
    // that would send the recording.
    EXPECT_THAT(service->calls, ElementsAre("record 5_813", "cancel"));
    EXPECT_THAT(tips, ElementsAre(Engine::Localize("语音已取消")));

    service->calls.clear();
    // The start itself fails now, so the press must leave no recording open.
    service->recordResult = MessagingResult::NoMicrophone;
    Wrapper().OnHoldVoice(1701, EChatShowTag::World, 2, std::nullopt);
    EXPECT_FALSE(Wrapper().IsRecording());
    Wrapper().OnLeaveVoice(false);
    // The start was tried, but the release sends no stop, since there is nothing to end.
    EXPECT_THAT(service->calls, ElementsAre("record Glimmerly_Dev_5_2_World"));
    EXPECT_EQ(tips.back(), Engine::Localize("没有可以录音的麦克风"));
}

TEST_F(MessagingWrapper, EachVoiceFileIsFetchedOnceWholeAndHandedToThoseWhoAskedForIt) {
    LogIn();
    std::vector<std::string> first, second, other;
    // Two requests for message 7 share one download and both are remembered; message 8 gets its
    // own, which makes two downloads in all.
    Wrapper().GetAudioByRequestID(7, Unowned([&first](const std::string& path) { first.push_back(path); }));
    Wrapper().GetAudioByRequestID(7, Unowned([&second](const std::string& path) { second.push_back(path); }));
    Wrapper().GetAudioByRequestID(8, Unowned([&other](const std::string& path) { other.push_back(path); }));
    ASSERT_EQ(service->downloads.size(), 2u);
    const std::string final7 = Wrapper().GetDownloadAudioFile(7);
    // Fetched under another name, so that a file under the message's own name is always whole.
    EXPECT_EQ(service->downloads[0].first, 7u);
    EXPECT_EQ(service->downloads[0].second, final7 + ".part");

    // The later message fails: nothing is kept and nobody is called.
    service->onDownload({.code = 5, .message = {.requestId = 8}, .path = service->downloads[1].second});
    EXPECT_THAT(other, IsEmpty());
    EXPECT_FALSE(Platform::FileExists(Wrapper().GetDownloadAudioFile(8)));
    // The fake writes no file, so the test puts one where the service would have. It has to be
    // there before the notice, which makes the wrapper move it to its final name.
    Platform::WriteAtomically(service->downloads[0].second, std::string_view("GVM1"));
    service->onDownload({.code = 0, .message = {.requestId = 7}, .path = service->downloads[0].second});
    EXPECT_THAT(first, ElementsAre(final7));
    EXPECT_THAT(second, ElementsAre(final7));
    // The final name exists and the .part file is gone, so the file was moved and not copied.
    EXPECT_TRUE(Platform::FileExists(final7));
    EXPECT_FALSE(Platform::FileExists(final7 + ".part"));

    // Asked again: the known file at once; the failed one is fetched anew.
    Wrapper().GetAudioByRequestID(7, Unowned([&first](const std::string& path) { first.push_back(path); }));
    // The failed fetch left no trace that would hold this one back, so it becomes the third
    // download. A callback is not required.
    Wrapper().GetAudioByRequestID(8);
    // The second call for message 7 is answered from the file, with no notice in between.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(service->downloads.size(), 3u);
}

// The simulated players post a world line every 45 seconds, in a dance round too, whose frames take no memory.
TEST_F(MessagingWrapper, AWorldLineTakesNoMemoryOnItsWayIntoTheChatAndALineStillShownKeepsItsText) {
    if (!Testing::CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    Clients().CLogin().set_IsLogined(true);
    const auto worldLine = [](int index) {
        // Three senders take turns, roles 7, 8 and 9, so reused lines also have to change their
        // sender.
        const uint32_t sender = 7 + index % 3;
        ChatInfo line;
        line.Channel = EChatShowTag::World;
        line.time = 1000 + index;
        Platform::MessagingMessage message;
        message.chatType = Platform::MessagingChatType::Room;
        message.senderId = "5_" + std::to_string(sender);
        message.receiverId = "Glimmerly_Dev_5_2_World";
        message.requestId = static_cast<uint64_t>(index);
        // The text and the name are longer than the buffer that common libraries keep inside a
        // string, so storing them in a fresh string would take memory and be counted.
        message.content = "Who wants to try Bubble Mode with me? " + std::to_string(index);
        message.attachment = WriteChatAttachment(
            {.m_nRoleID = sender, .m_strRoleName = "Dancer of the night " + std::to_string(sender)}, line);
        return message;
    };
    ClientChat& chat = Clients().CChat();
    const auto world = [&chat] { return chat.GetInfoListByTag(EChatShowTag::World, 0); };
    // Its lines come once the world channel is joined.
    LogIn();
    // All messages are built ahead, so that their own strings are not counted in the loop.
    std::vector<Platform::MessagingMessage> messages;
    for (int index = 0; index < 600; ++index) messages.push_back(worldLine(index));
    // Up to the spares made ahead, and again once the lists are full and every line that goes is taken again.
    const auto isCounted = [](int index) {
        // The lines from the end of the spares up to 499 are not counted, as the lists may still
        // grow there.
        return index < static_cast<int>(ChatLinePool::kSpareLines) || index >= 500;
    };

    uint64_t taken = 0;
    ChatInfoPtr shown;
    for (int index = 0; index < 600; ++index) {
        // The count is read right before and after the notice, which leaves the checks and the
        // frame step below out of it.
        const uint64_t before = Testing::AllocationCount();
        service->onMessage(messages[index]);
        if (isCounted(index)) taken += Testing::AllocationCount() - before;
        // As a window holds the line that it shows.
        if (index == 1) shown = world()->back();
        ASSERT_EQ(world()->back()->Content, messages[index].content);
        ASSERT_EQ(world()->back()->sender->m_strRoleName, "Dancer of the night " + std::to_string(7 + index % 3));
        ASSERT_EQ(world()->back()->time, 1000 + index);
        Step();
    }
    EXPECT_EQ(taken, 0u);
    // The line at index 1 has long left the list. Since it is still held here, it must not be
    // taken for a new line; its sender is 7 + 1 % 3 = 8.
    EXPECT_EQ(shown->Content, messages[1].content) << "a line still held is never written again";
    EXPECT_EQ(shown->sender->m_nRoleID, 8u);
    EXPECT_EQ(world()->size(), 200u);
    EXPECT_EQ(world()->front()->Content, messages[400].content);
}

}  // namespace
}  // namespace Modules::Client
