/*
 * Checks the login messages byte for byte, then the choice of a server, the remembered accounts,
 * the restart after a logout and the early decoding of the login effects. The server tests feed
 * JSON lists to ClientServer and read the current choice, which depends on the stored preference
 * and on the list before. Accounts pass through Preferences, so a test can plant damaged text
 * there and see what is read back. The disconnect test fires the connection event itself instead
 * of using a network.
 */
#include <gmock/gmock.h>

#include "commons/player/RoleMessages.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/GameRestart.h"
#include "engine/base/Service.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/login/LoginMessages.h"
#include "features/login/ui/UI_LoginWnd.h"
#include "net/ConnectionEvents.h"
#include "platform/Preferences.h"
#include "resources/BundleLoader.h"
#include "resources/DecodingAhead.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/Waiting.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WorldTest.h"

namespace Modules::Client {
namespace {

using namespace Network;
using Platform::Preferences;
using Testing::ExpectBody;

TEST(LoginMessages, MatchTheirBytes) {
    // All sixteen bytes differ, so a swapped or dropped byte shows. The digest has a fixed size
    // and is written without a length in front.
    const PasswordDigest digest{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::string digestHex = "000102030405060708090a0b0c0d0e0f";
    // Numbers go low byte first, so 0x0102 becomes 0201. A string has a 16-bit length before its
    // bytes, and the empty one is just 0000.
    ExpectBody(GameMsg_C2S_Login::Of(0, uint16_t{0x0102}, "u", "tk", "Al", "d", "", digest),
               "00000000 0201 0100 75 0200 746b 0200 416c 0100 64 0000" + digestHex);
    ExpectBody(GameMsg_S2C_LoginResult::Of(51301u, "ab"), "65c80000 0200 6162");
    ExpectBody(GameMsg_C2S_CreateAccount::Of("Al", digest), "0200 416c" + digestHex);
    ExpectBody(GameMsg_S2C_CreateAccountResult::Of(7u), "07000000");
    ExpectBody(GameMsg_Account_S2C_GetGameServersInfoRes::Of(1, std::vector<CGameServerInfo>{{2, 3, 256}}),
               "01000000 0100 02000000 03000000 00010000");
    ExpectBody(GameMsg_C2S_SwitchLine::Of(3), "03000000");
    ExpectBody(GameMsg_S2C_SwitchLineRes::Of(SwitchLineResult::LineFull, -1), "02 ffffffff");
}

class Login : public Testing::ClientSystemsTest {
protected:
    /// Their ids count from 1, and their names are "s1", "s2" and so on.
    static void ListServers(const std::vector<std::string>& labels) {
        std::vector<std::string> entries;
        for (const std::string& label : labels) {
            // The size is read before the push, so the first entry gets id 1. The doubled braces
            // are literal braces to fmt.
            entries.push_back(
                fmt::format(R"({{"id": "{0}", "name": "s{0}", "port": "1", "status": "0", "label": "{1}"}})",
                            entries.size() + 1, label));
        }
        Clients().CServer().UpdateData(fmt::format("[{}]", fmt::join(entries, ",")));
    }

    static std::vector<std::string> RememberedAccounts() {
        std::vector<std::string> entries;
        for (const Account& account : ReadRememberedAccounts())
            entries.push_back(account.name + ":" + account.password);
        return entries;
    }
};

TEST_F(Login, TheDefaultServerIsTheRememberedThenASuggestedThenTheFirst) {
    // A remembered name wins over labels. Otherwise the first server labelled 推荐 or 新区 is taken,
    // whichever comes earlier; 火爆 and 新服 do not count, so the first server is used. An empty list
    // gives id 0.
    const struct {
        std::string remembered;
        std::vector<std::string> labels;
        uint32_t expected;
    } cases[] = {
        {"s3", {"", "推荐", ""}, 3},
        {"gone", {"", "推荐", "新区"}, 2},
        {"gone", {"", "新区", "推荐"}, 2},
        {"gone", {"火爆", "新服"}, 1},
        {"s1", {}, 0},
    };
    for (const auto& [remembered, labels, expected] : cases) {
        // The empty list drops the previous choice. Without it, s3 from the first case would be
        // kept in the second, since the same id and name are listed again. The preference has to
        // be set before the real list arrives, because the choice is made then.
        ListServers({});
        Service<Preferences>().SetString("SelectServerName", remembered);
        ListServers(labels);
        EXPECT_EQ(Clients().CServer().GetCurrentServerID(), expected) << testing::PrintToString(labels);
    }
}

TEST_F(Login, ARefreshedListKeepsTheChoiceOnlyUnderTheSameIdAndName) {
    ListServers({"", "推荐"});
    EXPECT_EQ(Clients().CServer().GetCurrentServerID(), 2u);
    // Choosing anew by label would now give s1. The choice stays on s2, but its data comes from
    // the new list, hence the new label.
    ListServers({"推荐", "火爆"});
    EXPECT_EQ(Clients().CServer().GetSelectServer()->label, "火爆");

    // Id 2 is still listed but under another name, so the old choice is void and the first server
    // is taken.
    Clients().CServer().UpdateData(R"([{"id": "7", "name": "a", "port": "1", "status": "0"},
                                       {"id": "2", "name": "renamed", "port": "1", "status": "0"}])");
    EXPECT_EQ(Clients().CServer().GetCurrentServerID(), 7u);
}

TEST_F(Login, AServerWithoutANumericIdPortOrStatusIsPassedOverAndNamed) {
    // The rows lack a status, a port and an id in turn, and the last has a status that is no
    // number. Each stands before the good row, so reading must go on after it.
    for (const char* row :
         {R"({"id": "7", "name": "bad", "port": "1"})", R"({"id": "7", "name": "bad", "status": "0"})",
          R"({"name": "bad", "port": "1", "status": "0"})",
          R"({"id": "7", "name": "bad", "port": "1", "status": "busy"})"}) {
        Clients().CServer().UpdateData(
            fmt::format(R"([{}, {{"id": "2", "name": "good", "port": "1", "status": "0"}}])", row));
        EXPECT_TRUE(log.TakeError("server 'bad' lacks a numeric id, port or status")) << row;
        ASSERT_EQ(Clients().CServer().ServerDataList().size(), 1u) << row;
        EXPECT_EQ(Clients().CServer().ServerDataList()[0]->name, "good") << row;
    }
}

TEST_F(Login, AnUnknownAddressIsOnNoWhiteList) {
    // The empty entry would equal an address that is not known yet, so plain equality would let
    // the player in during maintenance.
    const ClientServerData server{.serverStatus = ServerStatus::maintain, .whiteList = {"", "10.0.0.1"}};
    EXPECT_FALSE(Clients().CServer().CanLogin(server));
    // The address arrives with a line end that the white list entry lacks, so it has to be trimmed
    // before the comparison.
    Clients().CServer().UpdateInsideIP("10.0.0.1\n");
    EXPECT_TRUE(Clients().CServer().CanLogin(server));
}

TEST_F(Login, SavingAnAccountMovesItToTheFrontAndDropsNoOther) {
    WriteRememberedAccounts({{"first", "a"}, {"second", "b"}});
    Clients().CLogin().SaveAccount("second", "new");
    EXPECT_THAT(RememberedAccounts(), testing::ElementsAre("second:new", "first:a"));
}

TEST_F(Login, DamagedAccountsAreSkipped) {
    // These are empty text, broken JSON, an object in place of a list, an empty list, and a list
    // whose elements are all of the wrong kind. Each must read as no saved account.
    for (const char* stored : {"", "[", "{}", "[]", "[3, null, {\"name\": 1}]"}) {
        Service<Preferences>().SetString("Accounts", stored);
        EXPECT_FALSE(Clients().CLogin().GetSaveAccount()) << stored;
    }
    // A password that cannot be unsealed costs only the password: the account stays, with an empty
    // one.
    Service<Preferences>().SetString("Accounts", R"([{"name": "kept", "password": "not sealed"}])");
    EXPECT_THAT(RememberedAccounts(), testing::ElementsAre("kept:"));
}

TEST(LoginWire, RequestsAndPushesWithoutFields) {
    ExpectBody(GameMsg_S2C_RequireCreateRole::Of(), "");
    ExpectBody(GameMsg_C2S_Logout::Of(), "");
    ExpectBody(GameMsg_Account_C2S_GetGameServersInfo::Of(), "");
}

int restartsAsked = 0;

void Disconnect() {
    // FireNow has run the handlers by the time it returns, so the tests can read the counter
    // straight after it.
    Events().FireNow(nullptr, ServerDisconnecrResEventArgs::Create());
}

TEST_F(Login, OnlyTheDisconnectThatFollowsALogoutStartsTheGameOver) {
    restartsAsked = 0;
    GameRestart::Answer([] { ++restartsAsked; }, nullptr);
    Disconnect();
    EXPECT_EQ(restartsAsked, 0);

    // The flag works once: the next disconnect asks for the restart and clears it, so the one
    // after that asks for nothing.
    Clients().CLogin().set_IsSendLogout(true);
    Disconnect();
    EXPECT_EQ(restartsAsked, 1);
    EXPECT_FALSE(Clients().CLogin().IsSendLogout());

    Disconnect();
    EXPECT_EQ(restartsAsked, 1);
    // The handler is taken out again so that it does not stay installed after this test.
    GameRestart::Answer(nullptr, nullptr);
}

struct WithThePackage {
    Testing::TestEnvironment environment;
};

// Bases are built in the order listed, so the environment exists before WorldTest is constructed
// and is destroyed after it.
class LoginScenery : protected WithThePackage, public Testing::WorldTest {};

// Under another name or folder than the window's, the effects would still decode on the frame thread as it opens.
TEST_F(LoginScenery, TheWindowsEffectsAreHeldOpenWhileTheirPicturesDecodeAhead) {
    const BundleLoader& loader = BundleLoader::Instance();
    const std::vector<std::string> bundles = {"effect/login_ui/denglujiemian.u", "effect/login_ui/play.u"};
    {
        // The decodes hold one reference to each bundle. Leaving the inner block destroys them,
        // and the bundles must then vanish from the counts.
        const std::vector<std::unique_ptr<DecodingAhead>> decodes = UI::DecodeLoginEffectsAhead();
        for (const std::string& bundle : bundles) EXPECT_EQ(loader.ReferenceCounts()[bundle], 1) << bundle;
        ASSERT_TRUE(Testing::Eventually([&] { return std::ranges::all_of(decodes, &DecodingAhead::IsDone); }));
    }
    for (const std::string& bundle : bundles) EXPECT_FALSE(loader.ReferenceCounts().contains(bundle)) << bundle;
}

}  // namespace
}  // namespace Modules::Client
