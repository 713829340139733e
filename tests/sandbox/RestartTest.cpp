/// The sandbox as its own program, killed outright and started again.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>

#include "commons/player/RoleMessages.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_mall.h"
#include "features/login/LoginMessages.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/MallMessages.h"
#include "features/mall/MallTypes.h"
#include "net/MsgMap.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/player/Wallet.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/journeys/harness/SandboxProcess.h"
#include "tests/support/Waiting.h"

namespace {

using namespace Modules::Network;
using namespace Common;

/// A socket connected to the loopback address, or -1.
int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Ownership of the connected descriptor passes to the caller, who has to close it; on failure
    // it is closed here, since -1 tells the caller nothing of it.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return socket;
    close(socket);
    return -1;
}

// Takes the port out of the text of the ports file without parsing it as JSON. The key with its
// quotes and colon is 7 characters long, so the number is read right after them: `{"game":7001}`
// gives 7001. A text without the key gives 0, which is no port to connect to.
int GamePortIn(const std::string& ports) {
    const auto at = ports.find("\"game\":");
    return at == std::string::npos ? 0 : std::stoi(ports.substr(at + 7));
}

TEST(SandboxProgram, KilledAndStartedAgainItListensWhereItDidSoThatAClientFindsItThere) {
    Testing::SandboxProcess program;
    program.Start();
    const auto firstConfig = Platform::ReadText(program.PackageConfigFile());
    const auto ports = Platform::ReadText(program.PortsFile());
    ASSERT_TRUE(firstConfig && ports);
    const int gamePort = GamePortIn(*ports);
    ASSERT_NE(gamePort, 0);
    const int connection = ConnectTo(gamePort);
    ASSERT_GE(connection, 0);
    program.Kill();

    // The connection that the killed program held still keeps its port busy, closing.
    program.Start();
    EXPECT_EQ(Platform::ReadText(program.PackageConfigFile()), firstConfig);
    EXPECT_EQ(Platform::ReadText(program.PortsFile()), ports);
    const int again = ConnectTo(gamePort);
    EXPECT_GE(again, 0);
    close(again);
    close(connection);
}

/// A client of the game's protocol that asks one request after another, each once the last is answered, and notes
/// what was answered as done.
class Asker final : Platform::TcpSocket::Listener, MsgMap::Receiver {
public:
    // Accounts, purchases and gifts count only answers whose code is 0, while a role is noted by
    // the name that its answer carries.
    struct Answered {
        size_t accounts = 0;
        std::vector<std::string> roles;
        size_t purchases = 0;
        size_t gifts = 0;
    };

    /// Each request with the id of its answer.
    using Requests = std::vector<std::pair<std::shared_ptr<GameMsgBase>, uint16_t>>;

    // The answers' constructors are registered before the socket exists, because `OnReceived`
    // feeds `m_msgMap` without taking the lock. An id that several requests share is registered
    // again with the same constructor.
    Asker(int port, Requests requests) : m_requests(std::move(requests)) {
        for (const auto& [request, answer] : m_requests) m_msgMap.AddMsgConstructer(answer, Constructer(answer));
        m_socket.emplace("127.0.0.1", port, static_cast<Platform::TcpSocket::Listener&>(*this));
        // The socket's thread may connect before the socket is in place, and then leaves the first request to this.
        const std::scoped_lock lock(m_mutex);
        m_isReady = true;
        // Whichever of this and `OnConnected` comes second sees both flags set and sends the first
        // request, so it goes out exactly once.
        if (m_isConnected) SendNext();
    }

    Answered Answers() {
        const std::scoped_lock lock(m_mutex);
        return m_answered;
    }

