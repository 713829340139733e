/*
 * Hashes texts, byte arrays and whole files with the platform's MD5, giving either the raw digest
 * or hex text.
 */
#include "core/utility/MD5.h"

#include "engine/base/Error.h"

namespace Common::MD5 {

Platform::Md5Digest GetMd5Hash(std::string_view input) {
    return Platform::Md5(Platform::AsBytes(input));
}

// An array that is present but has no bytes is still hashed, unlike a missing one.
std::string GetByteMd5String(std::optional<Platform::ByteView> srcArr) {
    return srcArr ? Platform::ToHex(Platform::Md5(*srcArr)) : "";
}

std::string GetFileMd5String(const Platform::Path& filePath) {
    if (!Platform::FileExists(filePath)) return "";
    const std::optional<Platform::Bytes> contents = Platform::ReadBytes(filePath);
    if (!contents) Engine::Fail("cannot read {}", filePath.string());
    return GetByteMd5String(*contents);
}

}  // namespace Common::MD5
