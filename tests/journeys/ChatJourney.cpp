#include "core/module/ClientSystemManager.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ClientChat.h"
#include "sandbox/chat/ChatProps.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"

namespace {

using namespace Common;
using namespace Modules::Network;
using namespace Testing;
using Modules::Clients;
using Modules::Client::EChatShowTag;

constexpr const char* kWelcome = "Welcome to the dance hall! Say hello to everyone.";

void MakeGameMaster(Sandbox::Game& game, Sandbox::Role& role) {
    game.GetStore().Section<Sandbox::GameMasters>().roles.push_back(role.id);
}

}  // namespace

TEST_F(Journey, MarqueeScrollsAnnouncementsOneAfterAnother) {
    LogIn(MakeGameMaster);
    WaitForText(kWelcome);
    // A hundred units a second from the strip's right edge.
    StepSeconds(5);
    Shot("welcome");
    // It has passed the strip's left edge well before a minute is up, and the strip has closed.
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 30);

    Clients().CChat().SendChatContent("//announce Doors open at eight", EChatShowTag::World,
                                      Modules::Client::EChatFlag::None, false);
    Clients().CChat().SendChatContent("//announce Bring a friend", EChatShowTag::World,
                                      Modules::Client::EChatFlag::None, false);
    WaitForText("Doors open at eight");
    WaitForText("Bring a friend");
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Chat>().size(), 2u);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Chat>()[0].m_nChannel, static_cast<uint8_t>(EChatShowTag::World))
        << "a line for the server carries its tab";
    WaitUntil([] { return !IsShown("ui_message_marquee/root"); }, 40);
}
