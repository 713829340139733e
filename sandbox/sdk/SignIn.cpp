// The platform's sign-in and binding. No real provider is asked: a device has one identity with each of them.
#include <nlohmann/json.hpp>

#include "platform/Crypto.h"
#include "sandbox/login/Accounts.h"

namespace Sandbox {
namespace {

constexpr const char* kPlatformId = "100";
constexpr const char* kChannel = "sandbox";
constexpr size_t kUserIdBytes = 6;

const std::map<std::string, int> kAccountTypes{{"guest", 1}, {"facebook", 3}, {"google", 4}, {"apple", 5}};
const WebReply kBadRequest{"No such provider or device.", 400};
const WebReply kNotSignedIn{"Not signed in.", 401};
const WebReply kAlreadyBound{"That identity belongs to another user.", 409};

struct PlatformUsers {
    static constexpr const char* kSection = "platformUsers";
    std::map<std::string, std::string> byIdentity;
    FIELDS(byIdentity)
};

std::map<std::string, std::string>& UsersOf(Game& game) {
    return game.GetStore().Section<PlatformUsers>().byIdentity;
}

bool IsWellFormed(const WebRequest& request) {
    return kAccountTypes.contains(request.Field("provider")) && !request.Field("device").empty();
}

/// The device id is what proves an identity, so the store holds only its digest.
std::string IdentityOf(const WebRequest& request, const std::string& provider) {
    return provider + ":" + Platform::ToHex(Platform::Md5(Platform::AsBytes(request.Field("device"))));
}

WebReply SignedIn(Game& game, const std::string& user, const WebRequest& request) {
    const Engine::Json login{{"cuid", user},
                             {"cuname", "user_" + user},
                             {"pid", kPlatformId},
                             {"cpChannelid", kChannel},
                             {"token", IssueLoginToken(game, user)},
                             {"accountType", std::to_string(kAccountTypes.at(request.Field("provider")))}};
    return {login.dump()};
}

WebReply SignIn(Game& game, const WebRequest& request) {
    if (!IsWellFormed(request)) return kBadRequest;
    std::string& user = UsersOf(game)[IdentityOf(request, request.Field("provider"))];
    if (user.empty()) user = Platform::ToHex(Platform::RandomBytes(kUserIdBytes));
    return SignedIn(game, user, request);
}

WebReply BindIdentity(Game& game, const WebRequest& request) {
    if (!IsWellFormed(request)) return kBadRequest;
    auto& users = UsersOf(game);
    const auto current = users.find(IdentityOf(request, request.Field("current")));
    if (current == users.end()) return kNotSignedIn;

    const std::string& user = current->second;
    const auto bound = users.emplace(IdentityOf(request, request.Field("provider")), user).first;
    return bound->second == user ? SignedIn(game, user, request) : kAlreadyBound;
}

const Feature kSignIn("sign-in", [](Handlers& on) {
    on.Web("/sdk/login", SignIn);
    on.Web("/sdk/bind", BindIdentity);
});

}  // namespace
}  // namespace Sandbox
