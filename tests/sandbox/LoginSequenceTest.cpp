// What the sandbox sends a player from the account's creation to the role on another line, in what order.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <future>

#include "commons/items/ItemMessages.h"
#include "commons/player/RoleMessages.h"
#include "engine/reflect/ReadJson.h"
#include "features/login/LoginMessages.h"
#include "features/vip/VipMessages.h"
#include "net/ConnectionMessages.h"
#include "platform/Crypto.h"
#include "sandbox/login/Accounts.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/Waiting.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using namespace Common;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Login and account requests carry this digest and not the password itself, so the tests send what
// a client would.
PasswordDigest DigestOf(std::string_view password) {
    return Platform::Md5(Platform::AsBytes(password));
}

/// A session without a socket that keeps what it was sent.
class Player {
public:
    // The handler is bound to the session but holds this player's address. A player must therefore
    // stay where it is in memory for as long as its session may still send.
    explicit Player(Game& game) : session(game.OpenSession()) {
        // The id of every message is kept, in order. A message is cast to its own type only after
        // its id has matched, which is what makes the static casts valid.
        session->onSend.Add(Engine::Bind(session.Get(), [this](const GameMsgBase& message) {
            ids.push_back(message.MsgId());
            if (message.MsgId() == GameMsg_S2C_CreateRoleSuc::kId) {
                rolePushes.push_back(static_cast<const GameMsg_S2C_CreateRoleSuc&>(message));
            }
            if (message.MsgId() == GameMsg_S2C_LoginResult::kId) {
                loginCodes.push_back(static_cast<const GameMsg_S2C_LoginResult&>(message).m_nMsgCode);
            }
            if (message.MsgId() == GameMsg_S2C_CreateAccountResult::kId) {
                accountCodes.push_back(static_cast<const GameMsg_S2C_CreateAccountResult&>(message).m_nMsgCode);
            }
            if (message.MsgId() == GameMsg_S2C_CreateRoleFail::kId) {
                roleRefusals.push_back(static_cast<const GameMsg_S2C_CreateRoleFail&>(message).msgCode);
            }
        }));
    }

    /// Waits for the answer of a request that the session waits on, such as a login, whose proof is checked aside and
    /// whose refusal comes late, on the game's clock. The clock moves only while nothing is being worked out aside, so
    /// that a slow machine does not bring the role's heartbeat, thirty seconds on, into the answers.
    template <class Msg>
    void Ask(const Msg& request) {
        // Only the ids start afresh with each request. The codes and role pushes pile up over the
        // player's life, so tests compare them as a whole history.
        ids.clear();
        Game& game = session->GetGame();
        session->Request(std::make_shared<Msg>(request));
        EXPECT_TRUE(Testing::Eventually([&] {
            if (game.WorkAside() == 0) {
                game.Advance(0.1);
            } else {
                game.RunFinishedWork();
            }
            // A session that has ended counts as answered, since a logout leaves nothing to wait
            // on.
            return !session || !session->IsWaiting();
        }));
    }

    /// The place of the first message of that id among those sent since the last request.
    template <class Msg>
    ptrdiff_t PlaceOf() const {
        // A message that was not sent gets the place past the end. It then compares as later than
        // all that were sent, so a test that needs it must also check that it came.
        return std::ranges::find(ids, Msg::kId) - ids.begin();
    }

    // Turns false once the session has ended, which the tests read after a logout or a second
    // login.
    Engine::Handle<Session> session;
    std::vector<uint16_t> ids;
    std::vector<GameMsg_S2C_CreateRoleSuc> rolePushes;
    std::vector<uint32_t> loginCodes;
    std::vector<uint32_t> accountCodes;
    std::vector<uint32_t> roleRefusals;
};

// Only the name matters to these tests; the looks are left empty.
GameMsg_C2S_CreateRole NewRole(const std::string& name) {
    return GameMsg_C2S_CreateRole::Of(name, SexType::Girl, uint8_t{0},
                                      Engine::OrderedMap<ItemCoustum_2rdType, uint16_t>{}, std::vector<uint8_t>{});
}

