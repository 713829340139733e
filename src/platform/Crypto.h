/// Digests, text encodings of bytes, signatures and authenticated encryption.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace Platform {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(ByteView data);
/// The digest of a file's bytes, read a piece at a time, so that a large file takes no more memory than a small one.
/// Nothing when the file cannot be read.
std::optional<Md5Digest> Md5OfFile(const std::filesystem::path& file);

/// The digest of bytes that come a piece at a time, such as a download's as they arrive, so that they need not be read
/// again once they are written.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(Md5Stream&&) noexcept;
    Md5Stream& operator=(Md5Stream&&) noexcept;

    void Add(ByteView piece);
    /// Adds the first `length` bytes of the file; false when it cannot read that many.
    bool AddFile(const std::filesystem::path& file, int64_t length);
    /// The digest of every byte added so far; more may be added after.
    Md5Digest Digest() const;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

/// What a guess at a secret costs under `Scrypt`: `n` is a power of two; the memory taken is 128 `n` `r` bytes.
struct ScryptCost {
    uint64_t n = 1 << 14;
    uint32_t r = 8;
    uint32_t p = 1;
};

/// A key of `size` bytes derived from the secret and the salt, slow and memory-hard to derive, so that the keys of
/// stored secrets are dear to try guesses against. Throws when the cost is not one it can pay.
Bytes Scrypt(ByteView secret, ByteView salt, const ScryptCost& cost, size_t size);

/// Lower-case, two digits for each byte.
std::string ToHex(ByteView data);

std::string ToBase64(ByteView data);
/// Skips white space. Empty when the text is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// Unpredictable bytes, for keys and ids.
Bytes RandomBytes(size_t count);

namespace Ed25519 {

inline constexpr size_t kKeySize = 32;
inline constexpr size_t kSignatureSize = 64;

/// A private key is any `kKeySize` random bytes.
Bytes PublicKeyOf(ByteView privateKey);
Bytes Sign(ByteView message, ByteView privateKey);
/// Also false for a malformed key or signature.
bool Verify(ByteView message, ByteView signature, ByteView publicKey);

}  // namespace Ed25519

inline constexpr size_t kSealingKeySize = 32;

/// AES-256-GCM under a fresh nonce: the nonce, the cipher text, then the tag.
Bytes SealWithKey(ByteView plain, ByteView key);
/// Empty when the bytes were altered or the key is another.
std::optional<Bytes> UnsealWithKey(ByteView sealed, ByteView key);

}  // namespace Platform
