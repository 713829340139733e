/*
 * Drives the party client as a server would: a test pushes messages to their processers and then
 * checks the room's state, the player's own party data and the events that were heard. Enter comes
 * first wherever a test needs a room, since dances, gifts, voices and the host's leaving are
 * recorded on it. Where a push is the reply to a request, the request is made through Party
 * beforehand. The two fixtures differ in who the player is, a guest at position 1 or the host at
 * 0.
 */
#include "features/party/ClientParty.h"

#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "dance/DanceMessages.h"
#include "data/tables/Config_t_popular_config.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/party/PartyEvents.h"
#include "features/room/ClientRoom.h"
#include "net/NetworkManager.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The player at position n has this id plus n; the host sits at 0.
constexpr uint32_t kHost = 100;

// Ties the id to the position, so position 2 is role 102 wherever a message names that player. The
// remaining fields keep their defaults.
RoomPlayerInfo PlayerAt(int16_t pos) {
    RoomPlayerInfo player;
    player.m_nRoleID = kHost + pos;
    player.m_nRoomPos = pos;
    return player;
}

class PartyClient : public Testing::ClientSystemsTest {
protected:
    // The default is role 101, which Enter seats at position 1 with an open voice. The id is set
    // in the constructor, before a test pushes anything.
    explicit PartyClient(uint32_t self = kHost + 1) { Clients().CPlayer().SetRoleInfo({.RoleID = self}); }

    static ClientParty& Party() { return Clients().CParty(); }
    static ClientRoomData& Room() { return Clients().CRoom().CurrRoomData(); }

    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        // Hands the built message straight to its processer, with no encoding in between. A
        // processer for the message's id has to be registered by then.
        NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(Msg::Of(std::forward<Values>(values)...));
    }

    /// Positions 0, 1, 2 and 9, the voice of 0 and 1 open.
    static void Enter() {
        GameMsg_S2C_SyncEnterPartyRoomInfo party;
        party.m_OwnerInfo = PlayerAt(0);
        party.m_nRoomGiftValue = 40;
        party.m_nTotalGiftValue = 500;
        // Eight states cover positions 0 to 7, so the player at 9 has none.
        party.m_bVoiceState = {true, true, false, false, false, false, false, false};
        Push<GameMsg_S2C_SyncEnterPartyRoomInfo>(party);
        RoomInfo info{.m_nType = ERoomType::ERoomType_Party, .m_listPosOpened = std::vector<bool>(8, true)};
        for (const int16_t pos : {0, 1, 2, 9}) {
            info.m_listPlayers.push_back(std::make_shared<RoomPlayerInfo>(PlayerAt(pos)));
            // Everybody starts at 40, the same as the room's gift value, so a gift worth 20 shows
            // as 60 in both places.
            info.m_listPlayers.back()->m_nExtendValue = 40;
        }
        Push<GameMsg_S2C_CreateRoomSuc>(info);
    }

    // Adds the name to heard for each event of this type. Tests compare the whole list, which
    // checks the order and number of the events as well as their kind.
    template <class Args>
    void Hear(const std::string& name) {
        Events().Subscribe<Args>(Unowned([this, name] { heard.push_back(name); }));
    }

    std::vector<std::string> heard;
};

TEST_F(PartyClient, SlotsAreTheFreeOnesAndThenOnePerPrice) {
    Testing::GivenTable<Config_t_popular_config>({"f_showfreecardcount;f_unlockcarditem", "3;3,100|3,200"});
    // The slots are built from the table, so the table has to be given before this call.
    Party().Init();
    // Three free slots and two priced entries, 100 and 200, make five, numbered 0 to 4. Slot 3 is
    // therefore the first locked one, and 5 does not exist.
    EXPECT_EQ(Party().DanceCardStates().size(), 5u);
    EXPECT_TRUE(Party().GetDanceCardPosState(2)->isFree && Party().GetDanceCardPosState(2)->isUnlock);
    EXPECT_FALSE(Party().GetDanceCardPosState(3)->isUnlock);
    EXPECT_EQ(Party().GetDanceCardPosState(5), nullptr);
    EXPECT_EQ(Party().GetCardPosNextUnlockPrice(), 100u);

    Party().SendMsgBuyShowCardSlot();
    // Code 0 with index 3 unlocks the first priced slot, so the next price moves on from 100 to
    // 200.
    Push<GameMsg_S2C_OnBuyShowCardSlotRes>(0u, uint8_t{3});
    EXPECT_EQ(Party().GetCardPosNextUnlockPrice(), 200u);
    // A slot index past the last unlocks them all, and nothing more.
    Push<GameMsg_S2C_SyncPartyInfo>(std::vector<int32_t>{60001}, std::vector<uint32_t>{}, uint8_t{9},
                                    std::vector<uint16_t>{4}, OrderedMap<uint8_t, ShowDanceEdit>{});
    // A price of 0 means that no slot is left to buy.
    EXPECT_EQ(Party().GetCardPosNextUnlockPrice(), 0u);
    EXPECT_EQ(Party().DanceCardStates().size(), 5u);
    EXPECT_TRUE(Party().IsOwnerRoom(60001) && Party().IsOwnShowCard(4) && !Party().IsOwnShowCard(5));
}