/// `remembered`: the tag of an earlier login, which the client remembers.
GameMsg_C2S_Login AccountLogin(const std::string& account, std::string_view password,
                               const std::string& remembered = "") {
    return GameMsg_C2S_Login::Of(0, GameMsg_C2S_Login::kOwnPlatform, "", "", account, "", remembered,
                                 DigestOf(password));
}

/// The role's own id, as its attribute packet tells it.
uint32_t RoleIdIn(const GameMsg_S2C_CreateRoleSuc& push) {
    // The push must carry the attribute packet, because the result is read without a check.
    std::optional<ReadBuffer> packet = push.GetPacketBuffer(AttributePacket::kName);
    AttributePacket attributes;
    WireReader{*packet}(attributes);
    return attributes.role.RoleID;
}

class SandboxLogin : public StoreTest {};

/// Runs what follows the work put aside, once it has all finished, without moving the clock.
void FinishWorkAside(Game& game) {
    // Finished work is run before the count is read, so that whatever it starts is waited for too.
    // Refusals that are due later on the clock stay pending.
    EXPECT_TRUE(Testing::Eventually([&] {
        game.RunFinishedWork();
        return game.WorkAside() == 0;
    }));
}

// Unlike Ask, this neither waits for the answer nor clears the ids, so a test can have several
// requests under way and move the clock itself.
template <class Msg>
void Send(Player& player, const Msg& request) {
    player.session->Request(std::make_shared<Msg>(request));
}