    bool IsLost() const { return m_lost; }

private:
    // An id not named here falls through to the gift's answer, so a new kind of request needs its
    // own line, or its answer would be built as the wrong class.
    static MsgConstruct Constructer(uint16_t answer) {
        if (answer == GameMsg_S2C_CreateAccountResult::kId) return &GameMsg_S2C_CreateAccountResult::CreateMsg;
        if (answer == GameMsg_S2C_LoginResult::kId) return &GameMsg_S2C_LoginResult::CreateMsg;
        if (answer == GameMsg_S2C_CreateRoleSuc::kId) return &GameMsg_S2C_CreateRoleSuc::CreateMsg;
        if (answer == GameMsg_S2C_Mall_BuyRes::kId) return &GameMsg_S2C_Mall_BuyRes::CreateMsg;
        return &GameMsg_S2C_Mall_SendRes::CreateMsg;
    }

    void OnConnected() override {
        const std::scoped_lock lock(m_mutex);
        m_isConnected = true;
        if (m_isReady) SendNext();
    }
    void OnConnectFailed(const std::string&) override { m_lost = true; }
    // The bytes may end within a frame; `m_stream` keeps what is left over between calls, and
    // whole messages come back through `OnMessage`.
    void OnReceived(Platform::ByteView bytes) override { m_msgMap.Feed(bytes, m_stream, *this); }
    void OnSent() override {
        const std::scoped_lock lock(m_mutex);
        m_sending = false;
        if (m_asked < m_answers) SendNext();
    }
    void OnLost(const std::string&) override { m_lost = true; }
    void OnUnknownFrame(uint16_t, int) override {}

    void OnMessage(MessagePtr message) override {
        const std::scoped_lock lock(m_mutex);
        // `m_answers` is the index of the request that waits for its answer, so a message with
        // another id is passed over, as is anything after the last answer. With account creation,
        // login and role creation asked in that order, `m_answers` is 1 after the first answer and
        // only a login result moves it on.
        if (m_answers >= m_requests.size() || message->MsgId() != m_requests[m_answers].second) return;
        ++m_answers;
        Note(*message);
        if (!m_sending) SendNext();
    }

    // Runs under the lock that `OnMessage` holds. A login result matches none of the branches: it
    // only lets the sequence go on.
    void Note(const GameMsgBase& message) {
        if (const auto* account = dynamic_cast<const GameMsg_S2C_CreateAccountResult*>(&message)) {
            m_answered.accounts += account->m_nMsgCode == 0;
        } else if (const auto* role = dynamic_cast<const GameMsg_S2C_CreateRoleSuc*>(&message)) {
            std::optional<ReadBuffer> packet = role->GetPacketBuffer(AttributePacket::kName);
            AttributePacket attributes;
            WireReader{*packet}(attributes);
            m_answered.roles.push_back(attributes.role.RoleName);
        } else if (const auto* purchase = dynamic_cast<const GameMsg_S2C_Mall_BuyRes*>(&message)) {
            m_answered.purchases += purchase->m_nMsgCode == 0;
        } else if (const auto* gift = dynamic_cast<const GameMsg_S2C_Mall_SendRes*>(&message)) {
            m_answered.gifts += gift->m_nMsgCode == 0;
        }
    }

    // The caller holds `m_mutex`. Once the last request has gone out, this returns without
    // touching the frame.
    void SendNext() {
        if (m_asked >= m_requests.size()) return;
        m_frame.Clear();
        EXPECT_TRUE(m_requests[m_asked++].first->encodeMessage(m_frame));
        m_sending = true;
        m_socket->Send(m_frame.Data());
    }

    Requests m_requests;
    MsgMap m_msgMap;
    ReadBuffer m_stream{kMaxFrameSize};
    WriteBuffer m_frame{kMaxFrameSize};
    std::mutex m_mutex;
    size_t m_asked = 0;
    size_t m_answers = 0;
    bool m_sending = false;
    bool m_isConnected = false;
    /// The socket is in place.
    bool m_isReady = false;
    Answered m_answered;
    std::atomic<bool> m_lost = false;
    /// Last, so that it falls silent before the rest is destroyed.
    std::optional<Platform::TcpSocket> m_socket;
};

PasswordDigest DigestOf(std::string_view password) {
    return Platform::Md5(Platform::AsBytes(password));
}

GameMsg_C2S_Login LoginOf(const std::string& account, std::string_view password) {
    return GameMsg_C2S_Login::Of(0, GameMsg_C2S_Login::kOwnPlatform, "", "", account, "", "", DigestOf(password));
}

