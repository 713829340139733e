/*
 * Takes the login window through sign-up, sign-in, the SDK, reconnects, line switches and notices,
 * with the sandbox standing in for the game server and the web. Shared helpers launch to the
 * window, close the notice that opens over it, fill in the forms and wait for the role. Tests then
 * bend the sandbox's behaviour by intercepting messages, dropping connections or serving faulty
 * files, and check the texts shown, the messages received and the client's state. Waits on web
 * requests, sign-in and other work outside the frame loop run in real time, while the rest step
 * game time. A few static exhibits also put the window into its separate states.
 */
#include <nlohmann/json.hpp>

#include "commons/player/ClientPlayer.h"
#include "core/GameConfig.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "engine/app/Host.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/TextInput.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginEvents.h"
#include "features/login/ui/UI_SwitchLineWnd.h"
#include "net/ConnectionMessages.h"
#include "platform/Crypto.h"
#include "resources/AssetFolders.h"
#include "resources/update/UI_TextNotice.h"
#include "sandbox/login/Accounts.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/Spoil.h"
#include "tests/journeys/harness/UpdateSite.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules::Network;
using namespace Modules::UI;
using namespace Testing;
using Modules::Clients;
using Modules::Client::ClientLogin;
using Modules::Event::LoginWndState;
using testing::ElementsAre;

constexpr const char* kNotice = "ui_image_notice(Clone)";
constexpr const char* kLostText = "The connection to the server was lost";

// Waits in real time, since the text may hang on a web request or a connection that does not
// advance with stepped frames.
void AwaitText(Testing::Player& player, std::string_view text) {
    player.WaitInRealTime([&] { return Shows(text); });
}

void AwaitNotice(Testing::Player& player) {
    player.WaitInRealTime([] { return IsShown(kNotice); });
}

// The notice comes up by itself with the login window, but not at once, so it has to be awaited
// before its button can be tapped. Call this after anything that brings the login window back,
// such as a logout.
void CloseNotice(Testing::Player& player) {
    AwaitNotice(player);
    player.Tap(fmt::format("{}/btnClose", kNotice));
}

void LaunchToLogin(Testing::Player& player, ScreenSize screen = {}) {
    player.Launch(screen);
    CloseNotice(player);
}

// The sign-in panel must be open already. Nothing is awaited here, so a caller can look for a
// refusal as well as for a role.
void EnterAccount(Testing::Player& player, std::string_view account, std::string_view password) {
    player.Type("inputLoginAccount", account);
    player.Type("inputLoginPassword", password);
    player.Tap("btnMerrowLogin");
}

// Leaves the user agreement to the caller, which lets a test try to register without accepting it.
void Register(Testing::Player& player, std::string_view account, std::string_view password) {
    player.Type("inputRegisterAccount", account);
    player.Type("inputRegisterPassword", password);
    player.Tap("btnConfirmRegister");
}

std::string Typed(Testing::Player& player, std::string_view input) {
    return player.Find(input).GetComponent<Engine::TextInput>()->Text();
}

// Being logged in is not enough: a new account has no role at that point, and RoleInfo stays empty
// until the role has arrived.
void AwaitRole(Testing::Player& player) {
    player.WaitInRealTime([] { return Clients().CLogin().IsLogined() && Clients().CPlayer().RoleInfo(); });
}

// Puts a role and its account into the sandbox directly, so a test can sign in with
// kReadyMadePassword without registering first.
void AddStella(Testing::Player& player) {
    player.sandbox.Run([](Sandbox::Game& game) { ReadyMadeRole(game, "Stella"); });
}

/// The package information's member for a list of one server.
std::string OneServer(const std::string& status, const std::string& port = "47301", const std::string& allowed = "") {
    // The port is kept as a string, so a test can give one that is no number, such as "harbour".
    const nlohmann::json server{{"id", "1"},    {"name", "Only"},   {"ip", "127.0.0.1"},
                                {"port", port}, {"status", status}, {"whitelist", {allowed}}};
    return nlohmann::json{{"server", {server}}}.dump();
}

