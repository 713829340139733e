/*
 * Sends room requests through the client's own calls and waits for the answers to show in the data
 * of the room it is in. The first test relies on the company the sandbox provides; the other two
 * switch that off and bring in puppets, whose sessions speak to the server without a client. A
 * mask counter runs alongside and has to come back to zero, so a request that never lowers its
 * wait is noticed. Tests depend on their order, as seats, hosts and vehicles set early decide what
 * is refused or ended later.
 */
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/room/ClientRoom.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Company.h"
#include "sandbox/room/Room.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/message/UIMessageMgr.h"

namespace {

using namespace Modules;
using namespace Modules::Network;
using enum ERoomType;
using Sandbox::Game;
using Testing::Shows;

constexpr int32_t kLounge = 20001;
constexpr uint32_t kWaltz = 6007;
constexpr uint32_t kScooter = 82202;

// Fetched again at every use, as Here is, so that a condition polled by WaitUntil sees the room
// the client is in at that moment.
Client::ClientRoom& Rooms() {
    return Clients().CRoom();
}

Client::ClientRoomData& Here() {
    return Rooms().CurrRoomData();
}

/// Counts the wait mask as its window does, so that a request that leaves it up is noticed.
struct WaitMask : Object {
    WaitMask() { Events().Subscribe(Bind(this, &WaitMask::OnChange)); }
    void OnChange(const ShowMessageWaitEventArgs& event) {
        // Show, show, hide leaves 1. A hide at 0 stays at 0, as happens when its show came before
        // the counter existed, and an immediate hide clears whatever has piled up.
        count = event.HideImmediate ? 0 : std::max(0, count + (event.IsShow ? 1 : -1));
    }
    int count = 0;
};

// Keeps the sandbox's company out, so that the exact head counts below depend on the player and
// the puppets.
void Alone(Game& game, Sandbox::Role&) {
    game.State<Sandbox::Company>().isExpected = false;
}

/// A player in the capital who does only what the test has them ask.
struct Puppet {
    // The role enters through a session of its own and is granted the waltz, which it needs to
    // invite somebody to it. The sandbox is held by reference and has to outlive the puppet.
    Puppet(Testing::SandboxLink& sandbox, const std::string& name) : sandbox(sandbox) {
        sandbox.Run([&](Game& game) {
            session = game.OpenSession();
            session->Enter(game.CreateRole(name));
            Sandbox::Grant(game, session->GetRole(), {{kWaltz, 1}});
            id = session->GetRole().id;
        });
    }

    // Hands the message to the server as if this player's client had sent it. Nothing answers on a
    // puppet's behalf, so a test has to send its acceptances too. Argument types are taken as
    // passed, which is why a seat is written int16_t{0}.
    template <class Msg, class... Values>
    void Ask(Values... values) const {
        sandbox.Run([&](Game&) { session->Request(Msg::Of(values...)); });
    }

    Testing::SandboxLink& sandbox;
    Handle<Sandbox::Session> session;
    uint32_t id = 0;
};

// Expects the role to exist. The vehicle is granted first, as its stack is then looked up in the
// bag, and it replaces whatever filled the vehicle slot: wearing kScooter - 1 takes kScooter off.
void Wear(Game& game, uint32_t roleId, uint32_t vehicle) {
    Sandbox::Role& role = *game.GetStore().FindRole(roleId);
    Sandbox::Grant(game, role, {{vehicle, 1}});
    Sandbox::ChangeBag(game, role, [&](Sandbox::Bag& bag) {
        bag.outfits[bag.wornOutfit][ItemCoustum_2rdType::Vehicle] = bag.StackOf(vehicle);
    });
}

}  // namespace

