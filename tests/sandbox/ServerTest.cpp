/*
 * Runs the sandbox's server inside the test process and checks what its store keeps across
 * restarts, and how its game and web ports treat clients. The feature `kTest` adds small handlers
 * of its own, which write to `Diary` and other state of the game for the tests to read. Store
 * tests give a block to `Server::Run`, then open the same `options.storeFile` again with another
 * server or a bare `Store`. Network tests hold the server and let `ServeUntil` keep it going until
 * a condition is met. A client's messages are queued by `SendMessage` and go out on `TrySendMsg`.
 */
#include "sandbox/server/Server.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "data/tables/Config_t_vip.h"
#include "net/ConnectionMessages.h"
#include "net/MessageCodec.h"
#include "net/MessageQueue.h"
#include "net/MessageTypes.h"
#include "net/MsgMap.h"
#include "net/TCPConnect.h"
#include "platform/Http.h"
#include "sandbox/room/Company.h"
#include "sandbox/server/Handlers.h"
#include "tests/sandbox/StoreTest.h"
#include "tests/support/Folders.h"
#include "tests/support/Waiting.h"

namespace Sandbox {
namespace {

// A section is stored under `kSection` with the fields that `FIELDS` lists. One that was never
// written starts with these defaults, so a `note` of "new" tells an untouched section from a
// stored one.
struct Savings {
    static constexpr const char* kSection = "savings";
    std::map<uint32_t, std::vector<int>> coins;
    std::string note = "new";
    FIELDS(coins, note)
};

struct Hello : Message<Hello, GameMsgType{0x2710}, Listing::Unlisted> {
    std::string name;
    FIELDS(name)
};

// Its id 0x2711 is 10001 in decimal, the number that the log names when no handler is found. No
// handler for it may be added to `kTest`.
struct Unheard : Message<Unheard, GameMsgType{0x2711}, Listing::Unlisted> {};

struct Rename : Message<Rename, GameMsgType{0x2712}, Listing::Unlisted> {
    std::string name;
    FIELDS(name)
};

WebReply EchoForm(Game&, const WebRequest& request) {
    return {request.clientAddress + request.fields.at("text") + request.fields.at("file")};
}

WebReply SignUp(Game& game, const WebRequest& request) {
    game.GetStore().AddAccount(request.Field("name"));
    return {"done"};
}

struct Diary : std::vector<std::string> {};
/// What a leave hook read from the server's tables.
struct VipLevelsAtLeave {
    size_t count = 0;
};

void OnHello(Session& session, const Hello& hello) {
    session.GetGame().State<Diary>().push_back(session.GetRole().name + " greets " + hello.name);
}

const Feature kTest("test", [](Handlers& on) {
    on.Web("/test/echo", EchoForm);
    on.Web("/test/sign-up", SignUp);
    on.Request(OnHello);
    // Writes through the session's pointer and tells the store nothing, so the store has to notice
    // the change by itself. A session without an account is left as it is.
    on.Request<Rename>([](Session& session, const Rename& rename) {
        if (session.account) session.account->name = rename.name;
    });
    // Registered first but with `Turn::Last`, so it runs after the hook below: the diary reads
    // "entering", then "entered".
    on.Enter([](Session& session) { session.GetGame().State<Diary>().push_back("entered"); }, Turn::Last);
    on.Enter([](Session& session) { session.GetGame().State<Diary>().push_back("entering"); });
    on.Leave([](Session& session) { session.GetGame().State<Diary>().push_back(session.GetRole().name + " left"); });
    // Needs the server's tables to be in force when a session ends, not only while a request is
    // handled.
    on.Leave([](Session& session) {
        session.GetGame().State<VipLevelsAtLeave>().count = Common::Config_t_vip::Instance()->Array().size();
    });
});

class SandboxServer : public StoreTest {
protected:
    /// A client that hears greetings.
    struct Greeted {
        Greeted() { msgMap.AddMsgConstructer(Hello::kId, &Hello::CreateMsg); }

        // Declared before the client, which is given references to both and so has to be destroyed
        // first.
        MsgMap msgMap;
        MessageQueue received;
        TCPConnect client{msgMap, received};
    };