// Looks through subfolders too and compares raw file content, so a match counts whatever the
// file's format.
bool AnyFileHolds(const Platform::Path& folder, std::string_view text) {
    return std::ranges::any_of(std::filesystem::recursive_directory_iterator(folder), [&](const auto& entry) {
        return entry.is_regular_file() && Platform::ReadText(entry.path())->find(text) != std::string::npos;
    });
}

// The window must be up before the event is fired, since the event changes the state of a window
// already there. The notice is closed first so that it does not cover the state to be shown.
void ShowLoginState(Testing::Player& player, LoginWndState state) {
    UIManager::ShowUISync(UIFlag::ui_login);
    CloseNotice(player);
    Modules::Events().FireNow({}, Modules::ChangeLoginStateEventArgs::Create(state));
}

// The same window is exhibited in several states, so the ones after this carry a name to tell them
// apart.
const Exhibit kMain(UIFlag::ui_login, [](auto& player) { ShowLoginState(player, LoginWndState::Main); });
const Exhibit kAccount(
    UIFlag::ui_login, [](auto& player) { ShowLoginState(player, LoginWndState::LoginOverMain); }, "account");
const Exhibit kRegister(
    UIFlag::ui_login, [](auto& player) { ShowLoginState(player, LoginWndState::Register); }, "register");
const Exhibit kServers(
    UIFlag::ui_login, [](auto& player) { ShowLoginState(player, LoginWndState::ServerList); }, "servers");
const Exhibit kSdk(UIFlag::ui_login, [](auto& player) { ShowLoginState(player, LoginWndState::SDKLogin); }, "sdk");
// The privacy terms are reached by way of the guest button, which asks for them before it signs
// anyone in.
const Exhibit kPrivacy(
    UIFlag::ui_login,
    [](Testing::Player& player) {
        ShowLoginState(player, LoginWndState::SDKLogin);
        player.Tap("btnGuest");
    },
    "privacy");
// Does not go through ShowLoginState, because that would close the very notice this exhibit is
// about.
const Exhibit kNews(
    UIFlag::ui_login,
    [](Testing::Player& player) {
        UIManager::ShowUISync(UIFlag::ui_login);
        AwaitNotice(player);
    },
    "notice");