TEST_F(SandboxLogin, FromTheAccountToTheRoleOnAnotherLine) {
    Server(options).Run([](Game& game) {
        Player player(game);
        player.Ask(GameMsg_C2S_CreateAccount::Of("dancer", DigestOf("secret-1")));
        // The same name with another password: the name alone decides that the account is taken.
        player.Ask(GameMsg_C2S_CreateAccount::Of("dancer", DigestOf("another")));
        EXPECT_THAT(player.accountCodes, ElementsAre(0u, kAccountTaken));

        player.Ask(AccountLogin("dancer", "wrong-one"));
        // An unknown account gets the same code as a wrong password, so the answer does not tell
        // which accounts exist.
        player.Ask(AccountLogin("nobody", "secret-1"));
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_LoginResult::kId));
        player.Ask(AccountLogin("dancer", "secret-1"));
        EXPECT_THAT(player.loginCodes, ElementsAre(kWrongPassword, kWrongPassword, 0u));
        // The account has no role yet, so success is followed by the request to create one.
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_LoginResult::kId, GameMsg_S2C_RequireCreateRole::kId));

        // The name is another player's.
        Player other(game);
        // The other player has to own the name before this one asks for it.
        other.Ask(GameMsg_C2S_CreateAccount::Of("first", DigestOf("secret-2")));
        other.Ask(AccountLogin("first", "secret-2"));
        other.Ask(NewRole("Taken"));
        player.Ask(NewRole("Taken"));
        EXPECT_EQ(player.roleRefusals.size(), 1u);
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_CreateRoleFail::kId));

        // The role, then the bag, then its outfits and magazines, then all else.
        player.Ask(NewRole("Aurora"));
        ASSERT_EQ(player.PlaceOf<GameMsg_S2C_CreateRoleSuc>(), 0);
        EXPECT_LT(player.PlaceOf<GameMsg_S2C_Item_Sync>(), player.PlaceOf<GameMsg_S2C_Item_SyncClothGroup>());
        EXPECT_LT(player.PlaceOf<GameMsg_S2C_Item_Sync>(), player.PlaceOf<GameMsg_S2C_Item_SyncMagazine>());
        // Needed beside the line above: a magazine message that never came would have the place
        // past the end and still compare as later than the bag.
        EXPECT_LT(player.PlaceOf<GameMsg_S2C_Item_SyncMagazine>(), std::ssize(player.ids));
        const GameMsg_S2C_CreateRoleSuc& created = player.rolePushes.back();
        EXPECT_TRUE(created.GetPacketBuffer(AttributePacket::kName));
        EXPECT_TRUE(created.GetPacketBuffer(PlayerInfoPacket::kName));
        const uint32_t roleId = RoleIdIn(created);
        EXPECT_GT(roleId, 255u) << "a role id must not fit in one byte";
        EXPECT_NE(roleId, RoleIdIn(other.rolePushes.back()));

        player.Ask(GameMsg_C2S_GetChargeInfo());
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_GetChargeInfoRes::kId));
        player.Ask(GameMsg_Account_C2S_GetGameServersInfo());
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_Account_S2C_GetGameServersInfoRes::kId));

        // Cleared by hand, as moving the clock is not a request. Thirty-one seconds are just past
        // the heartbeat's thirty.
        player.ids.clear();
        game.Advance(31);
        EXPECT_THAT(player.ids, Contains(GameMsg_HeartBeatRequest::kId));

        // A switch answers, then brings the role again, with the bag behind it.
        player.Ask(GameMsg_C2S_SwitchLine::Of(1));
        // The first two ids are read by index below, so the list must be long enough.
        ASSERT_GE(player.ids.size(), 3u);
        EXPECT_EQ(player.ids[0], GameMsg_S2C_SwitchLineRes::kId);
        EXPECT_EQ(player.ids[1], GameMsg_S2C_CreateRoleSuc::kId);
        EXPECT_LT(player.PlaceOf<GameMsg_S2C_Item_Sync>(), player.PlaceOf<GameMsg_S2C_Item_SyncClothGroup>());
        EXPECT_EQ(RoleIdIn(player.rolePushes.back()), roleId);
        EXPECT_EQ(game.SessionOf(roleId)->line, 1);
        player.Ask(GameMsg_C2S_SwitchLine::Of(9));
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_SwitchLineRes::kId));

        // The next login finds the role at once.
        Player later(game);
        later.Ask(AccountLogin("dancer", "secret-1"));
        // Place 0 is the login's result and the role follows directly, without the step that asks
        // for a new one.
        EXPECT_EQ(later.PlaceOf<GameMsg_S2C_CreateRoleSuc>(), 1);
        EXPECT_THAT(later.ids, Not(Contains(GameMsg_S2C_RequireCreateRole::kId)));
        EXPECT_FALSE(player.session) << "a second login takes the role from the first session";

        later.Ask(GameMsg_C2S_Logout());
        EXPECT_FALSE(later.session);
        // The logout ends the session and also frees the role, which no session holds any more.
        EXPECT_FALSE(game.SessionOf(roleId));
    });
}