    bool Connect(Server& server, TCPConnect& client) {
        client.Connect("127.0.0.1", server.Sockets().Port());
        return ServeUntil(server, [&] { return client.IsConnected(); });
    }
};

// The second run never asks for `Savings`, and still has to write Mira's back unchanged. The third
// finds them, and gives Another, whose section was never written, the defaults.
TEST_F(SandboxServer, SectionsOutliveTheServerEvenThroughRunsThatIgnoreThem) {
    uint32_t roleId = 0;
    Server(options).Run([&](Game& game) {
        Role& role = game.CreateRole("Mira");
        role.Section<Savings>().coins[7] = {1, -2};
        game.GetStore().AddAccount("mira").roleId = roleId = role.id;
    });
    Server(options).Run([](Game& game) { game.CreateRole("Another"); });
    Server(options).Run([&](Game& game) {
        Store& store = game.GetStore();
        EXPECT_EQ(store.FindAccount("mira")->roleId, roleId);
        EXPECT_THAT(store.FindRole(roleId)->Section<Savings>().coins[7], testing::ElementsAre(1, -2));
        EXPECT_NE(store.FindRoleNamed("Another")->id, roleId);
        EXPECT_EQ(store.FindRoleNamed("Another")->Section<Savings>().note, "new");
    });
}

TEST_F(SandboxServer, WritesTheStoreWhenAndOnlyWhenSomethingChanged) {
    // Each writing makes a new file.
    const auto fileNumber = [&] {
        // Compares the file's inode number, since time stamps may be too coarse to tell two
        // writings apart.
        struct stat status{};
        stat(options.storeFile.c_str(), &status);
        return status.st_ino;
    };
    Server(options).Run([&](Game& game) {
        game.State<Company>().isExpected = false;
        Session& session = game.OpenSession();
        session.account = &game.GetStore().AddAccount("mira");
        session.Enter(game.CreateRole("Mira"));
        game.Advance(2);
        const auto first = fileNumber();
        // Five times the span in which the first change was written, so a needless writing would
        // have had time to happen.
        game.Advance(10);
        EXPECT_EQ(fileNumber(), first) << "nothing changed";

        // Through the session's own pointer, while the session stays, and in the world's section.
        session.Request(Rename::Of("aurora"));
        game.GetStore().Section<Savings>().note = "world";
        game.Advance(2);
        EXPECT_THAT(Platform::ReadText(options.storeFile).value_or(""), testing::HasSubstr(R"("aurora")"));
    });
    Server(options).Run([](Game& game) {
        EXPECT_TRUE(game.GetStore().FindAccount("aurora"));
        EXPECT_EQ(game.GetStore().Section<Savings>().note, "world");
    });
}

TEST_F(SandboxServer, ADamagedStoreIsLeftAlone) {
    const auto store = [](std::string_view accounts, std::string_view roles) {
        return fmt::format(R"({{"accounts": [{}], "roles": [{}], "world": {{}}}})", accounts, roles);
    };
    const std::string role = R"({"id": 10001, "name": "Mira", "simulated": false, "sections": {}})";
    // In turn: text that breaks off, a credential section that cannot be read, sections that are
    // no object, the same role twice, and accounts as an object where a list belongs.
    for (const std::string& damaged : {
             std::string("{\"accounts\": ["),
             store(R"({"name": "mira", "roleId": 0, "sections": {"credential": {"salt": 7, "hash": "00"}}})", ""),
             store("", R"({"id": 10001, "name": "Mira", "simulated": false, "sections": "x"})"),
             store("", role + ", " + role),
             std::string(R"({"accounts": {"mira": {"name": "mira", "roleId": 0, "sections": {}}}, "roles": [],
                             "world": {}})"),
         }) {
        Platform::WriteAtomically(options.storeFile, damaged);
        // Refusing to start is what protects the data: a server that began with an empty store
        // would later write it over the file.
        EXPECT_THROW(Server{options}, Engine::Error) << damaged;
        EXPECT_EQ(Platform::ReadText(options.storeFile), damaged);
    }
}

TEST_F(SandboxServer, WhatWasCommittedIsReadBackBeforeTheStoreIsWrittenAndOnceItIs) {
    const Platform::Path journal = Store::JournalFile(options.storeFile);
    // As a server that starts again on the store would find it.
    const auto expectKept = [&](const std::string& account, const std::string& note) {
        // A second `Store` on the same file, opened while the server still has its own in use,
        // sees just what is on disk.
        Store kept(options.storeFile);
        EXPECT_TRUE(kept.FindAccount(account)) << account;
        ASSERT_TRUE(kept.FindRoleNamed("Mira"));
        EXPECT_THAT(kept.FindRoleNamed("Mira")->Section<Savings>().coins[7], testing::ElementsAre(1, 2));
        EXPECT_EQ(kept.Section<Savings>().note, note);
        // A journal applied to a file that already holds its changes must not add the role a
        // second time.
        EXPECT_EQ(std::ranges::count(kept.Roles(), "Mira", &Role::name), 1);
    };
    Server(options).Run([&](Game& game) {
        game.State<Company>().isExpected = false;
        Session& session = game.OpenSession();
        session.account = &game.GetStore().AddAccount("mira");
        session.Enter(game.CreateRole("Mira"));
        session.GetRole().Section<Savings>().coins[7] = {1};
        game.MakeDurable();
        // `MakeDurable` has written the journal alone; the store's file does not exist yet, so
        // what is kept rests on the journal.
        ASSERT_FALSE(std::filesystem::exists(options.storeFile));

        // A record of the journal is changed again, and one of the file.
        session.GetRole().Section<Savings>().coins[7].push_back(2);
        session.Request(Rename::Of("aurora"));
        game.GetStore().Section<Savings>().note = "world";
        game.MakeDurable();
        expectKept("aurora", "world");
        game.Advance(2);
        EXPECT_TRUE(std::filesystem::exists(options.storeFile));
        EXPECT_EQ(Platform::FileSize(journal), 0) << "the file holds what the journal held";
        expectKept("aurora", "world");

        // Killed after the file was written, before the journal was emptied.
        game.GetStore().Section<Savings>().note = "later";
        game.MakeDurable();
        const auto unsaved = Platform::ReadText(journal);
        game.Advance(2);
        Platform::WriteAtomically(journal, *unsaved);
        expectKept("aurora", "later");
    });
    expectKept("aurora", "later");
}

TEST_F(SandboxServer, AJournalCutShortLosesItsLastChangeAndADamagedOneIsLeftAlone) {
    const Platform::Path journal = Store::JournalFile(options.storeFile);
    const std::string mira = R"({"name": "mira", "roleId": 0, "sections": {}})";
    const std::string role = R"({"id": 10001, "name": "Mira", "simulated": false, "sections": {}})";
    // A change gives each record with its position in the store's list: position 0 with an empty
    // store adds the first account and the first role.
    const std::string added = fmt::format(R"({{"accounts": [[0, {}]], "roles": [[0, {}]]}})", mira, role);
    // Only the first line ends in a line break. The second is what a write cut off halfway leaves,
    // so it is dropped with a warning and the first still counts.
    Platform::WriteAtomically(journal, added + "\n" + R"({"accounts": [[1, {"name": "no)");
    Server(options).Run([](Game& game) {
        EXPECT_TRUE(game.GetStore().FindAccount("mira"));
        EXPECT_TRUE(game.GetStore().FindRoleNamed("Mira"));
    });
    EXPECT_TRUE(log.TakeWarning("was cut short"));
    EXPECT_EQ(Platform::FileSize(journal), 0);
    const auto stored = Platform::ReadText(options.storeFile);

    // Each text ends in a line break, so none passes for one cut short. The store now holds one
    // account and one role at position 0: position 2 leaves a gap, and a role at position 1
    // repeats the id 10001. The others are no JSON, no object, or hold values of the wrong shape.
    for (const std::string& damaged : {
             "not a change\n" + added + "\n",
             std::string("[1]\n"),
             fmt::format(R"({{"accounts": [[2, {}]]}})", mira) + "\n",
             std::string(
                 R"({"accounts": [[0, {"name": "mira", "roleId": 0, "sections": {"credential": {"salt": 7}}}]]})") +
                 "\n",
             fmt::format(R"({{"roles": [[1, {}]]}})", role) + "\n",
             std::string(R"({"world": {"savings": {"note": 7}}})") + "\n",
         }) {
        Platform::WriteAtomically(journal, damaged);
        EXPECT_THROW(Server{options}, Engine::Error) << damaged;
        EXPECT_EQ(Platform::ReadText(journal), damaged);
        EXPECT_EQ(Platform::ReadText(options.storeFile), stored);
    }
}

TEST_F(SandboxServer, AJournalThatMissesAChangeFromTheMiddleIsLeftAloneWithTheFile) {
    const Platform::Path journal = Store::JournalFile(options.storeFile);
    std::string stored;
    std::vector<std::string> lines;
    Server(options).Run([&](Game& game) {
        game.State<Company>().isExpected = false;
        Session& session = game.OpenSession();
        session.account = &game.GetStore().AddAccount("mira");
        session.Enter(game.CreateRole("Mira"));
        game.Advance(2);
        stored = Platform::ReadText(options.storeFile).value_or("");
        // Three commits make three lines: coins {1}, then {1, 2}, then the world's note.
        for (const int coins : {1, 2}) {
            session.GetRole().Section<Savings>().coins[7].push_back(coins);
            game.MakeDurable();
        }
        game.GetStore().Section<Savings>().note = "world";
        game.MakeDurable();
        const std::string text = Platform::ReadText(journal).value_or("");
        // Each piece keeps its line break, so joining all three gives back the journal as it was.
        for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start + 1));
    });
    ASSERT_EQ(lines.size(), 3u);
    // As the server would have left them, killed before it wrote the file again, and with the role's last change taken
    // out: read as it stands, the role would have lost her last coin without a word.
    Platform::WriteAtomically(options.storeFile, stored);
    // Both lines are whole and readable on their own; only the missing one between them can give
    // the journal away.
    Platform::WriteAtomically(journal, lines[0] + lines[2]);
    EXPECT_THROW(Server{options}, Engine::Error);
    EXPECT_EQ(Platform::ReadText(journal), lines[0] + lines[2]);
    EXPECT_EQ(Platform::ReadText(options.storeFile), stored);

    // The same lines in full are accepted, so it was the gap that the server refused, and nothing
    // else about the hand-made files.
    Platform::WriteAtomically(journal, lines[0] + lines[1] + lines[2]);
    Server(options).Run([](Game& game) {
        EXPECT_THAT(game.GetStore().FindRoleNamed("Mira")->Section<Savings>().coins[7], testing::ElementsAre(1, 2));
        EXPECT_EQ(game.GetStore().Section<Savings>().note, "world");
    });
}

