/*
 * Drives the client's connection against the sandbox's sockets: a refused address, a connection
 * that carries heartbeats, its replacement, its loss and its return. The first test counts
 * outcomes and beats through handlers bound to a listener, while the others watch handles to see
 * which objects survive. The shared helper connects and then marks the client as logged in, so no
 * login is played.
 */
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/login/ClientLogin.h"
#include "net/ClientConnent.h"
#include "net/ConnectionEvents.h"
#include "net/ConnectionMessages.h"
#include "net/NetworkModule.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/support/WireBytes.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using ConnectType = Client::ClientConnent::ConnectType;
using Testing::FrameOf;

constexpr const char* kLostText = "The connection to the server was lost";
constexpr const char* kUnreachableText = "The server cannot be reached";

// Asks the manager on every call, so after the systems have been cleared and set up again a test
// reaches the new one.
Client::ClientConnent& Connection() {
    return Clients().CConnent();
}

/// Connects, and plays a client that has logged in.
void ConnectLoggedIn(Testing::Player& player, const std::string& host) {
    Connection().ConnectServer(host, player.sandbox.Sockets().Port());
    player.WaitUntil([] { return Connection().NowConnectType() == ConnectType::ConnectSucc; });
    Clients().CLogin().set_IsLogined(true);
}

TEST_F(Journey, Connection) {
    Start();
    Object listener;
    std::vector<bool> outcomes;
    std::vector<int> beats;
    Events().Subscribe<ConnectServerResEventArgs>(
        Bind(&listener, [&](const ConnectServerResEventArgs& event) { outcomes.push_back(event.IsConnect); }));
    Net().RegPushMsgLoginHeartBeatRequest(Bind(&listener, [&](const GameMsg_HeartBeatRequest& beat) {
        beats.push_back(beat.m_nServerTime);
        Net().SendMsgLoginHeartBeatResponse(GameMsg_HeartBeatResponse());
    }));
    // An empty handler keeps the game from acting on the response; it is still recorded, and
    // exchange counts it.
    sandbox.GetGame().Intercept<GameMsg_HeartBeatResponse>([](auto&, const auto&) {});
    const auto exchange = [&](int time) {
        // Without this, the response to the previous exchange would already satisfy the wait for
        // one.
        sandbox.ForgetReceived();
        sandbox.Sockets().SendRaw(FrameOf(GameMsg_HeartBeatRequest::Of(time)));
        WaitUntil([&] { return sandbox.Received<GameMsg_HeartBeatResponse>().size() == 1; });
    };

    // Nobody listens there.
    Connection().ConnectServer("127.0.0.1", 1);
    WaitForText(kUnreachableText);
    TapText("OK");

    ConnectLoggedIn(*this, "localhost");
    exchange(1);
    // Asking again is answered at once; asking for another address replaces the connection without alarm.
    Connection().ConnectServer("localhost", sandbox.Sockets().Port());
    // Port 1 gave false, localhost true, and the repeated request true again. There is no wait
    // before this check, so the repeat has to be answered within the call itself.
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true, true));
    ConnectLoggedIn(*this, "127.0.0.1");
    exchange(2);
    EXPECT_FALSE(Testing::Shows(kLostText));

    const Platform::Bytes frame = FrameOf(GameMsg_HeartBeatRequest::Of(3));
    // Beat 3 is cut off after five bytes. It must never reach the handler, nor may its remains
    // spoil the next connection: the beats end as 1, 2, 4.
    sandbox.Sockets().SendRaw(Platform::ByteView(frame).first(5));
    sandbox.DropConnections();
    WaitForText(kLostText);
    StepSeconds(0.5);
    Shot("lost");
    EXPECT_EQ(Connection().NowConnectType(), ConnectType::ConnectFail);

    UI::UIMessageMgr::HideSystemMessageBoxImmediate();
    ConnectLoggedIn(*this, "127.0.0.1");
    exchange(4);
    EXPECT_THAT(beats, testing::ElementsAre(1, 2, 4));
}

TEST_F(Journey, ConnectionOutlivesTheClientSystems) {
    Start();
    ConnectLoggedIn(*this, "127.0.0.1");
    Clients().ClearAllData();
    Clients().Init();
    EXPECT_EQ(Connection().NowConnectType(), ConnectType::ConnectSucc);

    Object listener;
    int losses = 0;
    Events().Subscribe<ServerDisconnecrResEventArgs>(Bind(&listener, [&] { ++losses; }));
    // Once a logout has been sent, a loss is expected: the event still arrives, but the player
    // sees no alarm.
    Clients().CLogin().set_IsSendLogout(true);
    sandbox.DropConnections();
    WaitUntil([&] { return losses == 1; });
    EXPECT_EQ(Connection().NowConnectType(), ConnectType::ConnectFail);
    EXPECT_FALSE(Testing::Shows(kLostText));
}

TEST_F(Journey, ConnectionIsResumedAfterAShortAbsenceOnly) {
    for (const bool longAbsence : {false, true}) {
        Start();
        // The absence counts from the loss, however long the game has been running.
        Engine::World::Current().Step(5000);
        ConnectLoggedIn(*this, "127.0.0.1");
        UI::UIManager::CleanAllWnd();
        UI::UIMessageMgr::ShowMsgWait(true);
        WaitUntil([] { return Testing::Shows(kLostText); }, 25);
        EXPECT_FALSE(Connection().IsConnented());

        const Handle<Client::ClientConnent> system = Connection();
        const Handle<INetworkModule> module = AppInterface::NetworkModule;
        // The two steps lie on either side of the limit. Counted from the start of the game, even
        // the short case would come to 5000 + 2990, and the modules would be replaced.
        Engine::World::Current().Step(longAbsence ? 3001 : 2990);
        TapText("OK");
        WaitUntil([&] { return !system; });
        EXPECT_EQ(!module, longAbsence) << "a restart replaces the modules, a reconnect only the systems";
    }
}

}  // namespace