TEST_F(PartyClient, WithoutARoomThePushesChangeNothing) {
    // Enter has not been called, so there is no room to record any of this on, and PartyRoomInfo
    // has to stay null.
    Push<GameMsg_S2C_SyncShowDancing>(true, 0u, kHost, uint8_t{1}, ShowDanceNote{{1}, 100, 0});
    Push<GameMsg_S2C_SyncChangePosVoiceState>(uint8_t{0}, true);
    Party().CheckPartyRoomDestroyTime(kHost, true);
    Party().CheckDancingByQuitPlayer(kHost);
    EXPECT_EQ(Party().PartyRoomInfo(), nullptr);
    // A role whose voice state cannot be looked up counts as muted.
    EXPECT_TRUE(Party().RolePosIsMute(kHost));
}

TEST_F(PartyClient, ShowDancesFollowTheirPushAndEndWithTheDancer) {
    Enter();
    Hear<PartyRoomChangeDancingStateEventArgs>("dance");
    // The role in room position 1 dances on dance position 3. The two numberings are separate: the
    // leaving below names position 1, and the dance is looked up by position 3 or by role.
    Push<GameMsg_S2C_SyncShowDancing>(true, 0u, kHost + 1, uint8_t{3}, ShowDanceNote{{1, 2}, 86, 50});
    const auto& room = *Party().PartyRoomInfo();
    const auto dance = room.GetDancingData(kHost + 1);
    ASSERT_TRUE(dance);
    EXPECT_EQ(dance->pos, 3);
    EXPECT_EQ(dance->note.m_nSpeed, 86);

    // The dancer leaves: the position is free at once, though the role still counts as dancing.
    Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType::ERoomQuitType_Active, int16_t{1},
                                        ERoomRoleState::ERoomRoleState_Wait, int16_t{0}, "");
    EXPECT_FALSE(Party().PartyRoomInfo()->AnybodyOnDancePos(3));
    EXPECT_TRUE(Party().PartyRoomInfo()->PlayerIsDancing(kHost + 1));
    // The data needs the position's note as well as the role, so a role that counts as dancing may
    // still have none, and callers have to check the result.
    EXPECT_FALSE(Party().PartyRoomInfo()->GetDancingData(kHost + 1));
    // The stop removes the role even though the position's note has gone.
    Push<GameMsg_S2C_SyncShowDancing>(false, 0u, kHost + 1, uint8_t{3}, ShowDanceNote());
    EXPECT_FALSE(Party().PartyRoomInfo()->PlayerIsDancing(kHost + 1));
    EXPECT_THAT(heard, ElementsAre("dance", "dance"));
}