TEST_F(SandboxServer, AnswersGoOutOnceWhatTheyTellOfIsDurable) {
    Server server(options);
    std::optional<uint64_t> sentWithTheAnswer;
    // Adds an account and answers in the same step, then notes how many bytes have left so far.
    // The count must still be 0, for the answer has to wait until the account is durable.
    server.GetGame().Intercept<Rename>([&](Session& session, const Rename& rename) {
        session.GetGame().GetStore().AddAccount(rename.name);
        session.Send(Hello::Of(rename.name));
        sentWithTheAnswer = server.Sockets().TotalTraffic().sent;
    });
    Greeted greeted;
    auto& [msgMap, received, client] = greeted;
    ASSERT_TRUE(Connect(server, client));
    // Made for each answer as it comes, as a server that starts again on the store would.
    std::vector<std::string> kept;
    // Opens the store afresh the moment an answer arrives. If the account were not on disk by
    // then, the name would never join `kept` and the wait would fail.
    const auto keptOnAnswer = [&](const std::string& name) {
        return ServeUntil(server, [&] {
            client.TrySendMsg();
            while (auto message = received.Pop()) {
                if (const auto* hello = dynamic_cast<const Hello*>(message->get())) {
                    if (Store(options.storeFile).FindAccount(hello->name)) kept.push_back(hello->name);
                }
            }
            return std::ranges::find(kept, name) != kept.end();
        });
    };
    client.SendMessage(std::make_unique<Rename>(Rename::Of("by the game port")));
    EXPECT_TRUE(keptOnAnswer("by the game port"));
    // An unset value also differs from 0, so this fails as well if the handler never ran.
    EXPECT_EQ(sentWithTheAnswer, 0u) << "sent before the step was durable";

    std::string page;
    Engine::Object owner;
    Platform::SendHttp({fmt::format("http://127.0.0.1:{}/test/sign-up", server.Web().Port()), {{"name", "by a page"}}},
                       Engine::Bind(&owner,
                                    [&](const Platform::HttpResponse&) {
                                        page = Store(options.storeFile).FindAccount("by a page") ? "kept" : "lost";
                                    }),
                       Engine::Bind(&owner, [&](const Platform::HttpResponse& response) { page = response.error; }));
    // An error's text ends the wait too, and then shows up in the comparison with "kept".
    EXPECT_TRUE(ServeUntil(server, [&] { return !page.empty(); }));
    EXPECT_EQ(page, "kept");
}