/// One of goods that the mall sells for gems, to anybody and as gifts, at any time and without a limit.
BuyItem GiftableGoods() {
    for (const Item_t_mall& row : Config_t_mall::Instance()->Array()) {
        // A row that fails any one of these is passed over, including one whose item the item
        // table does not know. The first row that passes is taken, so the choice stays the same as
        // long as the tables do.
        if (row.f_Currency != static_cast<uint16_t>(CurrencyType::CurrencyType_Gem) || row.f_Price3 == 0 ||
            row.f_GiveAway != 1 || row.f_NotForSale == 1 || row.f_Limit_number != 0 || !row.f_UpTime.empty() ||
            !row.f_DwonTime.empty() || static_cast<MallShowType>(row.f_Show) == MallShowType::Hide ||
            !Config_t_item::Instance()->GetConfig(row.f_ItemID)) {
            continue;
        }
        return {.m_nItemType = row.f_ItemID,
                .m_nCount = 1,
                .m_nCurrency = static_cast<uint8_t>(row.f_Currency),
                .m_nPriceType = static_cast<uint8_t>(ePriceType::ePriceType_Permanent),
                .m_nCost = Modules::Client::ClientGoodsPrices::DiscountedPrice(row.f_Price3, row.f_Discount)};
    }
    Engine::Fail("the mall sells nothing that fits");
}

size_t GiftsFrom(Sandbox::Role& giver, Sandbox::Role& receiver) {
    return std::ranges::count_if(receiver.Section<Sandbox::Mailbox>().mails, [&](const MailInfo& mail) {
        return mail.m_nType == EMailType::EMailType_PlayerSend_Gift && mail.m_nSenderID == giver.id;
    });
}