TEST_F(PartyClient, AGiftRaisesTheReceiversValuesAndTheHostsTotal) {
    Enter();
    Hear<PartyRoomSyncSendGiftEventArgs>("sent");
    Hear<SyncPlayerRewardValueEventArgs>("value");
    Hear<SyncSendRewardGiftEventArgs>("effect");
    Hear<ChatGiftLineEventArgs>("line");
    ChatGiftLineEventArgs line;
    // A second subscriber to the same event keeps the event itself, since Hear notes just its
    // name.
    Events().Subscribe<ChatGiftLineEventArgs>(Unowned([&line](const ChatGiftLineEventArgs& event) { line = event; }));
    Push<GameMsg_S2C_SyncSendRewardGift>(PlayerAt(1), PlayerAt(0), 4001u, uint16_t{2}, 20u);
    EXPECT_EQ(line.Sender.m_nRoleID, kHost + 1) << "the room chat's line";
    EXPECT_EQ(line.Receiver.m_nRoleID, kHost);
    EXPECT_EQ(line.GiftID, 4001u);
    EXPECT_EQ(line.Count, 2u);
    // The push's last number is the worth of the whole gift and is not multiplied by the count of
    // 2: 40 + 20 = 60 here, and 500 + 20 = 520 for the total.
    EXPECT_EQ(Room().GetPlayerByID(kHost)->m_nExtendValue, 60u);
    EXPECT_EQ(Party().PartyRoomInfo()->roomGiftValue, 60u);
    EXPECT_EQ(Party().PartyRoomInfo()->totalGiftValue, 520u);

    Push<GameMsg_S2C_SyncSendRewardGift>(PlayerAt(0), PlayerAt(2), 4001u, uint16_t{1}, 10u);
    EXPECT_EQ(Room().GetPlayerByID(kHost + 2)->m_nExtendValue, 50u);
    EXPECT_EQ(Party().PartyRoomInfo()->totalGiftValue, 520u) << "a guest's gift is not the host's";
    // To somebody who has left: told, but nobody's value changes.
    Push<GameMsg_S2C_SyncSendRewardGift>(PlayerAt(0), PlayerAt(5), 4001u, uint16_t{1}, 10u);
    // A gift is heard as sent, value, effect, line, in that order. The third has no value because
    // role 105 is not in the room.
    EXPECT_THAT(heard, ElementsAre("sent", "value", "effect", "line", "sent", "value", "effect", "line", "sent",
                                   "effect", "line"));
}

TEST_F(PartyClient, TheHostsComingAndGoingSetsTheLeaveTime) {
    Enter();
    Hear<ChangePartyRoomDestroyTimeEventArgs>("time");
    // A fixed server time lets the leave time be compared exactly.
    Clients().CPlayer().Clock().set_SavedServerTime(1000);
    Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType::ERoomQuitType_Active, int16_t{0},
                                        ERoomRoleState::ERoomRoleState_Wait, int16_t{-1}, "");
    EXPECT_EQ(Party().PartyRoomInfo()->hostLeaveTime, 1000u);
    // Position 2 is a guest, whose leaving must neither stamp a time nor raise the event.
    Push<GameMsg_S2C_NotifyQuitePlayer>(ERoomQuitType::ERoomQuitType_Active, int16_t{2},
                                        ERoomRoleState::ERoomRoleState_Wait, int16_t{-1}, "");
    Push<GameMsg_S2C_NotifyEnterPlayer>(PlayerAt(0));
    // 0 stands for a host who is present, so coming back clears the stamp of 1000.
    EXPECT_EQ(Party().PartyRoomInfo()->hostLeaveTime, 0u);
    EXPECT_THAT(heard, ElementsAre("time", "time")) << "only the host counts";
}

TEST_F(PartyClient, ASeatsVoiceTellsItsOwnPlayer) {
    Enter();
    Hear<SyncVoiceStateEventArgs>("seat");
    Hear<ChangeSelfVoiceStateEventArgs>("self");
    EXPECT_FALSE(Party().RolePosIsMute(kHost + 1));
    Push<GameMsg_S2C_SyncChangePosVoiceState>(uint8_t{1}, false);
    EXPECT_TRUE(Party().RolePosIsMute(kHost + 1));
    Push<GameMsg_S2C_SyncChangePosVoiceState>(uint8_t{2}, true);
    // Position 40 lies beyond the eight states. The push must not store anything there, yet it is
    // still told as a seat event.
    Push<GameMsg_S2C_SyncChangePosVoiceState>(uint8_t{40}, true);
    EXPECT_FALSE(Party().PartyRoomInfo()->PosVoiceIsOpen(40));
    EXPECT_TRUE(Party().RolePosIsMute(kHost + 7)) << "nobody of that id is in the room";
    // Self follows just the push for position 1, the player's own.
    EXPECT_THAT(heard, ElementsAre("seat", "self", "seat", "seat"));
}

TEST_F(PartyClient, AGuestKnowsOnlyThatThereIsAPassword) {
    Enter();
    // The push carries a flag where the password would be, so HasPwd turns true while the text
    // stays empty.
    Push<GameMsg_S2C_SyncChangePartyInfo>("New", true, "1_2", uint8_t{3});
    EXPECT_EQ(Room().RoomName(), "New");
    EXPECT_TRUE(Room().HasPwd());
    EXPECT_EQ(Room().RoomPwd(), "");
    EXPECT_EQ(Party().PartyRoomInfo()->strDeclaration, "1_2");
}

// The same setup with the player's own id set to the host's, so position 0 in Enter is the player.
class HostsPartyClient : public PartyClient {
protected:
    HostsPartyClient() : PartyClient(kHost) {}
};