TEST_F(SandboxServer, HandsOutNoRoleIdPastTheLargest) {
    Platform::WriteAtomically(
        options.storeFile,
        R"({"accounts": [], "roles": [{"id": 4294967295, "name": "Last", "simulated": false, "sections": {}}],
            "world": {}})");
    Server(options).Run([](Game& game) {
        // 4294967295 is the largest 32-bit id, so the next would wrap round to 0. Creating a role
        // has to fail instead, and no role may appear under 0.
        EXPECT_FALSE(game.GetStore().CanAddRole());
        EXPECT_THROW(game.CreateRole("Next"), Engine::Error);
        EXPECT_FALSE(game.GetStore().FindRole(0));
    });
}

TEST_F(SandboxServer, ARoleIsPlayedByOneSessionWhoseTimersEndWithIt) {
    Server(options).Run([&](Game& game) {
        game.State<Company>().isExpected = false;
        Role& role = game.CreateRole("Mira");
        const Engine::Handle<Session> first = game.OpenSession();
        // Has no role yet, so `OnHello` must not run: it would ask the session for one.
        first->Request(Hello::Of("too early"));
        EXPECT_TRUE(log.TakeError("has not entered the game"));

        first->Enter(role);
        // The first two units of time let the timer at 1 fire. Then the second session takes the
        // role over and ends the first, so the timer at 3, though its time passes, greets nobody.
        for (const int delay : {1, 3}) {
            game.After(delay, Engine::Bind(first.Get(), [=] { first->Request(Hello::Of(std::to_string(delay))); }));
        }
        game.Advance(2);
        game.OpenSession().Enter(role);
        game.Advance(2);
        EXPECT_FALSE(first);
        EXPECT_THAT(game.State<Diary>(),
                    testing::ElementsAre("entering", "entered", "Mira greets 1", "Mira left", "entering", "entered"));
    });
}