TEST_F(Journey, FirstLogin) {
    const std::string password = "glitter-ball-7";
    LaunchToLogin(*this);
    StepSeconds(1);
    Shot("title");
    // The song is decoded on another thread once the window has been drawn.
    WaitInRealTime([] { return Common::AudioManager::Instance().BgmAudioSource().IsPlaying(); });

    // A server is picked by hand so that the second launch can show that the choice was
    // remembered.
    Tap("btnSelectServer");
    TapText("Moonrise");
    EXPECT_EQ(Text("labServerName"), "Moonrise");

    // With no account to remember, the play button asks for one.
    Tap("playRoot");
    Tap("btnMerrowRegister");
    Tap("toggleUserAgreement");
    Register(*this, "newcomer", password);
    // A successful registration leads back to the sign-in panel with the new account name filled
    // in, but does not sign in by itself.
    WaitFor("loginCtrl");
    EXPECT_EQ(Typed(*this, "inputLoginAccount"), "newcomer");
    Tap("btnMerrowLogin");
    WaitInRealTime([] { return Clients().CLogin().IsLogined(); });
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CreateAccount>().size(), 1u);

    // The account is logged in by now but has no role, so the game asks for one to be created.
    Tap("btnGirl");
    Tap("presets/12");
    TapText("Eyes");
    Tap("itemRoot/72104");
    Tap("btnNext");
    Tap("cellHairList/50003");
    Type("inputName", "Aurora");
    Tap("btnCreate");
    AwaitRole(*this);
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->RoleName, "Aurora");
    WaitForGone("ui_create_role");

    // Nothing is typed after this launch: the play button alone must sign in with the remembered
    // account and server.
    LaunchToLogin(*this, kWideScreen);
    EXPECT_EQ(Text("labServerName"), "Moonrise");
    Shot("wide");
    Tap("playRoot");
    AwaitRole(*this);
    EXPECT_EQ(Clients().CPlayer().RoleInfo()->RoleName, "Aurora");
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_login));

    // The files are searched after quitting, so that whatever is written on the way out is covered
    // too.
    Quit();
    // Looks for the password as typed and for its MD5 digest in hex. Neither form may turn up in
    // the data folder or in the log.
    for (const std::string& secret : {password, Platform::ToHex(Platform::Md5(Platform::AsBytes(password)))}) {
        EXPECT_FALSE(AnyFileHolds(Platform::DataFolder(), secret));
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(Journey, SdkLogin) {
    Launch();
    // The setting has to change between the launch and the closing of the notice, which is why
    // LaunchToLogin is not used here.
    GameConfig::Instance()->useSDK = true;
    CloseNotice(*this);
    EXPECT_FALSE(IsShown("btnSelectServer"));

    // Nobody signs in before accepting the privacy terms.
    Tap("btnGuest");
    Tap("privacyTips/lblContent");
    Tap("ui_service_webview/btnClose");
    EXPECT_THAT(environment.Machine().openedLinks, ElementsAre("https://glimmerly.example/privacy"));
    // Cancelling records no consent, so the next tap on the guest button brings the terms up
    // again.
    Tap("privacyTips/btnCancel");
    EXPECT_FALSE(Common::SettingManager::Instance().IsSelectPrivacy());
    Tap("btnGuest");
    Tap("privacyTips/btnOK");
    WaitInRealTime([] { return IsShown("btnSelectServer"); });
    EXPECT_TRUE(Common::SettingManager::Instance().IsSelectPrivacy());
    EXPECT_FALSE(IsShown("btnSwitchAccount")) << "a guest has no account to come back to";

    Tap("playRoot");
    WaitInRealTime([] { return Clients().CLogin().IsLogined(); });
    // An SDK sign-in identifies itself with a token. The first message is kept to compare its
    // token with the one sent on reconnecting.
    const GameMsg_C2S_Login first = sandbox.Received<GameMsg_C2S_Login>().at(0);
    EXPECT_NE(first.m_strToken, "");
    EXPECT_FALSE(log.Contains(first.m_strToken));
    EXPECT_FALSE(Clients().CLogin().GetSaveAccount());

    // The sign-in outlives the client systems, and a player who had no role yet is asked for one again.
    WaitForGone("ui_login");
    sandbox.DropConnections();
    WaitForText(kLostText);
    TapText("OK");
    WaitForText("You are connected again");
    // The second login must carry the same token, which shows that the player was not signed in to
    // the SDK anew.
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Login>().at(1).m_strToken, first.m_strToken);
    // This button belongs to role creation, so the tap succeeds only if that window has come back.
    Tap("btnBoy");

    Clients().CLogin().Logout();
    EXPECT_FALSE(Clients().CLogin().IsSendLogout()) << "the SDK has yet to answer";
    CloseNotice(*this);
    WaitFor("btnGuest");
    EXPECT_FALSE(ClientLogin::IsSDKLogin());
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Logout>().size(), 1u);
}

