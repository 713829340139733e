#include "sandbox/login/Accounts.h"

#include "net/ConnectionMessages.h"
#include "platform/Crypto.h"

namespace Sandbox {
namespace {

using Platform::ByteView;

constexpr double kHeartBeatSeconds = 30;
constexpr size_t kRandomBytes = 16;
/// Keeps platform users' accounts apart from those that players name.
constexpr std::string_view kPlatformPrefix = "platform:";

/// What proves a login. The store must not hold the proof itself, which a client could send as it stands.
struct Credential {
    static constexpr const char* kSection = "credential";
    std::string salt;
    std::string hash;
    FIELDS(salt, hash)

    void Set(ByteView proof) {
        salt = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
        hash = HashOf(proof);
    }

    bool Accepts(ByteView proof) const { return hash == HashOf(proof); }

    std::string HashOf(ByteView proof) const {
        return Platform::ToHex(Platform::Md5(Platform::AsBytes(salt + Platform::ToHex(proof))));
    }
};

std::string PlatformAccountName(const std::string& platformUserId) {
    return std::string(kPlatformPrefix) + platformUserId;
}

Account* Authenticate(Store& store, const std::string& name, ByteView proof) {
    Account* account = store.FindAccount(name);
    return account && account->Section<Credential>().Accepts(proof) ? account : nullptr;
}

void KeepBeating(Session& session) {
    session.GetGame().After(kHeartBeatSeconds, Engine::Bind(&session, [&session] {
                                session.Send<GameMsg_HeartBeatRequest>(session.GetGame().NowSeconds());
                                KeepBeating(session);
                            }));
}

void OnCreateAccount(Session& session, const GameMsg_C2S_CreateAccount& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_CreateAccountResult>(code); };
    const std::string& name = request.m_strAccount;
    if (name.empty() || name.starts_with(kPlatformPrefix)) return answer(kBadAccountName);
    if (session.GetGame().GetStore().FindAccount(name)) return answer(kAccountTaken);
    RegisterAccount(session.GetGame(), name, request.m_arPwd);
    answer(0);
}

void OnLogin(Session& session, const GameMsg_C2S_Login& request) {
    Store& store = session.GetGame().GetStore();
    const bool byToken = !request.m_nPUID.empty();
    Account* account =
        byToken ? Authenticate(store, PlatformAccountName(request.m_nPUID), Platform::AsBytes(request.m_strToken))
                : Authenticate(store, request.m_strAccountName, request.m_arPwd);
    if (!account) return session.Send<GameMsg_S2C_LoginResult>(byToken ? kTokenRefused : kWrongPassword, "");

    session.Leave();
    if (!session.account) KeepBeating(session);
    session.account = account;
    session.Send<GameMsg_S2C_LoginResult>(0, "");

    Role* role = store.FindRole(account->roleId);
    if (!role) return session.Send<GameMsg_S2C_RequireCreateRole>();
    session.Enter(*role);
}

const Feature kAccounts("accounts", [](Handlers& on) {
    on.OpenRequest(OnCreateAccount);
    on.OpenRequest(OnLogin);
    on.OpenRequest<GameMsg_HeartBeatResponse>([](Session&, const auto&) {});
    on.OpenRequest<GameMsg_C2S_Logout>([](Session& session, const auto&) { session.Close(); });
});

}  // namespace

Account& RegisterAccount(Game& game, const std::string& name, const PasswordDigest& password) {
    Account& account = game.GetStore().AddAccount(name);
    account.Section<Credential>().Set(password);
    return account;
}

std::string IssueLoginToken(Game& game, const std::string& platformUserId) {
    const std::string name = PlatformAccountName(platformUserId);
    Account* account = game.GetStore().FindAccount(name);
    if (!account) account = &game.GetStore().AddAccount(name);
    const std::string token = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
    account->Section<Credential>().Set(Platform::AsBytes(token));
    return token;
}

}  // namespace Sandbox
