/// The built content names two fixed ports, so that it works on any server that listens there. The sandbox listens on
/// free ones instead, and puts them in as it hands out the package's configuration and information.
#pragma once

#include <string>

namespace Sandbox {

struct Ports {
    int web = 0;
    int game = 0;
    int messaging = 0;
};

/// As content/deployment has them.
inline constexpr Ports kPublishedPorts{.web = 47300, .game = 47301, .messaging = 47302};

/// Replaces the published ports in a JSON text: the web and messaging ports in addresses, the game port as a whole
/// text value.
std::string WithPorts(std::string json, Ports ports);

}  // namespace Sandbox