TEST_F(Journey, Reconnect) {
    const uint32_t roleId = LogIn();
    // Checks that client and sandbox agree on the line as well as on the player, because either
    // side could keep an old value after a reconnect or a switch.
    const auto expectPlayingOn = [&](int32_t line) {
        AwaitRole(*this);
        StepSeconds(0.2);
        EXPECT_TRUE(Clients().CPlayer().IsSelf(roleId));
        EXPECT_EQ(Clients().CLogin().CurrentLine(), line);
        EXPECT_EQ(sandbox.GetGame().SessionOf(roleId)->line, line);
    };
    // Waits for the tips to disappear before going on. Otherwise the message of one reconnect
    // could satisfy the wait of the next.
    const auto loseAndRegainTheConnection = [&] {
        sandbox.DropConnections();
        WaitForText(kLostText);
        TapText("OK");
        WaitForText("You are connected again");
        WaitForGone("ui_message_tips");
        WaitForScene(Common::SceneType::Main);
    };

    // Read before the connection is dropped, since the reconnect gives the role a new session.
    const std::string firstTag = sandbox.GetGame().SessionOf(roleId)->webSession;
    loseAndRegainTheConnection();
    expectPlayingOn(0);
    // The login presents the last one's tag, by which the sandbox knows the device while others guess at the account.
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Login>().back().m_extend, firstTag);
    WaitUntil([&] { return !sandbox.Received<GameMsg_HeartBeatResponse>().empty(); }, 31);

    UI_SwitchLineWnd::CreateWnd();
    WaitForText("Line 4");
    Tap("btnSwitch");
    WaitForText("You are on this line already");
    // This line is full, so the refusal comes as a box that must be closed before another line can
    // be picked.
    TapText("Line 4");
    Tap("btnSwitch");
    WaitForText("That line is full.");
    TapText("OK");
    TapText("Line 2");
    Shot("lines");
    Tap("btnSwitch");
    WaitForText("You have switched lines");
    expectPlayingOn(1);

    // The switch replaced the system that knew the password.
    loseAndRegainTheConnection();
    expectPlayingOn(0);

    Clients().CLogin().Logout();
    // A logout is meant, so it must end the session and clear the role without the message about a
    // lost connection. The play button can still sign in again with no typing.
    CloseNotice(*this);
    EXPECT_FALSE(Shows(kLostText));
    EXPECT_FALSE(sandbox.GetGame().SessionOf(roleId));
    EXPECT_FALSE(Clients().CPlayer().RoleInfo());
    Tap("playRoot");
    expectPlayingOn(0);
}

// Each login's result reaches the callback of the login that asked for it, and one that no login waits for still
// reaches the game.
TEST_F(Journey, LoginResultsReachTheLoginsThatAskedForThem) {
    const uint32_t roleId = LogIn();
    std::vector<std::string> heard;
    Engine::Object listener;
    const auto hear = [&](std::string name) {
        // The name is captured by value because the callback runs long after this call has
        // returned. The list is captured by reference so that the callbacks and the event listener
        // write into one sequence.
        return Engine::Bind(&listener,
                            [&heard, name](uint32_t code) { heard.push_back(fmt::format("{} {}", name, code)); });
    };
    Modules::Events().Subscribe<Modules::Event::LoginResEventArgs>(
        Engine::Bind(&listener, [&heard](const Modules::Event::LoginResEventArgs& event) {
            heard.push_back(fmt::format("event {}", event.Code));
        }));
    // Both logins are sent before either is answered. The expected order shows that answers are
    // matched to callbacks in the order of asking, and that each callback runs before the event.
    Clients().CLogin().MerrowLogin("nobody", "wrong", hear("first"));
    Clients().CLogin().MerrowLogin("nobody", "wrong", hear("second"));
    WaitUntil([&] { return heard.size() == 4; });
    const uint32_t refused = Sandbox::kWrongPassword;
    EXPECT_THAT(heard, ElementsAre(fmt::format("first {}", refused), fmt::format("event {}", refused),
                                   fmt::format("second {}", refused), fmt::format("event {}", refused)));

    // A result that nobody asked for: with both callbacks used up, it adds one event entry, the
    // fifth, and no callback entry.
    sandbox.GetGame().SessionOf(roleId)->Send<GameMsg_S2C_LoginResult>(Sandbox::kWrongPassword, "");
    WaitUntil([&] { return heard.size() == 5; });
    EXPECT_EQ(heard.back(), fmt::format("event {}", refused));
    // The unasked result must not leave the wait mask standing either.
    WaitUntil([] { return FindNodes("ui_message_wait/ObjRoot").empty(); }, 1);
}

