// The sandbox as a program of its own, killed outright and started again on its store, while the player is in the
// capital and while a round is danced: the client says the connection was lost, reconnects once the player agrees,
// and logs in again to what the store had written, private lines included.
#include "commons/player/ClientPlayer.h"
#include "commons/sdk/SDKManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "features/bag/ui/UI_CurrencyBuyWnd.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/IMManager.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/vip/ClientVip.h"
#include "net/ClientConnent.h"
#include "platform/Files.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/server/Store.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/SandboxProcess.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using Common::SceneType;
using Testing::DanceFloor;
using Testing::SandboxProcess;

constexpr uint32_t kSixtyGems = 1001;
/// With the bonus of the first purchase of the tier.
constexpr uint32_t kSixtyGemsFirstBought = 120;
constexpr const char* kLostText = "The connection to the server was lost";
constexpr const char* kUnreachableText = "The server cannot be reached";
constexpr const char* kBackText = "The network had a hiccup. You are connected again.";

const Client::RoleInfoData& MyRole() {
    return *Clients().CPlayer().RoleInfo();
}

/// What the program's store holds of the role, read as the program reads it when it starts.
std::string StoredNameOf(const SandboxProcess& server, uint32_t roleId) {
    Sandbox::Store store(server.StoreFile());
    const Sandbox::Role* role = store.FindRole(roleId);
    return role ? role->name : "";
}

/// The program and a player who logs in to it.
class Operator {
public:
    explicit Operator(Journey& journey) : m_journey(journey) {
        server.Arrange([this](Sandbox::Game& game) {
            Sandbox::Role& stella = Testing::ReadyMadeRole(game, "Stella");
            Sandbox::Role& orion = Testing::ReadyMadeRole(game, "Orion");
            Sandbox::Befriend(game, stella, orion);
            roleId = stella.id;
            partner.m_nRoleID = orion.id;
        });
        partner.m_strRoleName = "Orion";
        server.Start();
        journey.sandbox.packageConfigFile = server.PackageConfigFile();
        journey.keepsRealTime = true;
    }

    /// As `LogIn` does, against the program.
    void LogIn() {
        m_journey.Start();
        LogInFromTheLoginWindow();
    }

    /// In the client that runs, past its login window.
    void LogInFromTheLoginWindow() {
        UI::UIManager::HideUIWnd(UI::UIFlag::ui_login);
        const auto selected = Clients().CServer().GetSelectServer();
        Clients().CConnent().ConnectServer(selected->ip, selected->port);
        m_journey.WaitUntil([] { return Clients().CConnent().IsConnented(); });
        Clients().CLogin().MerrowLogin(Testing::AccountOf("Stella"), Testing::kReadyMadePassword);
        m_journey.WaitForScene(SceneType::Main);
        EXPECT_EQ(MyRole().RoleID, roleId);
    }

    /// Kills the program, waits for the box that says so, and starts the program again before the player answers.
    void KillAndRecover(const std::string& shot) {
        server.Kill();
        m_journey.WaitForText(kLostText);
        EXPECT_FALSE(Clients().CConnent().IsConnented());
        m_journey.Shot(shot);
        server.Start();
        m_journey.TapText("OK");
        m_journey.WaitForText(kBackText);
        m_journey.WaitForScene(SceneType::Main);
        EXPECT_TRUE(Clients().CLogin().IsLogined());
        EXPECT_FALSE(IsInDance());
        EXPECT_EQ(MyRole().RoleID, roleId);
    }

    SandboxProcess server;
    uint32_t roleId = 0;
    /// A friend, who stays away.
    Common::PlayerBaseInfo partner;

private:
    Journey& m_journey;
};