TEST_F(Journey, ALonePlayerFindsCompany) {
    LogIn();
    const WaitMask mask;
    ASSERT_EQ(Here().RoomType(), ERoomType_MainScene);
    ASSERT_GT(Here().AllPlayer().size(), 4u);
    const auto stroller = Here().GetPlayerByPos(0);
    // Somebody in the crowd sets off, though not always the same one: a stroller rests five to fourteen seconds between
    // walks, and as long again when he found no free spot.
    std::vector<std::pair<Client::ClientRoomData::PlayerPtr, PlayerPosition>> standing;
    // Positions are copied, so that they can be compared with where the same players stand later.
    // The player's own role is left out, as its moves prove nothing about the crowd.
    for (const auto& player : Here().AllPlayer()) {
        if (player != Here().SelfInfo()) standing.emplace_back(player, player->m_position);
    }
    WaitUntil(
        [&] {
            return std::ranges::any_of(standing,
                                       [](const auto& seen) { return seen.first->m_position != seen.second; });
        },
        20);

    // The answer is known to be in when the mask is down again, which relies on the request
    // raising it at once; otherwise the list of the previous call would be counted.
    const auto list = [&](bool all, uint16_t page) {
        Rooms().SendMsgGetRoomList(ERoomType_Common, all, 0, page);
        WaitUntil([&] { return mask.count == 0; });
        return Rooms().m_RoomBriefInfoList.size();
    };
    // Twelve rooms in all make a page of ten and one of two; without the flag the second page has
    // one fewer. A page past the end is empty, not an error.
    EXPECT_EQ(list(true, 0), 10u);
    EXPECT_EQ(list(true, 1), 2u);
    EXPECT_EQ(list(false, 1), 1u);
    EXPECT_EQ(list(true, 2), 0u);

    Rooms().SendMsgSwitchRoom(2);
    WaitUntil([] { return Here().RoomNumb() == 2; });
    Rooms().SendMsgEnterRoom(SceneType::Wait);
    WaitUntil([] { return Here().RoomType() == ERoomType_Common; });
    EXPECT_GT(Here().DancerCount(), 1);

    // An invited stroller gets past the password, gets ready, and goes back when left alone.
    Rooms().SendMsgCreateRoom(ERoomType_Common, {"Mine", "pw", kLounge});
    WaitUntil([] { return Here().RoomName() == "Mine"; });
    const uint32_t roomId = Here().RoomNumb();
    // Reads as the time since the last invitation: 999 when there has been none, and 0 straight
    // after one, without waiting for the server.
    EXPECT_EQ(Rooms().GetInvitePlayerCDTime(stroller->m_nRoleID), 999);
    Rooms().SendMsgInvitePlayer(ERoomInviteType::ERoomInviteType_OnLine, {stroller->m_nRoleID});
    EXPECT_EQ(Rooms().GetInvitePlayerCDTime(stroller->m_nRoleID), 0);
    WaitUntil([] { return Here().DancerCount() == 2 && Here().IsAllReady(); });

    Rooms().SendMsgEnterRoom(SceneType::Main);
    TapText("OK");
    WaitUntil([&] { return Here().RoomType() == ERoomType_MainScene && Here().GetPlayerByID(stroller->m_nRoleID); });
    // No name of an enum value may reach the player in place of a sentence.
    EXPECT_FALSE(Shows("ERoomQuitType"));
    // The refusal lowers the wait that its request raised, once the capital has loaded and what its windows and the
    // requests of its arrival raised is down: the mask counts the windows that are opening too.
    WaitForScene(SceneType::Main);
    WaitUntil([&] { return mask.count == 0; });
    // The number was kept from before. With host and stroller both gone the room has closed, so
    // even the right password finds nothing.
    Rooms().SendMsgEnterRoom(ERoomType_Common, roomId, "pw");
    WaitForText("There is no such room");
    EXPECT_EQ(mask.count, 0);
}

TEST_F(Journey, HostingARoom) {
    const uint32_t self = LogIn(Alone);
    const WaitMask mask;
    // Markup in a name has to be shown as typed; the box that asks about removing this player
    // checks that.
    const Puppet bold(sandbox, "[b]Bo");
    const Puppet heir(sandbox, "Cy");
    const auto expectBox = [&](std::string_view text) {
        WaitForText(text);
        TapText("OK");
    };

    // The capital is where quitting a room leads, so quitting from there is refused.
    Rooms().SendMsgQuitRoom();
    expectBox("You are there already");
    Rooms().SendMsgQuickEnterRoom(ERoomType_Common);
    WaitForText("No room has a free seat");
    Rooms().SendMsgCreateRoom(ERoomType_Common, {" ", "", kLounge});
    WaitForText("That room name cannot be used");
    Rooms().SendMsgCreateRoom(ERoomType_Common, {"Mine", "", kLounge});
    WaitUntil([] { return Here().RoomType() == ERoomType_Common; });

    // Seat 1 is closed before the guests arrive, so they sit elsewhere, and it is still closed
    // when the player asks for it further down.
    Rooms().SendMsgChangeRoomPosState(1);
    Rooms().SendMsgChangeRoomInfo("Ours", "pw");
    WaitUntil([] { return !Here().IsOpenPos(1) && Here().HasPwd(); });
    for (const Puppet* guest : {&bold, &heir})
        guest->Ask<GameMsg_C2S_EnterRoom>(ERoomType_Common, Here().RoomNumb(), "pw");
    WaitUntil([] { return Here().DancerCount() == 3; });

    // The box acts on the player whom it names, wherever they have moved since.
    Rooms().SendMsgKickPlayer(bold.id);
    WaitForText("Remove [b]Bo from the room?");
    // Giving up dancing lowers the dancers from three to two while Bo stays in the room, so the
    // box still has somebody to remove.
    bold.Ask<GameMsg_C2S_ChangeRoomRoleType>(false);
    WaitUntil([] { return Here().DancerCount() == 2; });
    TapText("OK");
    WaitUntil([&] { return !Here().GetPlayerByID(bold.id); });

    Rooms().SendMsgChangeRoomHost(heir.id);
    expectBox("Make Cy the host?");
    // Both sides are checked, as the old host has to lose the mark when the new one gains it. From
    // here on the player is refused what a host may do.
    WaitUntil([&] { return Here().GetPlayerByID(heir.id)->m_bHost && !Here().SelfInfo()->m_bHost; });
    Rooms().SendMsgChangeRoomInfo("Mine again", "");
    expectBox("Only the host can do that");
    Rooms().SendMsgChangeRoomPlayerPos(self, 1);
    WaitForText("That seat is not available");
    Rooms().SendMsgChangeRoomRoleState(ERoomRoleState::ERoomRoleState_Ready);
    WaitUntil([] { return Here().IsAllReady(); });

    // Handing over the host's role did not move anybody: the player still has seat 0 and is the
    // one removed.
    heir.Ask<GameMsg_C2S_KickPlayer>(int16_t{0});
    expectBox("The host has removed you from the room.");
    EXPECT_EQ(Here().RoomType(), ERoomType_MainScene);

    // What changes about a role reaches its room.
    sandbox.Run([&](Game& game) { Sandbox::AddExp(game, bold.session->GetRole(), 5000); });
    WaitUntil([&] { return Here().GetPlayerByID(bold.id)->m_nLevel > 1; });
    EXPECT_EQ(mask.count, 0);
}

