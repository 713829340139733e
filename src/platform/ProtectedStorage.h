/// Sealing secrets, such as remembered passwords, so that they can be stored among ordinary preferences.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::ProtectedStorage {

/// Returns printable text. The key is kept in the keyring or, failing that, in a file that only its owner can read.
std::string Seal(std::string_view secret);

/// Empty when the text was altered or sealed under a key that is not at hand.
std::optional<std::string> Unseal(std::string_view sealed);

}  // namespace Platform::ProtectedStorage
