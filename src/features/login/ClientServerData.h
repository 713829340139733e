/// One game server of the package's server list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Modules::Client {

enum class ServerStatus : uint8_t { normal, crowded, busy, maintain = 10, small_bug, big_bug, close };

constexpr bool IsMaintenance(ServerStatus status) {
    return status >= ServerStatus::maintain && status <= ServerStatus::close;
}

struct ClientServerData {
    uint32_t id = 0;
    /// Also the key of the remembered choice.
    std::string name;
    std::string ip;
    std::string bServer;
    int32_t port = 0;
    ServerStatus serverStatus = ServerStatus::normal;
    std::string label;
    /// The client addresses that may log in during maintenance.
    std::vector<std::string> whiteList;
    FIELDS(id, name, ip, bServer, port, serverStatus, label, whiteList)
};

}  // namespace Modules::Client