TEST_F(Journey, RecoveryFromAKilledServer) {
    Operator op(*this);
    op.LogIn();
    const auto portsBefore = Platform::ReadText(op.server.PortsFile());

    // A private line to a friend who is away waits for them through the kill, as the conversation's history shows.
    constexpr const char* kWhisper = "Back in five";
    WaitUntil([] { return Client::IMManager::Instance().IsLoggedIn(); });
    Clients().CChat().SendChatContent(kWhisper, op.partner, Client::EChatShowTag::Private, false,
                                      Client::EChatFlag::None, 0);
    WaitUntil([&] {
        const Client::ChatInfoList* lines =
            Clients().CChat().GetInfoListByTag(Client::EChatShowTag::Private, op.partner.m_nRoleID);
        return lines && !lines->empty();
    });

    // A purchase and a rename are kept from the moment that they are answered, so they are there after the kill.
    UI::UI_CurrencyBuyWnd::CreateWnd(Common::ECurrencyPurchaseType::ECurrencyPurchaseType_Gold);
    Tap("ui_currency_buy/btnOk");
    WaitForText("Purchase complete!");
    Tap("ui_currency_buy/btnCancel");
    WaitForGone("ui_currency_buy");
    const int32_t gold = MyRole().GoldCount;
    Tap("ui_main/avatarIcon");
    WaitFor("ui_player_info/viewHome");
    Tap("ui_player_info/btnChangeName");
    WaitFor("ui_change_name");
    Type("inputName", "Nova");
    Tap("ui_change_name/btnOk");
    WaitForText("Your name has been changed.");
    EXPECT_EQ(StoredNameOf(op.server, op.roleId), "Nova");

    // An order that the store opened before the kill is paid after it, on the platform's page shown again for it,
    // and delivers once.
    const uint32_t gems = MyRole().GemCount;
    Clients().CVip().Buy(kSixtyGems);
    WaitInRealTime([] { return Testing::IsShown("ui_sdk_payment/btnPay"); });
    const std::string order = fmt::format(R"({{"configId":"{}","tradeNo":"{}","goodsId":"gems_60"}})", kSixtyGems,
                                          Clients().CVip().tempOrderID);
    op.KillAndRecover("lost in the capital");
    SDKManager::Singleton().Pay(order);
    WaitInRealTime([] { return Testing::IsShown("ui_sdk_payment/btnPay"); });
    Tap("ui_sdk_payment/btnPay");
    WaitInRealTime([&] { return MyRole().GemCount == gems + kSixtyGemsFirstBought; });
    WaitFor("ui_item_reward");
    Tap("ui_item_reward/btnOk");
    SDKManager::Singleton().Pay(order);
    WaitInRealTime([] { return Testing::Shows("already paid"); });
    TapText("OK");
    WaitForGone("ui_message_box");
    EXPECT_EQ(MyRole().GemCount, gems + kSixtyGemsFirstBought);
    EXPECT_EQ(Platform::ReadText(op.server.PortsFile()), portsBefore);
    EXPECT_EQ(MyRole().RoleName, "Nova");
    EXPECT_EQ(MyRole().GoldCount, gold);
    WaitUntil([] { return Client::IMManager::Instance().IsLoggedIn(); });
    UI::UIManager::ShowUISync(UI::UIFlag::ui_chat_channel, Client::EChatShowTag::Private);
    WaitFor("ui_chat_channel");
    TapText("Orion");
    WaitForText(kWhisper);
    Shot("the history after the kill");
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_chat_channel);
    WaitForGone("ui_chat_channel");
    Tap("ui_main/avatarIcon");
    WaitFor("ui_player_info/viewHome");
    EXPECT_TRUE(Testing::Shows("Nova", "ui_player_info/lblName"));
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_player_info);
    WaitForGone("ui_player_info");
    Shot("back in the capital");

    // Mid-round the dance ends with the connection, and the role comes back to the capital.
    DanceFloor floor(*this);
    floor.OpenRoom();
    floor.Start(DanceFloor::Mode::Track, DanceFloor::kNeonHeart, DanceFloor::Difficulty::Easy);
    floor.WaitForMusic();
    StepSeconds(2);
    op.KillAndRecover("lost mid-round");
    EXPECT_EQ(MyRole().RoleName, "Nova");
    Shot("back from the round");

    // A player who answers before the server is back is told that it cannot be reached, and starts again at the login.
    op.server.Kill();
    WaitForText(kLostText);
    TapText("OK");
    WaitForText(kUnreachableText);
    WaitFor("ui_login");
    EXPECT_FALSE(Clients().CLogin().IsLogined());
    op.server.Start();
    op.LogInFromTheLoginWindow();
    EXPECT_EQ(MyRole().RoleName, "Nova");
    EXPECT_EQ(MyRole().GoldCount, gold);
}

}  // namespace