TEST_F(HostsPartyClient, TheHostKeepsWhatTheReplyToldIt) {
    Enter();
    Party().SendMsgOnChangePartyInfo("Mine", "pw", "0_-1", 1);
    Push<GameMsg_S2C_OnChangeParytInfoRes>(0u, "Mine", "pw", "0_-1", uint8_t{1}, 900u);
    // This push has the flag but no password text, and it must not wipe the "pw" that the reply
    // has just stored for the host.
    Push<GameMsg_S2C_SyncChangePartyInfo>("Mine", true, "0_-1", uint8_t{1});
    EXPECT_EQ(Room().RoomPwd(), "pw");
    EXPECT_EQ(Party().PartyRoomInfo()->nextChangeRoomInfoTime, 900u);
    EXPECT_TRUE(Party().IsInSelfPartyRoom());
}

TEST_F(PartyClient, RepliesChangeTheStateAndRefusalsNothing) {
    Hear<RefreshSelfPartyRoomIDEventArgs>("id");
    Push<GameMsg_S2C_SyncMyPartyRoomID>(7u);
    EXPECT_EQ(Party().SelfPartyRoomID, 7u);

    // Sends the request and then plays the server's answer with the given code, where anything but
    // 0 is a refusal.
    const auto edit = [](uint32_t code, const ShowDanceEdit& stored) {
        Party().SendMsgOnShowDancingEdit(stored.m_nID, stored.m_strName, stored.m_ShowDanceNote.m_nSpeed,
                                         stored.m_ShowDanceNote.m_listShowDanceNote);
        Push<GameMsg_S2C_OnShowDanceEditRes>(code, stored);
    };
    edit(0, {2, "A", {{1}, 120, 0}});
    // The same id again replaces the stored edit, so "B" takes the place of "A". Id 3 comes with
    // code 5 and is not stored.
    edit(0, {2, "B", {{2}, 80, 0}});
    edit(5, {3, "C", {}});
    ASSERT_NE(Party().GetShowDanceEdit(2), nullptr);
    EXPECT_EQ(Party().GetShowDanceEdit(2)->m_strName, "B");
    EXPECT_EQ(Party().GetShowDanceEdit(3), nullptr);

    Push<GameMsg_S2C_UpdateGiftValue>(900u, 300u);
    Party().SendMsgGiftValueExchangeGem(3);
    // The reply's number is the new current value, not the amount spent: 300 becomes 200, where a
    // subtraction would leave 100. The total stays at 900.
    Push<GameMsg_S2C_OnGiftValueExchangeGemRes>(0u, 200u);
    Party().SendMsgGiftValueExchangeGem(3);
    // The refusal carries a 0, which would wipe out the 200 if the code were not looked at first.
    Push<GameMsg_S2C_OnGiftValueExchangeGemRes>(1u, 0u);
    EXPECT_EQ(Party().TotalGiftValue, 900u);
    EXPECT_EQ(Party().CurrentGiftValue, 200u);
    EXPECT_THAT(heard, ElementsAre("id"));
}

TEST_F(PartyClient, AnnouncementsWaitInOrderUntilTaken) {
    Push<GameMsg_S2C_PartySendGiftAnnoun>(PlayerAt(0), PlayerAt(1), "R", 1u, 4001u, uint16_t{1});
    EXPECT_TRUE(UI::UIManager::ContainsShowing(UI::UIFlag::ui_gift_notify)) << "the banner takes the first at once";
    Push<GameMsg_S2C_PartySendGiftAnnoun>(PlayerAt(0), PlayerAt(2), "R", 1u, 4002u, uint16_t{1});
    Push<GameMsg_S2C_PartySendGiftAnnoun>(PlayerAt(0), PlayerAt(2), "R", 1u, 4003u, uint16_t{1});
    // This test has no fonts or head photos for the banner.
    while (log.TakeError("No default font has been set") ||
           log.TakeError("GetPhotoJsonData roleId or serverId is Zero!")) {
    }
    // 4001 went to the banner, so the first of those waiting is 4002; 4003 remains for the step
    // below.
    EXPECT_EQ(Party().GetOneGiftNotifyData()->m_nGiftID, 4002u) << "the others wait while it shows";
    Push<GameMsg_S2C_Preparing>(DanceInfo{}, "check");
    EXPECT_FALSE(Party().GetOneGiftNotifyData()) << "a round's preparing drops those still waiting";
}

}  // namespace
}  // namespace Modules::Client
