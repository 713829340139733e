#include "sandbox/login/Accounts.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "net/ConnectionMessages.h"
#include "platform/Crypto.h"

namespace Sandbox {
namespace {

using Platform::ByteView;

constexpr double kHeartBeatSeconds = 30;
constexpr size_t kRandomBytes = 16;
/// Keeps platform users' accounts apart from those that players name.
constexpr std::string_view kPlatformPrefix = "platform:";

/// A derivation that costs a guess some 16 MB and tens of milliseconds.
const Platform::ScryptCost kCost;
constexpr size_t kKeySize = 32;

Platform::ScryptCost CostIn(std::string_view derivation) {
    const std::vector<std::string_view> parts = Common::Split(derivation, '/');
    if (parts.size() != 4 || parts[0] != "scrypt") Engine::Fail("no such key derivation as '{}'", derivation);
    const auto n = Common::TryParse<uint64_t>(parts[1]);
    const auto r = Common::TryParse<uint32_t>(parts[2]);
    const auto p = Common::TryParse<uint32_t>(parts[3]);
    if (!n || !r || !p) Engine::Fail("no such key derivation as '{}'", derivation);
    return {.n = *n, .r = *r, .p = *p};
}

/// What proves a login. The store must not hold the proof itself, which a client could send as it stands, nor anything
/// from which guesses at it are cheap to try.
struct Credential {
    static constexpr const char* kSection = "credential";
    std::string salt;
    std::string hash;
    /// How `hash` was derived from the proof and the salt, as "scrypt/n/r/p". Empty in the records of old, whose hash
    /// is an MD5 of the salt and the proof; such a record is derived afresh at the login that it accepts.
    std::string derivation;
    FIELDS(salt, hash, derivation)

    void Set(ByteView proof) {
        salt = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
        derivation = fmt::format("scrypt/{}/{}/{}", kCost.n, kCost.r, kCost.p);
        hash = HashOf(proof);
    }

    /// Throws when the record cannot be read.
    bool Accepts(ByteView proof) {
        if (hash != HashOf(proof)) return false;
        if (derivation.empty()) Set(proof);
        return true;
    }

    std::string HashOf(ByteView proof) const {
        if (derivation.empty()) return Platform::ToHex(Platform::Md5(Platform::AsBytes(salt + Platform::ToHex(proof))));
        return Platform::ToHex(Platform::Scrypt(proof, Platform::AsBytes(salt), CostIn(derivation), kKeySize));
    }
};

std::string PlatformAccountName(const std::string& platformUserId) {
    return std::string(kPlatformPrefix) + platformUserId;
}

/// A record that cannot be read refuses the login, as a wrong proof does.
Account* Authenticate(Store& store, const std::string& name, ByteView proof) {
    Account* account = store.FindAccount(name);
    if (!account) return nullptr;
    try {
        return account->Section<Credential>().Accepts(proof) ? account : nullptr;
    } catch (const std::exception& error) {
        Engine::Log::Error("Sandbox, the credential of account '{}' cannot be read: {}", name, error.what());
        return nullptr;
    }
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
    session.webSession = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
    session.Send<GameMsg_S2C_LoginResult>(0, session.webSession);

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