TEST_F(SandboxLogin, StoresASlowKeyOfThePasswordAndDerivesAnOldRecordAfreshAtItsLogin) {
    // The older form of a credential: the MD5 of the salt's text followed by the digest in hex.
    // The salt is joined as the characters 0011 and not as two bytes.
    const std::string oldHash =
        Platform::ToHex(Platform::Md5(Platform::AsBytes("0011" + Platform::ToHex(DigestOf("secret-1")))));
    // The credential goes in as ready JSON, and doubled braces are how fmt writes a single one.
    const auto account = [](std::string_view name, std::string_view credential) {
        return fmt::format(R"({{"name": "{}", "roleId": 0, "sections": {{"credential": {}}}}})", name, credential);
    };
    // Written before any server starts, so that the first run loads these accounts as it would a
    // store left from before. The second account has a word where its derivation needs a number,
    // so its key cannot be worked out.
    Platform::WriteAtomically(
        options.storeFile,
        fmt::format(R"({{"accounts": [{}, {}], "roles": [], "world": {{}}}})",
                    account("old", fmt::format(R"({{"salt": "0011", "hash": "{}"}})", oldHash)),
                    account("damaged", R"({"salt": "0011", "hash": "00", "derivation": "scrypt/many/8/1"})")));
    // Reads the file again on each call. It is used between runs, when the server has finished
    // with the store.
    const auto credentialOf = [&](const std::string& name) {
        const Engine::Json store = Engine::ParseJson(Platform::ReadText(options.storeFile).value_or(""));
        for (const Engine::Json& stored : store.at("accounts")) {
            if (stored.at("name") == name) return stored.at("sections").at("credential");
        }
        return Engine::Json();
    };

    // The first run checks the old hash and replaces it at the good login. The second shows that
    // the replacement still refuses the wrong password and accepts the right one.
    for (int run = 0; run < 2; ++run) {
        Server(options).Run([&](Game& game) {
            Player player(game);
            player.Ask(AccountLogin("old", "secret-2"));
            player.Ask(AccountLogin("old", "secret-1"));
            player.Ask(AccountLogin("damaged", "secret-1"));
            // The damaged record is refused like a wrong password, so the player learns nothing
            // more; the reason goes to the log.
            EXPECT_THAT(player.loginCodes, ElementsAre(kWrongPassword, 0u, kWrongPassword));
            EXPECT_TRUE(log.TakeError("cannot be read"));
            // Only in the first run, since in the second the name would already be taken.
            if (run == 0) player.Ask(GameMsg_C2S_CreateAccount::Of("new", DigestOf("secret-3")));
        });
        for (const std::string name : {"old", "new"}) {
            const Engine::Json credential = credentialOf(name);
            // The name of the method is kept with its parameters, in scrypt's usual order of cost,
            // block size and parallelism, so a stored key can be checked with the values it was
            // made with.
            EXPECT_EQ(credential.value("derivation", ""), "scrypt/16384/8/1") << name;
            // 64 hex digits are a key of 32 bytes, where the old MD5 had 32 digits.
            EXPECT_EQ(credential.value("hash", "").size(), 64u) << name;
        }
        EXPECT_NE(credentialOf("old").at("hash"), oldHash);
    }
    // The new account's record was written by one server and is now checked by another, with a
    // wrong password and then the right one.
    Server(options).Run([](Game& game) {
        Player player(game);
        player.Ask(AccountLogin("new", "secret-1"));
        player.Ask(AccountLogin("new", "secret-3"));
        EXPECT_THAT(player.loginCodes, ElementsAre(kWrongPassword, 0u));
    });
}

TEST_F(SandboxLogin, KeysAreDerivedAsideWhileTheConnectionsLaterRequestsWaitForTheAnswer) {
    Server(options).Run([](Game& game) {
        RegisterAccount(game, "dancer", DigestOf("secret-1"));
        Player guesser(game), newcomer(game), other(game);
        // Enters with a role directly, without a login, so nothing of this player's is worked out
        // aside.
        other.session->Enter(game.CreateRole("Vega"));
        Send(guesser, AccountLogin("dancer", "wrong-one"));
        // Sent behind a login that is still being checked, so it has to wait its turn on this
        // connection.
        Send(guesser, GameMsg_C2S_CreateAccount::Of("later", DigestOf("secret-2")));
        EXPECT_THAT(guesser.ids, testing::IsEmpty()) << "the proof was checked on the game's thread";
        Send(newcomer, GameMsg_C2S_CreateAccount::Of("newcomer", DigestOf("secret-3")));
        EXPECT_THAT(newcomer.ids, testing::IsEmpty()) << "the new password's key was derived on the game's thread";
        // Drops what entering the game sent, so that only the next answer is left.
        other.ids.clear();
        // Answered within the call: neither the clock nor the finished work has been run since it
        // was sent.
        Send(other, GameMsg_C2S_GetChargeInfo());
        EXPECT_THAT(other.ids, ElementsAre(GameMsg_S2C_GetChargeInfoRes::kId)) << "another player waited";

        // The clock has to move here because the guesser's refusal comes late, and the account
        // request behind it cannot start before that.
        EXPECT_TRUE(Testing::Eventually([&] {
            game.Advance(0.1);
            return guesser.ids.size() == 2 && newcomer.ids.size() == 1;
        }));
        // The answers keep the order of the requests.
        EXPECT_THAT(guesser.ids, ElementsAre(GameMsg_S2C_LoginResult::kId, GameMsg_S2C_CreateAccountResult::kId));
        EXPECT_THAT(guesser.loginCodes, ElementsAre(kWrongPassword));
        EXPECT_THAT(newcomer.accountCodes, ElementsAre(0u));
        EXPECT_TRUE(game.GetStore().FindAccount("newcomer"));
    });
}

