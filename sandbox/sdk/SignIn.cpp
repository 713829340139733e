// The platform's sign-in and binding. No real provider is asked: a device has one identity with each of them.
#include <deque>
#include <nlohmann/json.hpp>

#include "platform/Crypto.h"
#include "sandbox/login/Accounts.h"

namespace Sandbox {
namespace {

constexpr const char* kPlatformId = "100";
constexpr const char* kChannel = "sandbox";
constexpr size_t kUserIdBytes = 6;
/// Every device that signs in for the first time makes a user, and its account with it: so many in a minute, and the
/// next are refused until the minute since the first of them has passed.
constexpr size_t kMostNewUsersAMinute = 60;
constexpr double kMinute = 60;

const std::map<std::string, int> kAccountTypes{{"guest", 1}, {"facebook", 3}, {"google", 4}, {"apple", 5}};
const WebReply kBadRequest{"No such provider or device.", 400};
const WebReply kNotSignedIn{"Not signed in.", 401};
const WebReply kAlreadyBound{"That identity belongs to another user.", 409};
const WebReply kTooManyNewUsers{"Too many new devices have signed in. Try again in a minute.", 400};
const WebReply kBusy{"The server is busy. Try again in a moment.", 503};

struct PlatformUsers {
    static constexpr const char* kSection = "platformUsers";
    std::map<std::string, std::string> byIdentity;
    FIELDS(byIdentity)
};

std::map<std::string, std::string>& UsersOf(Game& game) {
    return game.GetStore().Section<PlatformUsers>().byIdentity;
}

/// When the users of the last minute were made, the oldest first.
struct NewUsers {
    std::deque<double> madeAt;

    bool MayMakeOne(double now) {
        while (!madeAt.empty() && now - madeAt.front() >= kMinute) madeAt.pop_front();
        return madeAt.size() < kMostNewUsersAMinute;
    }
};

bool IsWellFormed(const WebRequest& request) {
    return kAccountTypes.contains(request.Field("provider")) && !request.Field("device").empty();
}

/// The device id is what proves an identity, so the store holds only its digest.
std::string IdentityOf(const WebRequest& request, const std::string& provider) {
    return provider + ":" + Platform::ToHex(Platform::Md5(Platform::AsBytes(request.Field("device"))));
}

/// The token's key is derived aside, so the answer comes once it has been.
void SignedIn(Game& game, const std::string& user, const WebRequest& request, const WebAnswer& answer) {
    const std::string accountType = std::to_string(kAccountTypes.at(request.Field("provider")));
    const bool taken = IssueLoginToken(game, user, [user, accountType, answer](const std::string& token) {
        const Engine::Json login{{"cuid", user},       {"cuname", "user_" + user},
                                 {"pid", kPlatformId}, {"cpChannelid", kChannel},
                                 {"token", token},     {"accountType", accountType}};
        answer({login.dump()});
    });
    if (!taken) answer(kBusy);
}

void SignIn(Game& game, const WebRequest& request, WebAnswer answer) {
    if (!IsWellFormed(request)) return answer(kBadRequest);
    const std::string identity = IdentityOf(request, request.Field("provider"));
    auto& users = UsersOf(game);
    auto found = users.find(identity);
    if (found == users.end()) {
        if (!game.State<NewUsers>().MayMakeOne(game.Now())) return answer(kTooManyNewUsers);
        game.State<NewUsers>().madeAt.push_back(game.Now());
        found = users.emplace(identity, Platform::ToHex(Platform::RandomBytes(kUserIdBytes))).first;
    }
    SignedIn(game, found->second, request, answer);
}

void BindIdentity(Game& game, const WebRequest& request, WebAnswer answer) {
    if (!IsWellFormed(request)) return answer(kBadRequest);
    auto& users = UsersOf(game);
    const auto current = users.find(IdentityOf(request, request.Field("current")));
    if (current == users.end()) return answer(kNotSignedIn);

    const std::string user = current->second;
    const auto bound = users.emplace(IdentityOf(request, request.Field("provider")), user).first;
    if (bound->second != user) return answer(kAlreadyBound);
    SignedIn(game, user, request, answer);
}

const Feature kSignIn("sign-in", [](Handlers& on) {
    on.WebLater("/sdk/login", SignIn);
    on.WebLater("/sdk/bind", BindIdentity);
});

}  // namespace
}  // namespace Sandbox
