/*
 * Seals text under a random key as base64, and opens it again by trying each place where the key
 * may lie. The key is made on the first sealing that finds none.
 */
#include "platform/ProtectedStorage.h"

#include "platform/Crypto.h"
#include "platform/Environment.h"
#include "platform/Keyring.h"

namespace Platform::ProtectedStorage {
namespace {

constexpr const char* kKeyName = "sealing-key";

// Text that is not base64 or has the wrong length counts as no key.
std::optional<Bytes> ParseKey(const std::optional<std::string>& text) {
    auto key = text ? FromBase64(*text) : std::nullopt;
    return key && key->size() == kSealingKeySize ? key : std::nullopt;
}

std::optional<Bytes> KeyInFile() {
    return ParseKey(ReadText(DataFolder() / kKeyName));
}

std::optional<Bytes> KeyInKeyring() {
    const auto& keyring = CurrentEnvironment().keyring;
    return keyring ? ParseKey(keyring->Find(kKeyName)) : std::nullopt;
}

// An existing key is reused from either place; a fresh one is made only when both give none, and
// goes to the file only when the keyring is missing or refuses it.
Bytes KeyForSealing() {
    if (auto key = KeyInKeyring()) return *key;
    if (auto key = KeyInFile()) return *key;

    Bytes key = RandomBytes(kSealingKeySize);
    const auto& keyring = CurrentEnvironment().keyring;
    if (!keyring || !keyring->Store(kKeyName, ToBase64(key))) {
        WriteAtomically(DataFolder() / kKeyName, ToBase64(key), FileAccess::OwnerOnly);
    }
    return key;
}

}  // namespace

std::string Seal(std::string_view secret) {
    return ToBase64(SealWithKey(AsBytes(secret), KeyForSealing()));
}

std::optional<std::string> Unseal(std::string_view sealed) {
    const auto bytes = FromBase64(sealed);
    if (!bytes) return std::nullopt;
    // The keyring may be there on one run and not on the next, so secrets can exist under either key.
    for (const auto findKey : {KeyInFile, KeyInKeyring}) {
        const auto key = findKey();
        // A key that fails to unseal is passed over for the next.
        if (const auto secret = key ? UnsealWithKey(*bytes, *key) : std::nullopt) return std::string(AsText(*secret));
    }
    return std::nullopt;
}

}  // namespace Platform::ProtectedStorage