TEST_F(SandboxLogin, RefusalsSlowDownTheConnectionAndThenTheAccountThatTheyCameFor) {
    Server(options).Run([](Game& game) {
        RegisterAccount(game, "dancer", DigestOf("secret-1"));
        // Within the time given, and a hundredth of a second later.
        const auto answersAfter = [&](Player& player, double seconds) {
            // The proofs are finished first, so that the time is counted from the moment a refusal
            // is ready. For half a second, nothing may come by 0.49 and exactly one answer must
            // have come by 0.51.
            FinishWorkAside(game);
            const size_t before = player.loginCodes.size();
            game.Advance(seconds - 0.01);
            FinishWorkAside(game);
            const bool early = player.loginCodes.size() != before;
            game.Advance(0.02);
            FinishWorkAside(game);
            return !early && player.loginCodes.size() == before + 1;
        };

        // A connection's refusals come half a second late, then a second, then two.
        Player guesser(game);
        // All three go out at once on one connection, which takes them one after another. Each
        // wait therefore begins when the answer before it has been given.
        for (int guess = 0; guess < 3; ++guess) Send(guesser, AccountLogin("dancer", "wrong-one"));
        EXPECT_TRUE(answersAfter(guesser, 0.5));
        EXPECT_TRUE(answersAfter(guesser, 1));
        EXPECT_TRUE(answersAfter(guesser, 2));

        // Three refusals in a row, from three connections: the account's next attempt, from anywhere, waits a second
        // after the last of them, and one that waits with it a second more. The right password is then let in, and
        // the account is free again.
        RegisterAccount(game, "singer", DigestOf("secret-2"));
        Player first(game), second(game), third(game), owner(game), another(game);
        for (Player* player : {&first, &second, &third}) Send(*player, AccountLogin("singer", "wrong-one"));
        // The clock has not moved, so the three refusals are not yet told to their players, but
        // the account already counts them.
        FinishWorkAside(game);
        Send(owner, AccountLogin("singer", "secret-2"));
        Send(another, AccountLogin("singer", "wrong-two"));
        EXPECT_TRUE(answersAfter(owner, 1));
        EXPECT_THAT(owner.loginCodes, ElementsAre(0u));
        game.Advance(0.98);
        FinishWorkAside(game);
        EXPECT_THAT(another.loginCodes, testing::IsEmpty()) << "two attempts that wait at once go a second apart";
        // The clock is now 2.01 seconds past the three refusals, and the second waiting attempt
        // may be checked. It is the first refusal on its own connection, so its answer takes half
        // a second more.
        game.Advance(0.02);
        EXPECT_TRUE(answersAfter(another, 0.5));
        EXPECT_THAT(another.loginCodes, ElementsAre(kWrongPassword));
        Player later(game);
        Send(later, AccountLogin("singer", "secret-2"));
        // Let in without the clock moving: the owner's login ended the row of refusals, and the
        // single one since is too few to start a wait.
        FinishWorkAside(game);
        EXPECT_THAT(later.loginCodes, ElementsAre(0u)) << "one refusal after the owner's login costs nothing";

        // Each further refusal doubles the account's wait, up to half a minute: a guesser who takes a new connection
        // for every guess, as soon as the last was answered, is answered that long after it asks.
        const auto secondsToAnswer = [&](Player& player) {
            // Counts in hundredths of a second and gives up at sixty, so an answer that never
            // comes fails the comparison instead of hanging the test.
            double waited = 0;
            for (FinishWorkAside(game); player.loginCodes.empty() && waited < 60; waited += 0.01) {
                game.Advance(0.01);
                FinishWorkAside(game);
            }
            return waited;
        };
        RegisterAccount(game, "drummer", DigestOf("secret-3"));
        // Held by pointer because each session's handler keeps its player's address, which would
        // change when the vector grows.
        std::vector<std::unique_ptr<Player>> guessers;
        for (int guess = 0; guess < 3; ++guess) {
            Send(*guessers.emplace_back(std::make_unique<Player>(game)), AccountLogin("drummer", "wrong-one"));
        }
        EXPECT_NEAR(secondsToAnswer(*guessers.back()), 0.5, 0.02) << "three refusals cost the account nothing";
        // The account's wait runs from the last refusal, which was told half a second late, and
        // the new answer is half a second late in turn. The two cancel: the fourth guess asks at
        // 0.5, is checked at 1 and answered at 1.5, one second after asking. Doubling 16 would
        // give 32, so the cap makes it 30.
        for (const double wait : {1, 2, 4, 8, 16, 30, 30}) {
            Player& guesser = *guessers.emplace_back(std::make_unique<Player>(game));
            Send(guesser, AccountLogin("drummer", "wrong-one"));
            EXPECT_NEAR(secondsToAnswer(guesser), wait, 0.02);
            EXPECT_THAT(guesser.loginCodes, ElementsAre(kWrongPassword));
        }
    });
}

