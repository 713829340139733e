/// The user's store of small secrets, which the desktop session unlocks.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform {

class IKeyring {
public:
    virtual ~IKeyring() = default;
    /// Empty when there is no such secret or the keyring cannot be reached.
    virtual std::optional<std::string> Find(const std::string& name) = 0;
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
};

std::shared_ptr<IKeyring> MakeDesktopKeyring();

}  // namespace Platform