TEST_F(Journey, TheFirstLineSwitchLandsOnTheChosenLine) {
    const uint32_t roleId = LogIn();
    Tap("ChangeLine");
    WaitForText("Line 4");
    // Searches inside the line window, because the main window's own label also shows the name of
    // a line.
    TapText("Line 2", "ui_switch_line");
    Tap("btnSwitch");
    WaitForText("You have switched lines");
    WaitForScene(Common::SceneType::Main);
    // Leaves time for messages that follow the switch, so one that put the player back on the old
    // line would show in the checks.
    StepSeconds(1);
    EXPECT_EQ(sandbox.GetGame().SessionOf(roleId)->line, 1);
    EXPECT_EQ(Clients().CLogin().CurrentLine(), 1);
    EXPECT_EQ(Text("ChangeLine/LineLabel"), "Line 2");
    Shot("switched");

    // The answer's line holds from the moment it comes, before the server has said anything else.
    sandbox.GetGame().Intercept<GameMsg_C2S_SwitchLine>([](Sandbox::Session& session, const auto& request) {
        session.Send<GameMsg_S2C_SwitchLineRes>(SwitchLineResult::Switched, request.m_nLine);
    });
    // The interceptor sends the answer and nothing more, so the client can have learned the new
    // line from that answer alone.
    Clients().CLogin().SendMsgSwitchLine(2);
    WaitForText("You have switched lines");
    EXPECT_EQ(Clients().CLogin().CurrentLine(), 2);
}

TEST_F(Journey, LineSwitchWithAnAnswerOfNoKnownKind) {
    LogIn();
    sandbox.GetGame().Intercept<GameMsg_C2S_SwitchLine>([](Sandbox::Session& session, const auto& request) {
        session.Send<GameMsg_S2C_SwitchLineRes>(static_cast<SwitchLineResult>(7), request.m_nLine);
    });
    UI_SwitchLineWnd::CreateWnd();
    TapText("Line 3");
    Tap("btnSwitch");
    // An unknown result falls back on a general text instead of leaving the player without a
    // reply.
    WaitForText("The line could not be switched.");
    TapText("OK");
    // The server's word on the line stands, although the switch failed.
    EXPECT_EQ(Clients().CLogin().CurrentLine(), 2);
    EXPECT_TRUE(Clients().CLogin().IsLogined());
}

TEST_F(Journey, ReconnectThatIsRefusedEndsAtTheLoginWindow) {
    LogIn();
    // Set after the first login, so that one succeeds and the refusal meets the automatic login of
    // the reconnect.
    sandbox.GetGame().Intercept<GameMsg_C2S_Login>([](Sandbox::Session& session, const auto&) {
        session.Send<GameMsg_S2C_LoginResult>(Sandbox::kWrongPassword, "");
    });
    sandbox.DropConnections();
    WaitForText(kLostText);
    TapText("OK");
    WaitForText("Wrong account or password");
    CloseNotice(*this);
    // The window must be usable after the refusal, so the player can enter another account.
    Tap("btnSwitchAccount");
    WaitFor("loginCtrl");
}

TEST_F(Journey, LoginWithBadEntries) {
    AddStella(*this);
    const std::string stella = AccountOf("Stella");
    LaunchToLogin(*this);
    Tap("btnSwitchAccount");
    Tap("btnMerrowRegister");
    Register(*this, "newcomer", "123456");
    WaitForText("Please accept the user agreement first");
    Tap("toggleUserAgreement");
    Register(*this, "newcomer", "12345");
    WaitForText("A password needs at least 6 characters");
    // Both refusals so far came from the client's own checks, so no connection has been opened.
    EXPECT_EQ(sandbox.Sockets().ConnectionCount(), 0u);
    // This attempt passes the client's checks and goes to the sandbox, which makes it the one
    // account creation counted at the end.
    Register(*this, stella, "123456");
    WaitForText("That account name is taken");
    Tap("btnCancelRegister");

    // Account, password and the tip expected. The second name is five characters long but fifteen
    // bytes in UTF-8, so it is refused only if characters are counted. The first three rows stop
    // at the client and the last two reach the sandbox, hence two login messages below.
    const std::array<std::array<std::string, 3>, 5> refusals{{
        {"", "123456", "Please enter an account name"},
        {"星光舞者们", "123456", "An account name needs at least 6 characters"},
        {stella, "", "Please enter a password"},
        {stella, "123456", "Wrong account or password"},
        {"nobody", kReadyMadePassword, "Wrong account or password"},
    }};
    for (const auto& [account, password, tip] : refusals) {
        // The last two rows expect the same tip, so the earlier one must be gone before it can
        // count for the next.
        WaitForGone("ui_message_tips");
        EnterAccount(*this, account, password);
        AwaitText(*this, tip);
    }
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_Login>().size(), 2u);
    EXPECT_FALSE(Clients().CLogin().GetSaveAccount());

    EnterAccount(*this, stella, kReadyMadePassword);
    AwaitRole(*this);
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_CreateAccount>().size(), 1u);
}