TEST_F(SandboxServer, ServesSeveralClientsAndLogsWhatItCannotHandle) {
    Server server(options);
    std::vector<std::string> greeted;
    server.GetGame().Intercept<Hello>([&](Session& session, const Hello& hello) {
        greeted.push_back(hello.name);
        if (hello.name == "leaving") session.Close();
    });

    const MsgMap msgMap;
    MessageQueue received;
    TCPConnect staying(msgMap, received);
    TCPConnect leaving(msgMap, received);
    for (TCPConnect* client : {&staying, &leaving}) client->Connect("127.0.0.1", server.Sockets().Port());
    ASSERT_TRUE(ServeUntil(server, [&] { return staying.IsConnected() && leaving.IsConnected(); }));

    leaving.SendMessage(std::make_unique<Hello>(Hello::Of("leaving")));
    leaving.TrySendMsg();
    ASSERT_TRUE(ServeUntil(server, [&] { return !leaving.IsConnected(); }));
    staying.SendMessage(Unheard::CreateMsg());
    // Sent after the unknown request on the same connection, so its arrival shows that the server
    // read past that one and kept the client.
    staying.SendMessage(std::make_unique<Hello>(Hello::Of("staying")));
    staying.TrySendMsg();
    EXPECT_TRUE(ServeUntil(server, [&] { return greeted.size() == 2; }));
    EXPECT_TRUE(log.TakeError("no handler for request 10001"));
}