TEST_F(SandboxLogin, ALoginOrANewAccountIsRefusedAtOnceWhileTheWorkAsideIsFull) {
    Server(options).Run([](Game& game) {
        RegisterAccount(game, "dancer", DigestOf("secret-1"));
        std::promise<void> release;
        // A shared future, so that every job put aside can wait for the same release.
        const std::shared_future<void> released = release.get_future().share();
        // Until it refuses, once the threads have taken what they run.
        std::atomic<int> running = 0;
        const auto fill = [&] {
            // RunAside gives false once it has no room, which ends the loop. The jobs block until
            // the release, so the places they take stay taken.
            while (game.RunAside(
                [released, &running] {
                    ++running;
                    released.wait();
                },
                Engine::Bind(&game, [] {}))) {
            }
        };
        fill();
        // The threads take two jobs and so free two places. Only when both are running can the
        // second filling close those places for good.
        ASSERT_TRUE(Testing::Eventually([&] { return running == 2; }));
        fill();
        Player player(game);
        Send(player, AccountLogin("dancer", "secret-1"));
        Send(player, GameMsg_C2S_CreateAccount::Of("newcomer", DigestOf("secret-2")));
        // Both answers are there although neither the clock nor the finished work was run.
        EXPECT_THAT(player.loginCodes, ElementsAre(kLoginBusy));
        EXPECT_THAT(player.accountCodes, ElementsAre(kCreateBusy));
        // A refusal for lack of room leaves nothing pending, so the connection can go on with its
        // next request.
        EXPECT_FALSE(player.session->IsWaiting());

        // Lets every blocked job end, which makes room again.
        release.set_value();
        FinishWorkAside(game);
        player.Ask(AccountLogin("dancer", "secret-1"));
        // The same login now succeeds, with the earlier refusal still first in the history.
        EXPECT_THAT(player.loginCodes, ElementsAre(kLoginBusy, 0u));
    });
}

