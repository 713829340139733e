#include "sandbox/login/Accounts.h"

#include <cmath>
#include <optional>

#include "commons/player/RoleMessages.h"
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
    bool Accepts(ByteView proof) const { return hash == HashOf(proof); }
    bool operator==(const Credential&) const = default;

    std::string HashOf(ByteView proof) const {
        if (derivation.empty()) return Platform::ToHex(Platform::Md5(Platform::AsBytes(salt + Platform::ToHex(proof))));
        return Platform::ToHex(Platform::Scrypt(proof, Platform::AsBytes(salt), CostIn(derivation), kKeySize));
    }
};

std::string PlatformAccountName(const std::string& platformUserId) {
    return std::string(kPlatformPrefix) + platformUserId;
}

/// The credential of the account of that name; none when there is no such account, or when its record cannot be read,
/// which refuses the login as a wrong proof does.
std::optional<Credential> CredentialOf(Store& store, const std::string& name) {
    Account* account = store.FindAccount(name);
    if (!account) return std::nullopt;
    try {
        return account->Section<Credential>();
    } catch (const std::exception& error) {
        Engine::Log::Error("Sandbox, the credential of account '{}' cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

/// What the work aside found of a login's proof: whether the credential accepts it, and the credential derived afresh
/// when it was one of old.
struct ProofCheck {
    bool accepted = false;
    std::optional<Credential> renewed;
};

/// A key derivation takes tens of milliseconds, which is why it is done aside.
ProofCheck Check(const std::string& name, const std::optional<Credential>& credential, const Platform::Bytes& proof) {
    ProofCheck check;
    try {
        check.accepted = credential && credential->Accepts(proof);
    } catch (const std::exception& error) {
        Engine::Log::Error("Sandbox, the credential of account '{}' cannot be read: {}", name, error.what());
    }
    if (check.accepted && credential->derivation.empty()) {
        check.renewed.emplace();
        check.renewed->Set(proof);
    }
    return check;
}

// ---- Slowing down guesses

/// An account's first refusals in a row cost nothing more; from then on each attempt waits one second after the last
/// refusal, doubled with each refusal up to half a minute, from whichever connection it comes. A client that presents
/// one of the account's remembered logins has a streak of its own, so that its owner does not wait behind a guesser.
constexpr uint32_t kFreeRefusals = 3;
constexpr double kFirstAccountWait = 1, kLongestAccountWait = 30;
/// A streak of refusals that has rested this long is forgotten.
constexpr double kStreakRest = 15 * 60;
/// A refusal is answered half a second late on a connection's first, doubled with each in a row up to eight seconds;
/// the connection's next requests wait behind it.
constexpr double kFirstRefusalDelay = 0.5, kLongestRefusalDelay = 8;

struct RefusalStreak {
    uint32_t count = 0;
    double last = 0;
    /// When the latest attempt that waits was let through: those that wait at once go one by one, a second apart.
    double taken = 0;
};

/// The refusals in a row of each account that exists, and of each of its remembered logins, so that what is kept is
/// bounded by the store.
struct RefusedLogins {
    std::map<std::string, RefusalStreak> byAccount;
};

/// The logins that an account remembers: the digests of the tags that its latest accepted password logins were given
/// (the proof of the web session), one of which its client presents at its next login. The newest last.
struct RememberedLogins {
    static constexpr const char* kSection = "rememberedLogins";
    std::vector<std::string> digests;
    FIELDS(digests)
};

/// A player's devices, each with its own.
constexpr size_t kMostRemembered = 4;

std::string DigestOfTag(std::string_view tag) {
    return Platform::ToHex(Platform::Md5(Platform::AsBytes(tag)));
}

/// Whose refusals in a row an attempt at the account adds to and waits for: the account's, or those of the remembered
/// login that it presents. A tag that the account does not remember counts as none.
std::string StreakOf(Store& store, const std::string& name, const std::string& presented) {
    Account* account = store.FindAccount(name);
    if (presented.empty() || !account) return name;
    const std::string digest = DigestOfTag(presented);
    const std::vector<std::string>& remembered = account->Section<RememberedLogins>().digests;
    return std::ranges::find(remembered, digest) != remembered.end() ? name + '\n' + digest : name;
}

/// The login that was accepted takes the place of the one that it presented.
void Remember(Account& account, const std::string& presented, const std::string& tag) {
    std::vector<std::string>& remembered = account.Section<RememberedLogins>().digests;
    if (!presented.empty()) std::erase(remembered, DigestOfTag(presented));
    remembered.push_back(DigestOfTag(tag));
    if (remembered.size() > kMostRemembered) remembered.erase(remembered.begin());
}

double Doubled(double first, uint32_t times, double longest) {
    return std::min(longest, std::ldexp(first, static_cast<int>(std::min(times, 30u))));
}

/// Seconds until the attempt may try the account, which it then has to itself.
double AccountWait(Game& game, const std::string& streakName) {
    auto& streaks = game.State<RefusedLogins>().byAccount;
    const auto found = streaks.find(streakName);
    if (found == streaks.end()) return 0;
    RefusalStreak& streak = found->second;
    if (game.Now() - streak.last >= kStreakRest) {
        streaks.erase(found);
        return 0;
    }
    if (streak.count < kFreeRefusals) return 0;
    const double wait = Doubled(kFirstAccountWait, streak.count - kFreeRefusals, kLongestAccountWait);
    streak.taken = std::max({game.Now(), streak.last + wait, streak.taken + kFirstAccountWait});
    return streak.taken - game.Now();
}

void NoteRefusal(Session& session, const std::string& name, const std::string& streakName) {
    Game& game = session.GetGame();
    ++session.failedLogins;
    if (!game.GetStore().FindAccount(name)) return;
    RefusalStreak& streak = game.State<RefusedLogins>().byAccount[streakName];
    ++streak.count;
    streak.last = game.Now();
}

void ForgetRefusals(Session& session, const std::string& streakName) {
    session.failedLogins = 0;
    session.GetGame().State<RefusedLogins>().byAccount.erase(streakName);
}

void KeepBeating(Session& session) {
    session.GetGame().After(
        kHeartBeatSeconds, Engine::Bind(&session, [&session] {
            session.Send<GameMsg_HeartBeatRequest>(static_cast<int32_t>(session.GetGame().NowSeconds()));
            KeepBeating(session);
        }));
}

/// The key of the password is derived aside, as a login's is, and the name checked again once it is there. The
/// account is the server's from then on whether or not the connection that asked for it is still there to be told.
void OnCreateAccount(Session& session, const GameMsg_C2S_CreateAccount& request) {
    const std::string& name = request.m_strAccount;
    const auto refusal = [name](Game& game) -> uint32_t {
        if (name.empty() || name.starts_with(kPlatformPrefix)) return kBadAccountName;
        return game.GetStore().FindAccount(name) ? kAccountTaken : 0;
    };
    if (const uint32_t code = refusal(session.GetGame())) return session.Send<GameMsg_S2C_CreateAccountResult>(code);
    const Platform::Bytes password(request.m_arPwd.begin(), request.m_arPwd.end());
    Game& game = session.GetGame();
    session.AwaitEvenIfGone<Credential>(
        [password] {
            Credential credential;
            credential.Set(password);
            return credential;
        },
        [&game, name, refusal](Session* asked, const Credential& credential) {
            const uint32_t code = refusal(game);
            if (code == 0) game.GetStore().AddAccount(name).Section<Credential>() = credential;
            if (asked) asked->Send<GameMsg_S2C_CreateAccountResult>(code);
        },
        [](Session& asked) { asked.Send<GameMsg_S2C_CreateAccountResult>(kCreateBusy); });
}

/// What one login asks for.
struct LoginAttempt {
    std::string name;
    bool byToken = false;
    /// The remembered login that the client presents, or empty.
    std::string presented;
    std::string streak;
};

/// On the game's thread again, once the proof has been checked aside.
void FinishLogin(Session& session, const LoginAttempt& attempt, const std::optional<Credential>& checked,
                 const ProofCheck& check) {
    Store& store = session.GetGame().GetStore();
    Account* account = store.FindAccount(attempt.name);
    // The credential may have changed while the proof was checked, as a new platform token replaces the last.
    const bool accepted = check.accepted && account && CredentialOf(store, attempt.name) == checked;
    if (!accepted) {
        NoteRefusal(session, attempt.name, attempt.streak);
        const uint32_t code = attempt.byToken ? kTokenRefused : kWrongPassword;
        const double delay = Doubled(kFirstRefusalDelay, session.failedLogins - 1, kLongestRefusalDelay);
        return session.Pause(delay, [code](Session& refused) { refused.Send<GameMsg_S2C_LoginResult>(code, ""); });
    }
    ForgetRefusals(session, attempt.streak);
    if (check.renewed) account->Section<Credential>() = *check.renewed;

    session.Leave();
    if (!session.account) KeepBeating(session);
    session.account = account;
    session.webSession = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
    if (!attempt.byToken) Remember(*account, attempt.presented, session.webSession);
    session.Send<GameMsg_S2C_LoginResult>(0u, session.webSession);

    Role* role = store.FindRole(account->roleId);
    if (!role) return session.Send<GameMsg_S2C_RequireCreateRole>();
    session.Enter(*role);
}

/// The proof is checked aside, after the wait that the account's refusals in a row call for, and the session's later
/// requests wait for its answer. An account login presents its remembered login in the request's extension, where a
/// platform login names its channel.
void OnLogin(Session& session, const GameMsg_C2S_Login& request) {
    Game& game = session.GetGame();
    LoginAttempt attempt{.byToken = !request.m_nPUID.empty()};
    attempt.name = attempt.byToken ? PlatformAccountName(request.m_nPUID) : request.m_strAccountName;
    if (!attempt.byToken) attempt.presented = request.m_extend;
    attempt.streak = StreakOf(game.GetStore(), attempt.name, attempt.presented);
    const Platform::Bytes proof = attempt.byToken ? Platform::ToBytes(request.m_strToken)
                                                  : Platform::Bytes(request.m_arPwd.begin(), request.m_arPwd.end());
    const std::optional<Credential> credential = CredentialOf(game.GetStore(), attempt.name);
    session.Await<ProofCheck>(
        AccountWait(game, attempt.streak),
        [name = attempt.name, credential, proof] { return Check(name, credential, proof); },
        [attempt, credential](Session& asked, const ProofCheck& check) {
            FinishLogin(asked, attempt, credential, check);
        },
        [](Session& asked) { asked.Send<GameMsg_S2C_LoginResult>(kLoginBusy, ""); });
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

bool IssueLoginToken(Game& game, const std::string& platformUserId, std::function<void(const std::string&)> issued) {
    const std::string token = Platform::ToHex(Platform::RandomBytes(kRandomBytes));
    const auto credential = std::make_shared<Credential>();
    return game.RunAside([token, credential] { credential->Set(Platform::AsBytes(token)); },
                         Engine::Bind(&game, [&game, name = PlatformAccountName(platformUserId), token, credential,
                                              issued = std::move(issued)] {
                             Account* account = game.GetStore().FindAccount(name);
                             if (!account) account = &game.GetStore().AddAccount(name);
                             account->Section<Credential>() = *credential;
                             issued(token);
                         }));
}

}  // namespace Sandbox
