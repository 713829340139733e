/*
 * Asks the photo server for a role's photo digests and hands the parsed list to the callback. The
 * current server's id goes along with the role id, and a zero in either ends the call with a
 * logged error and no callback.
 */
#include "features/player/PhotoHelp.h"

#include <nlohmann/json.hpp>

#include "core/module/ClientSystemManager.h"
#include "engine/base/Log.h"
#include "features/login/ClientServer.h"
#include "net/WebServer.h"

namespace Modules {
namespace {

/// Throws when the text is not such a list.
std::vector<std::string> ParseDigests(std::string_view text) {
    // An empty reply counts as a role without photos; the parser would throw on it.
    if (text.empty()) return {};
    // An object without "data" also gives an empty list.
    return nlohmann::json::parse(text).value("data", std::vector<std::string>());
}

}  // namespace

void PhotoHelp::GetPhotoJsonData(uint32_t roleId, Action<const std::vector<std::string>&> callback) {
    const uint32_t serverId = Clients().CServer().GetCurrentServerID();
    if (roleId == 0 || serverId == 0) return Log::Error("GetPhotoJsonData roleId or serverId is Zero!");
    WebServer& server = *WebServer::Instance();
    server.Post(WebPage, "downloadjson", {{"serverid", serverId}, {"playerid", roleId}},
                Bind(&server, [callback](const WebServer::Reply& reply) {
                    if (reply.Succeeded()) callback(ParseDigests(reply.Text()));
                }));
}

}  // namespace Modules
