/// MD5 digests of texts, bytes and files.
#pragma once

#include <optional>
#include <string>

#include "platform/Crypto.h"
#include "platform/Files.h"

namespace Common::MD5 {

Platform::Md5Digest GetMd5Hash(std::string_view input);

/// 32 lower-case hex digits, or the empty text when the array is missing.
std::string GetByteMd5String(std::optional<Platform::ByteView> srcArr);

/// Empty when the file does not exist. Throws when it does but cannot be read.
std::string GetFileMd5String(const Platform::Path& filePath);

}  // namespace Common::MD5
