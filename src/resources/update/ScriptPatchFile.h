/// A script patch as it is published: the Lua source under XXTEA, followed by an Ed25519 signature of those bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace ScriptPatchFile {

Platform::Bytes Pack(std::string_view source, std::string_view patchKey, Platform::ByteView privateKey);

/// Nothing when the signature does not hold; the empty text when the key does not decipher it.
std::optional<std::string> Open(Platform::ByteView file, std::string_view patchKey, Platform::ByteView publicKey);

}  // namespace ScriptPatchFile