TEST_F(SandboxLogin, ARememberedLoginIsNotHeldByTheWaitThatOthersGuessesCalledFor) {
    Server(options).Run([](Game& game) {
        RegisterAccount(game, "singer", DigestOf("secret-2"));
        Player owner(game);
        owner.Ask(AccountLogin("singer", "secret-2"));
        // Read before the logout, since the session that holds the tag ends with it.
        const std::string remembered = owner.session->webSession;
        owner.Ask(GameMsg_C2S_Logout());

        // Three refusals in a row: the account's next attempt waits a second.
        Player first(game), second(game), third(game);
        // Each guess comes from its own connection, so what slows the next attempt is the
        // account's count and not a connection's.
        for (Player* guesser : {&first, &second, &third}) Send(*guesser, AccountLogin("singer", "wrong-one"));
        FinishWorkAside(game);
        Player returning(game), stranger(game), stale(game);
        // The two requests differ only in the remembered tag, and both hold the right password.
        Send(returning, AccountLogin("singer", "secret-2", remembered));
        Send(stranger, AccountLogin("singer", "secret-2"));
        FinishWorkAside(game);
        EXPECT_THAT(returning.loginCodes, ElementsAre(0u)) << "the owner waited behind the guesses";
        // The remembered login got through without ending the wait for the others.
        EXPECT_THAT(stranger.loginCodes, testing::IsEmpty()) << "a stranger with the right password waits";

        // The login that was accepted replaces the one that it presented.
        Send(stale, AccountLogin("singer", "secret-2", remembered));
        FinishWorkAside(game);
        EXPECT_THAT(stale.loginCodes, testing::IsEmpty());
        game.Advance(1);
        FinishWorkAside(game);
        EXPECT_THAT(stranger.loginCodes, ElementsAre(0u));

        // The account remembers the logins of its last four devices: a fifth's puts the oldest of them out.
        std::vector<std::string> tags;
        // Five logins without a tag, each remembered as a new device. With room for four, tags[0]
        // is forgotten and tags[1] to tags[4] remain.
        for (int device = 0; device < 5; ++device) {
            Player player(game);
            player.Ask(AccountLogin("singer", "secret-2"));
            tags.push_back(player.session->webSession);
            player.Ask(GameMsg_C2S_Logout());
        }
        // The logins above were accepted, so three new refusals are needed to make the account
        // wait again.
        Player fourth(game), fifth(game), sixth(game);
        for (Player* guesser : {&fourth, &fifth, &sixth}) Send(*guesser, AccountLogin("singer", "wrong-one"));
        FinishWorkAside(game);
        Player oldest(game), newest(game);
        // Sent first, so the wait it meets cannot come from the other attempt; only its forgotten
        // tag sets it apart.
        Send(oldest, AccountLogin("singer", "secret-2", tags[0]));
        Send(newest, AccountLogin("singer", "secret-2", tags[1]));
        FinishWorkAside(game);
        EXPECT_THAT(newest.loginCodes, ElementsAre(0u)) << "the oldest of the four remembered";
        EXPECT_THAT(oldest.loginCodes, testing::IsEmpty()) << "forgotten, it waits as a stranger does";
    });
}

TEST_F(SandboxLogin, ARoleIsRefusedOnceEveryIdHasBeenHandedOut) {
    Server(options).Run([](Game& game) {
        // Gives an existing role the highest id that 32 bits can hold, 4294967295. One more would
        // wrap round to 0, the value that an account without a role has in the store.
        game.CreateRole("Last").id = std::numeric_limits<uint32_t>::max();
        Player player(game);
        player.Ask(GameMsg_C2S_CreateAccount::Of("dancer", DigestOf("secret-1")));
        player.Ask(AccountLogin("dancer", "secret-1"));
        player.Ask(NewRole("Aurora"));
        // The refusal is the only answer, so no role was pushed before the lack of an id was
        // noticed.
        EXPECT_THAT(player.ids, ElementsAre(GameMsg_S2C_CreateRoleFail::kId));
        // The failed attempt must not leave a role behind under the name.
        EXPECT_FALSE(game.GetStore().FindRoleNamed("Aurora"));
    });
}

}  // namespace
}  // namespace Sandbox