TEST_F(Journey, LoginWithBadServers) {
    UpdateSite site;
    sandbox.Web().ServeFolder(site.Folder() / "server");
    AddStella(*this);
    LaunchToLogin(*this);
    // With an account saved, the play button goes straight to the server checks and does not ask
    // for one.
    Clients().CLogin().SaveAccount(AccountOf("Stella"), kReadyMadePassword);
    // Closing the message each time leaves the login window ready for the next attempt.
    const auto expectRefusal = [&](std::string_view text) {
        Tap("playRoot");
        AwaitText(*this, text);
        TapText("OK");
    };

    sandbox.Web().Misbehave("develop.json", Sandbox::WebFault::ErrorPage);
    expectRefusal("Could not get the version information");
    environment.Machine().online = false;
    expectRefusal("Please check your network connection");
    environment.Machine().online = true;

    // Statuses 10 to 13 each have their own text, and 11 stays closed although another address is
    // on its whitelist. With status 0 the attempt goes further: port 1 gives no connection,
    // "harbour" is no number and leaves no server to choose, and the last entry holds no list at
    // all.
    const std::array<std::array<std::string, 2>, 7> refusals{{
        {OneServer("10"), "down for an update"},
        {OneServer("11", "47301", "10.0.0.1"), "taking a short break"},
        {OneServer("12"), "has a fault"},
        {OneServer("13"), "has closed"},
        {OneServer("0", "1"), "The server cannot be reached"},
        {OneServer("0", "harbour"), "There is no server to play on"},
        {R"({"server": "none"})", "There is no server to play on"},
    }};
    for (const auto& [information, text] : refusals) {
        site.AmendInformation(information);
        expectRefusal(text);
    }
    // The two malformed lists are logged as well as refused, so the cause can be found.
    EXPECT_TRUE(log.TakeError("server 'Only' lacks a numeric"));
    EXPECT_TRUE(log.TakeError("not a JSON array"));
    // None of the refusals above got as far as a login message.
    EXPECT_THAT(sandbox.Received<GameMsg_C2S_Login>(), testing::IsEmpty());

    // Status 10 was refused in the first row. The difference now is the whitelist, which names the
    // player's own address and lets the login through.
    site.AmendInformation(OneServer("10", "47301", "127.0.0.1"));
    Tap("btnSelectServer");
    EXPECT_THAT(ShownTexts("wrapContentHelp"), testing::IsEmpty());
    Tap("selectServerCtrl/btnClose");
    Tap("playRoot");
    AwaitRole(*this);
}

TEST_F(Journey, LoginThatIsCutOffBeforeTheRoleArrives) {
    sandbox.GetGame().Intercept<GameMsg_C2S_Login>([](Sandbox::Session& session, const auto&) {
        // The login itself succeeds, but the connection closes before any role is sent, so the
        // client must not go on waiting for one.
        session.Send<GameMsg_S2C_LoginResult>(0u, "");
        session.Close();
    });
    LaunchToLogin(*this);
    Tap("btnSwitchAccount");
    EnterAccount(*this, "newcomer", "123456");
    AwaitText(*this, "The server cannot be reached");
    // The panel must still respond after the failure.
    Tap("loginCtrl/btnClose");
}

TEST_F(Journey, SignUpThatIsCutOffTakesTheWaitMaskDown) {
    LaunchToLogin(*this);
    Tap("btnSwitchAccount");
    Tap("btnMerrowRegister");
    Tap("toggleUserAgreement");
    // Holding the reply back opens a gap between the arrival of the request and its answer, in
    // which the connection can be cut.
    sandbox.Sockets().HoldReplies();
    Register(*this, "newcomer", "glitter-ball-7");
    // The request has to arrive before the cut, or the account would not exist for the second
    // attempt below.
    WaitUntil([&] { return !sandbox.Received<GameMsg_C2S_CreateAccount>().empty(); });
    ASSERT_FALSE(FindNodes("ui_message_wait/ObjRoot").empty());
    sandbox.DropConnections();
    sandbox.Sockets().ReleaseReplies();
    AwaitText(*this, "The server cannot be reached");
    // No answer can come on a connection that has gone, so nothing is left to wait for.
    WaitUntil([] { return FindNodes("ui_message_wait/ObjRoot").empty(); }, 1);
    // Only the answer was lost: the server took the account.
    Register(*this, "newcomer", "glitter-ball-7");
    AwaitText(*this, "That account name is taken");
}