/// The classes of the requests that the client's blocks can send, by name.
std::set<std::string> RequestsTheClientSends() {
    // Matches `Request<struct Name` and takes the name, so a block that wrote its request in
    // another form would be missed.
    static const std::regex request(R"(Request<\s*struct\s+(\w+))");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Testing::SourceFolder() / "src/net/blocks")) {
        std::ifstream file(entry.path());
        const std::string text = (std::ostringstream() << file.rdbuf()).str();
        for (std::sregex_iterator match(text.begin(), text.end(), request), end; match != end; ++match)
            names.insert((*match)[1]);
    }
    return names;
}

// A request without a handler is only logged by the server, and only a journey that sends it would notice.
TEST(SandboxHandlers, AnswerEveryRequestThatTheClientSends) {
    MsgMap answered;
    // Each feature's handlers put the classes they take into this map; a request that it cannot
    // make has no handler.
    Handlers::OfAllFeatures().RegMsgConstruct(answered);
    std::map<std::string, uint16_t> idOf;
    for (const auto& [id, type] : MessageTypes::All()) idOf.emplace(type.name, id);

    const std::set<std::string> requests = RequestsTheClientSends();
    // Guards against a pattern or folder that finds nothing, with which the check below would pass
    // on an empty set.
    EXPECT_GT(requests.size(), 200u);
    std::vector<std::string> unanswered;
    for (const std::string& name : requests) {
        const auto found = idOf.find(name);
        // A name unknown to `MessageTypes` counts as unanswered too, as no id can be looked up for
        // it.
        if (found == idOf.end() || !answered.MakeMessage(found->second)) unanswered.push_back(name);
    }
    EXPECT_THAT(unanswered, testing::IsEmpty()) << "Each needs a handler in the sandbox's feature of its block.";
}