// Each round starts the program, lets two clients work at once, kills it and then looks in the
// store for what they were told. The tallies grow over the rounds, so round 5 also checks what
// rounds 0 to 4 were promised.
TEST(SandboxProgram, KilledTwentyTimesDuringSignUpsPurchasesAndGiftsItLosesNothingThatItAnswered) {
    constexpr int kKills = 20;
    constexpr int kSignUps = 12;
    constexpr int kPurchases = 150;
    Testing::SandboxProcess program;
    BuyItem goods;
    uint32_t lunaId = 0;
    program.Arrange([&](Sandbox::Game& game) {
        Sandbox::Role& stella = Testing::ReadyMadeRole(game, "Stella");
        Sandbox::Role& luna = Testing::ReadyMadeRole(game, "Luna");
        lunaId = luna.id;
        Sandbox::Befriend(game, stella, luna);
        // At most 20 rounds of 150 purchases and 150 gifts are paid from this, 6,000 in all, so
        // the gems last as long as one costs no more than 16,666.
        Sandbox::AddCurrency(game, stella, CurrencyType::CurrencyType_Gem, 100'000'000);
        goods = GiftableGoods();
    });

    std::vector<std::string> accounts;
    std::vector<std::string> roles;
    size_t purchases = 0;
    size_t gifts = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        program.Start();
        const auto ports = Platform::ReadText(program.PortsFile());
        ASSERT_TRUE(ports);
        const int port = GamePortIn(*ports);

        Asker::Requests signUps;
        std::vector<std::string> names;
        for (int i = 0; i < kSignUps; ++i) {
            // The round is part of the name, as in `Kept3x7`, because the accounts of earlier
            // rounds are still in the store.
            names.push_back(fmt::format("Kept{}x{}", kill, i));
            signUps.emplace_back(std::make_shared<GameMsg_C2S_CreateAccount>(
                                     GameMsg_C2S_CreateAccount::Of(names.back(), DigestOf("secret"))),
                                 GameMsg_S2C_CreateAccountResult::kId);
            signUps.emplace_back(std::make_shared<GameMsg_C2S_Login>(LoginOf(names.back(), "secret")),
                                 GameMsg_S2C_LoginResult::kId);
            signUps.emplace_back(std::make_shared<GameMsg_C2S_CreateRole>(GameMsg_C2S_CreateRole::Of(
                                     names.back(), SexType::Girl, uint8_t{0},
                                     Engine::OrderedMap<ItemCoustum_2rdType, uint16_t>{}, std::vector<uint8_t>{})),
                                 GameMsg_S2C_CreateRoleSuc::kId);
        }
        Asker::Requests shopping{
            {std::make_shared<GameMsg_C2S_Login>(LoginOf(Testing::AccountOf("Stella"), Testing::kReadyMadePassword)),
             GameMsg_S2C_LoginResult::kId}};
        for (int i = 0; i < kPurchases; ++i) {
            shopping.emplace_back(std::make_shared<GameMsg_C2S_Mall_Buy>(GameMsg_C2S_Mall_Buy::Of(
                                      static_cast<uint8_t>(EBuyType::EBuyType_ShoppingCart), 0u, std::vector{goods})),
                                  GameMsg_S2C_Mall_BuyRes::kId);
            shopping.emplace_back(
                std::make_shared<GameMsg_C2S_Mall_Send>(GameMsg_C2S_Mall_Send::Of(lunaId, std::vector{goods})),
                GameMsg_S2C_Mall_SendRes::kId);
        }
        Asker signingUp(port, signUps);
        Asker shopper(port, shopping);

        // Killed at a different point each time, while both are still asking: after a number of sign-ups that
        // changes from one kill to the next, or sooner if the shopper nears its last gift first, as it can when the
        // sign-ups' key derivations are slow on a busy machine.
        const size_t accountsBeforeTheKill = 1 + kill % (kSignUps - 2);
        constexpr size_t kGiftsBeforeTheKill = kPurchases * 2 / 3;
        ASSERT_TRUE(Testing::Eventually([&] {
            return signingUp.Answers().accounts >= accountsBeforeTheKill ||
                   shopper.Answers().gifts >= kGiftsBeforeTheKill;
        }));
        program.Kill();
        // Answers that were already on their way may still arrive after the kill. The tallies are
        // final only once both connections are lost.
        ASSERT_TRUE(Testing::Eventually([&] { return signingUp.IsLost() && shopper.IsLost(); }));

        const Asker::Answered signedUp = signingUp.Answers();
        const Asker::Answered shopped = shopper.Answers();
        // If a client had finished, the kill would have struck a program idle on that side and
        // proved nothing about work under way.
        EXPECT_LT(signedUp.accounts, names.size()) << "killed after every sign-up";
        EXPECT_LT(shopped.gifts, size_t{kPurchases}) << "killed after every gift";
        // The requests go out one by one, so as long as none is refused, a count of 3 means the
        // first three names.
        accounts.insert(accounts.end(), names.begin(), names.begin() + static_cast<ptrdiff_t>(signedUp.accounts));
        roles.insert(roles.end(), signedUp.roles.begin(), signedUp.roles.end());
        purchases += shopped.purchases;
        gifts += shopped.gifts;

        program.Arrange([&](Sandbox::Game& game) {
            Sandbox::Store& store = game.GetStore();
            for (const std::string& name : accounts) EXPECT_TRUE(store.FindAccount(name)) << name;
            for (const std::string& name : roles) EXPECT_TRUE(store.FindRoleNamed(name)) << name;
            Sandbox::Role& stella = *store.FindRoleNamed("Stella");
            // At least as many, not exactly as many: the program may have stored a purchase or
            // gift and been killed before its answer reached the client.
            EXPECT_GE(Sandbox::CountOf(stella, goods.m_nItemType), purchases);
            EXPECT_GE(GiftsFrom(stella, *store.FindRoleNamed("Luna")), gifts);
        });
        // An `EXPECT` does not end the test, so a first loss would otherwise be reported again in
        // each later round.
        if (HasFailure()) break;
    }
    // Without these, rounds in which nothing was ever answered would pass as rounds that lost
    // nothing.
    EXPECT_GT(purchases, 0u);
    EXPECT_GT(gifts, 0u);
    EXPECT_FALSE(roles.empty());
}

}  // namespace