TEST_F(Journey, LoginWithAnOutdatedVersion) {
    UpdateSite site;
    sandbox.Web().ServeFolder(site.Folder() / "server");
    LaunchToLogin(*this);
    // Published after the launch, so the version check under test is the one made at login and not
    // one made while starting.
    site.AmendInformation(R"({"parallelversion": [{"v": "2.0.0", "x": ""}]})");
    Tap("btnSwitchAccount");
    // No account has been entered, yet the version message appears: the version is checked first.
    Tap("btnMerrowLogin");
    AwaitText(*this, "This version is too old");
    TapText("OK");
    EXPECT_THAT(environment.Machine().openedLinks, ElementsAre("https://glimmerly.example/android"));
    EXPECT_TRUE(Engine::Host::Current().IsQuitRequested());
}

TEST_F(Journey, LoginWithoutItsPlayEffect) {
    Start();
    // The file is spoiled between Start and the launch, so the window meets the damaged effect
    // when it loads.
    Testing::Spoil(AssetFolders::GetSaveFilePath("effect/login_ui/play.u"));
    LaunchToLogin(*this);
    Tap("playRoot");
    // The play button must work without its effect; with no account saved, it opens the sign-in
    // panel.
    WaitFor("loginCtrl");
    EXPECT_TRUE(log.TakeError("play.u"));
}

TEST_F(Journey, LoginAccountPicker) {
    LaunchToLogin(*this);
    // Every account has a password of its own, so the check below can tell whether the two fields
    // were filled from the same entry: dancer9 belongs with secret9.
    for (int i = 9; i >= 1; --i) Clients().CLogin().SaveAccount(fmt::format("dancer{}", i), fmt::format("secret{}", i));
    Tap("btnSwitchAccount");
    Tap("btnMoreAccount");
    // There are more accounts than cells.
    for (int i = 2; i <= 9; ++i) TapText(fmt::format("dancer{}", i), "listRoot");
    StepSeconds(0.5);
    Shot("picker");
    EXPECT_EQ(Typed(*this, "inputLoginAccount"), "dancer9");
    EXPECT_EQ(Typed(*this, "inputLoginPassword"), "secret9");

    // A tap away from the list dismisses it. The name typed next must survive the half second
    // after, in which a late update from the picker could overwrite it.
    TapAt({10, 10});
    Type("inputLoginAccount", "another");
    StepSeconds(0.5);
    EXPECT_EQ(Typed(*this, "inputLoginAccount"), "another");
}

TEST_F(Journey, LoginSideButtons) {
    LaunchToLogin(*this);
    Tap("btnCommunity");
    EXPECT_THAT(environment.Machine().openedLinks, ElementsAre("https://glimmerly.example/news"));

    Tap("btnLanguage");
    // Picking the language already in use must change nothing, so no confirmation appears.
    TapText("English", "languageCtrl");
    Step(2);
    EXPECT_FALSE(IsShown("ui_message_box"));
    Tap("btnLanguage");
    Step(2);
    Shot("languages");
    // Another language has to be confirmed, and the game then quits so that it can start afresh in
    // that language.
    Tap("languageCtrl/2");
    TapText("确定");
    EXPECT_TRUE(Engine::Host::Current().IsQuitRequested());

    LaunchToLogin(*this);
    // The language chosen before still holds after the relaunch, so the buttons are found by their
    // Chinese captions.
    TapText("修复");
    TapText("确定");
    EXPECT_TRUE(Engine::Host::Current().IsQuitRequested());
    // Confirming the repair removes the whole folder of saved assets. The launch that follows must
    // manage without it.
    EXPECT_FALSE(std::filesystem::exists(AssetFolders::GetSaveFilePath("")));
    LaunchToLogin(*this);
}