TEST_F(SandboxServer, HeldRepliesGoOutInOrderOnReleaseAndAreLostWithTheConnection) {
    Server server(options);
    server.GetGame().Intercept<Hello>([](Session& session, const Hello& hello) { session.Send(hello); });
    Greeted greeted;
    auto& [msgMap, received, client] = greeted;
    ASSERT_TRUE(Connect(server, client));
    // Each waits until the server has read it, so that nothing is left in the client's queue.
    const auto greet = [&](const std::string& name) {
        client.SendMessage(std::make_unique<Hello>(Hello::Of(name)));
        // Comparing the server's received bytes with the client's sent ones only works with this
        // one client on the server.
        return ServeUntil(server, [&] {
            client.TrySendMsg();
            return !client.IsSending() && server.Sockets().TotalTraffic().received == client.GetTraffic().sent;
        });
    };
    std::vector<std::string> names;
    const auto listen = [&] {
        while (auto message = received.Pop()) {
            if (const auto* hello = dynamic_cast<const Hello*>(message->get())) names.push_back(hello->name);
        }
    };
    const auto hears = [&](size_t count) {
        return ServeUntil(server, [&] {
            listen();
            return names.size() >= count;
        });
    };

    server.Sockets().HoldReplies();
    ASSERT_TRUE(greet("first"));
    ASSERT_TRUE(greet("second"));
    // Gives a reply that slipped past the hold twenty chances to get out before its absence is
    // checked.
    for (int poll = 0; poll < 20; ++poll) server.Poll(std::chrono::milliseconds(1));
    listen();
    EXPECT_THAT(names, testing::IsEmpty());
    EXPECT_EQ(server.Sockets().TotalTraffic().sent, 0u) << "held bytes count as sent";
    server.Sockets().ReleaseReplies();
    ASSERT_TRUE(hears(2));
    EXPECT_THAT(names, testing::ElementsAre("first", "second"));

    server.Sockets().HoldReplies();
    ASSERT_TRUE(greet("lost"));
    // The reply is still held when its connection goes, so the release afterwards has nobody to
    // send it to and the count stays at 2.
    server.DropConnections();
    server.Sockets().ReleaseReplies();
    EXPECT_TRUE(ServeUntil(server, [&] { return !client.IsConnected(); }));
    listen();
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(SandboxServer, HangsUpWithItsOwnTablesWhenNoClientHasAny) {
    Server server(options);
    server.GetGame().State<Company>().isExpected = false;
    // Enters the game without a login, so that the later hang-up has a role to take leave of and
    // runs the leave hooks.
    server.GetGame().Intercept<Hello>([](Session& session, const Hello&) {
        session.account = &session.GetGame().GetStore().AddAccount("mira");
        session.Enter(session.GetGame().CreateRole("Mira"));
    });
    const MsgMap msgMap;
    MessageQueue received;
    TCPConnect client(msgMap, received);
    client.Connect("127.0.0.1", server.Sockets().Port());
    ASSERT_TRUE(ServeUntil(server, [&] { return client.IsConnected(); }));
    client.SendMessage(std::make_unique<Hello>(Hello::Of("mira")));
    ASSERT_TRUE(ServeUntil(server, [&] {
        client.TrySendMsg();
        return !server.GetGame().State<Diary>().empty();
    }));

    // As a test does between two runs of its client: no client tables exist in the process.
    server.DropConnections();
    EXPECT_TRUE(ServeUntil(server, [&] { return !client.IsConnected(); }));
    // More than 0 means that the hook at leaving found the table filled. `Run` hands back what its
    // block returns.
    EXPECT_GT(server.Run([](Game& game) { return game.State<VipLevelsAtLeave>().count; }), 0u);
}

TEST_F(SandboxServer, AnswersPagesAndServesNothingOutsideItsFolder) {
    Server server(options);
    const auto ask = [&](const std::string& path, std::vector<Platform::FormField> form = {}) {
        // An empty answer is the sign for still waiting, so an error's text is put there as well
        // to end the wait.
        std::string answer;
        Engine::Object owner;
        Platform::SendHttp(
            {fmt::format("http://127.0.0.1:{}{}", server.Web().Port(), path), std::move(form)},
            Engine::Bind(&owner, [&](const Platform::HttpResponse& response) { answer = response.Text(); }),
            Engine::Bind(&owner, [&](const Platform::HttpResponse& response) { answer = response.error; }));
        EXPECT_TRUE(ServeUntil(server, [&] { return !answer.empty(); }));
        return answer;
    };
    EXPECT_EQ(ask("/test/echo", {{"text", "-a-"}, {"file", Platform::ToBytes("b")}}), "127.0.0.1-a-b");
    // `%2E%2E%2F` decodes to `../`, so the path points at a file one folder above the one served.
    EXPECT_EQ(ask("/%2E%2E%2Fpatch-signing.key"), "HTTP 404");
    EXPECT_THAT(ask("/packages/develop.json"), testing::HasSubstr(fmt::format("\"{}\"", server.Sockets().Port())));
}

TEST_F(SandboxServer, TakesItsPortsAgainAfterARestartAndOthersOnlyWhileTheyAreTaken) {
    const auto portsOf = [](Server& server) { return std::pair(server.Sockets().Port(), server.Web().Port()); };
    std::pair<int, int> first;
    {
        // The block ends this server before the next one is made, so its ports are given up but
        // may still be closing.
        Server server(options);
        first = portsOf(server);
        // Connections that the server closes leave its ports busy for a while; that must not keep it from them.
        const MsgMap msgMap;
        MessageQueue received;
        TCPConnect client(msgMap, received);
        client.Connect("127.0.0.1", server.Sockets().Port());
        ASSERT_TRUE(ServeUntil(server, [&] { return client.IsConnected(); }));
        std::string answer;
        Engine::Object owner;
        Platform::SendHttp(
            {fmt::format("http://127.0.0.1:{}/packages/develop.json", server.Web().Port())},
            Engine::Bind(&owner, [&](const Platform::HttpResponse& response) { answer = response.Text(); }),
            Engine::Bind(&owner, [&](const Platform::HttpResponse& response) { answer = response.error; }));
        ASSERT_TRUE(ServeUntil(server, [&] { return !answer.empty(); }));
        server.DropConnections();
        ASSERT_TRUE(ServeUntil(server, [&] { return !client.IsConnected(); }));
    }
    Server again(options);
    EXPECT_EQ(portsOf(again), first);
    Server beside(options);
    EXPECT_NE(portsOf(beside).first, first.first);
    EXPECT_NE(portsOf(beside).second, first.second);
    EXPECT_NE(portsOf(beside).first, 0);
    EXPECT_NE(portsOf(beside).second, 0);
}

}  // namespace
}  // namespace Sandbox