TEST_F(Journey, ActingTogether) {
    const uint32_t self = LogIn(Alone);
    const Puppet bo(sandbox, "Bo");
    const Puppet cy(sandbox, "Cy");
    // Bo asks first, so his box is the one on top and Cy's waits behind it.
    const auto bothInvite = [&] {
        for (const Puppet* puppet : {&bo, &cy}) puppet->Ask<GameMsg_C2S_ExecuteAction>(kWaltz, self);
        WaitForText("Bo invites you");
    };
    const auto answers = [&] { return sandbox.Received<GameMsg_C2S_ActionInviteeResponse>().size(); };

    // A box that goes unanswered does not block later invitations.
    bothInvite();
    // Closes the box without choosing a button, so no answer goes to the server.
    UI::UIMessageMgr::HideMessageBoxImmediate();
    bothInvite();
    TapText("Cancel");
    WaitForText("Cy invites you");
    TapText("OK");
    WaitUntil([&] { return Here().IsInAction(self); });
    EXPECT_EQ(Here().GetReceiveAction(self)->m_nRoleID, cy.id);
    // One answer for Cancel and one for OK; the box that was closed unanswered adds none.
    EXPECT_EQ(answers(), 2u);

    // The inviter leads: Cy's move takes the player along to the same spot.
    cy.Ask<GameMsg_C2S_PlayerMoveTo>(PlayerPosition{2, 0, 3, 90});
    WaitUntil([] { return Here().SelfInfo()->PlayerPosition() == Vec3(2, 0, 3); });
    Rooms().SendMsgEndAction();
    WaitUntil([] { return Here().ActionList().empty(); });

    // Only the driver's client ends a ride that has lost its vehicle.
    sandbox.ForgetReceived();
    sandbox.Run([&](Game& game) {
        Wear(game, bo.id, kScooter);
        Wear(game, self, kScooter);
    });
    bo.Ask<GameMsg_C2S_ExecuteAction>(kScooter, cy.id);
    cy.Ask<GameMsg_C2S_ActionInviteeResponse>(kScooter, bo.id, true);
    // Bo, the driver, changes to another vehicle. He has no client to end the ride, so it goes on,
    // and half a second gives this client time to end it wrongly.
    sandbox.Run([&](Game& game) { Wear(game, bo.id, kScooter - 1); });
    StepSeconds(0.5);
    EXPECT_TRUE(Here().IsInAction(bo.id) && sandbox.Received<GameMsg_C2S_EndAction>().empty());

    bo.Ask<GameMsg_C2S_EndAction>();
    // Now the player drives. The pause lets the invitation reach the server before Cy accepts it.
    Rooms().SendMsgExecuteAction(kScooter, cy.id);
    StepSeconds(0.5);
    cy.Ask<GameMsg_C2S_ActionInviteeResponse>(kScooter, self, true);
    WaitUntil([&] { return Here().IsInAction(self); });
    // The same change as Bo's, but on the driver's own client: the ride ends although the test
    // does not ask for it.
    sandbox.Run([&](Game& game) { Wear(game, self, kScooter - 1); });
    WaitUntil([] { return Here().ActionList().empty(); });
}