// The notice's requests end as the login window hides or goes while they are under way: none is answered after, so the
// failure of each, which is logged as it is answered, is never told.
TEST_F(Journey, TheLoginNoticesRequestsEndWithTheWindow) {
    using Ending = void (*)();
    // The unary plus turns each lambda into a plain function pointer, which gives the braced list
    // a single element type.
    for (const Ending end : {+[] { UIManager::HideUIWnd(UIFlag::ui_login); }, +[] { UIManager::CleanAllWnd(); }}) {
        sandbox.Web().Misbehave("getnoticeimage", Sandbox::WebFault::ErrorPage, 5);
        Launch();
        // Waits until the notice exists, not until it is shown, so that its requests are still
        // under way when the window is taken down.
        WaitInRealTime([] { return !FindNodes(kNotice).empty(); });
        end();
        EXPECT_TRUE(FindNodes(kNotice).empty());
        // Half a second of real time in which a late answer would have been logged.
        RunInRealTime(0.5);
        EXPECT_FALSE(log.Contains("Request Error"));
        sandbox.Web().Behave();
    }
}

TEST_F(Journey, LoginNotices) {
    UpdateSite site;
    sandbox.Web().ServeFolder(site.Folder() / "server");
    const Platform::Path served = site.Folder() / "server/notice/1";
    const auto cached = [](int slot) {
        return Platform::DataFolder() / fmt::format("notice/noticeImage_1_{}.txt", slot);
    };
    // The pages are counted while the notice is still open, because closing it takes the grid
    // away.
    const auto reopen = [&] {
        Tap("btnNotice");
        AwaitNotice(*this);
        const int pages = Find("pictureGrid").ChildCount();
        CloseNotice(*this);
        return pages;
    };

    Launch();
    AwaitNotice(*this);
    // The notice turns its pages by itself. Starting from page 0 it reaches 1 and 2 and then wraps
    // round to 0.
    for (const char* page : {"1", "2", "0"}) {
        StepSeconds(1);
        WaitFor(fmt::format("pictureGrid/{}", page));
    }
    CloseNotice(*this);
    EXPECT_EQ(Platform::ReadText(cached(2)), Platform::ReadText(served / "2.jpg"));

    // The write time shows what a comparison of content could not: that an unchanged picture was
    // not written again.
    const auto written = std::filesystem::last_write_time(cached(0));
    EXPECT_EQ(reopen(), 3);
    EXPECT_EQ(std::filesystem::last_write_time(cached(0)), written) << "a current picture comes from the cache";

    // What is no picture is neither shown nor cached, and a failed request holds nothing up.
    Platform::WriteAtomically(served / "1.jpg", "<h1>Moved</h1>");
    Platform::WriteAtomically(served / "3.jpg", "same");
    // Three pages become two, and the cache file of slot 1 does not take over the served text.
    EXPECT_EQ(reopen(), 2);
    EXPECT_NE(Platform::ReadText(cached(1)), "<h1>Moved</h1>");
    // With its requests failing, the notice closes without a tap. No call to Behave follows, so
    // the five faults must be used up by this opening for the next one to show its two pages
    // again.
    sandbox.Web().Misbehave("getnoticeimage", Sandbox::WebFault::ErrorPage, 5);
    Tap("btnNotice");
    WaitInRealTime([] { return FindNodes(kNotice).empty(); });
    EXPECT_EQ(reopen(), 2);

    UI_TextNotice::Create();
    // The expected text spans a blank line, so the line breaks of the notice are checked along
    // with its words.
    AwaitText(*this, "on their way to you.\n\nThe game starts");
    // The JSON ends in the middle of an object, so it cannot be parsed.
    Platform::WriteAtomically(served / "text.json", "{\"titleup\": ");
    const Engine::Handle<UI_TextNotice> board = UI_TextNotice::Create();
    // The handle turns empty once the board is destroyed, so this waits for the board to remove
    // itself when its text cannot be read.
    WaitInRealTime([&] { return !board; });
    EXPECT_FALSE(Shows("What's new"));
}

}  // namespace
