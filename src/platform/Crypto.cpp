/*
 * Wraps OpenSSL's digests, key derivation, encodings, signatures and AES-GCM in functions that
 * take byte views and return owned values. OpenSSL objects live in Held pointers, so they are
 * freed on every exit, exceptions included. Library failures mostly go through Require and throw,
 * while input that may simply be bad, such as malformed Base64 or an altered sealed message, comes
 * back as an empty optional or false. Sealing and unsealing share RunGcm and FinishGcm and differ
 * in when they handle the tag.
 */
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// One deleter serves all three OpenSSL types: the pointer's type picks the overload, and
// unique_ptr does not call it for null.
struct Release {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

template <class T>
using Held = std::unique_ptr<T, Release>;

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("Crypto, {} failed.", what));
}

int Length(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

Held<EVP_PKEY> PrivateKey(ByteView bytes) {
    Held<EVP_PKEY> key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes.data(), bytes.size()));
    Require(key != nullptr, "reading a private key");
    return key;
}

// The values are passed straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts, so they
// must not be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// Runs the input through the cipher, leaving the caller to deal with the tag.
Held<EVP_CIPHER_CTX> RunGcm(Direction direction, ByteView key, ByteView nonce, ByteView input, uint8_t* output) {
    // OpenSSL gets only a pointer to the key and reads 32 bytes for AES-256, so a shorter key has
    // to be stopped here.
    Require(key.size() == kSealingKeySize, "reading a sealing key");
    Held<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    const int mode = static_cast<int>(direction);
    Require(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), mode) == 1, "AES");
    int written = 0;
    // Empty input skips the update; the tag then authenticates just the key and nonce.
    Require(input.empty() || EVP_CipherUpdate(context.get(), output, &written, input.data(), Length(input)) == 1,
            "AES");
    return context;
}

// GCM produces no bytes at the end, hence the dummy output. When decrypting, false means that the
// tag did not match, so the result is returned for the caller to judge instead of thrown.
bool FinishGcm(EVP_CIPHER_CTX* context) {
    uint8_t noOutput = 0;
    int written = 0;
    return EVP_CipherFinal_ex(context, &noOutput, &written) == 1;
}

}  // namespace

Md5Digest Md5(ByteView data) {
    Md5Digest digest{};
    Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "MD5");
    return digest;
}

struct Md5Stream::Context {
    Held<EVP_MD_CTX> digest{EVP_MD_CTX_new()};
};

Md5Stream::Md5Stream() : m_context(std::make_unique<Context>()) {
    Require(m_context->digest && EVP_DigestInit_ex(m_context->digest.get(), EVP_md5(), nullptr) == 1, "MD5");
}

// Defaulted here, where Context is complete, because unique_ptr needs the full type to delete it.
// A moved-from stream holds no context and must be assigned to before it is used again.
Md5Stream::~Md5Stream() = default;
Md5Stream::Md5Stream(Md5Stream&&) noexcept = default;
Md5Stream& Md5Stream::operator=(Md5Stream&&) noexcept = default;

void Md5Stream::Add(ByteView piece) {
    Require(EVP_DigestUpdate(m_context->digest.get(), piece.data(), piece.size()) == 1, "MD5");
}

bool Md5Stream::AddFile(const std::filesystem::path& file, int64_t length) {
    constexpr std::streamsize kPiece = 1 << 16;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::array<char, kPiece> piece;
    // For a length of 100000 the loop reads 65536 bytes, then 34464. A short read fails the stream
    // and ends the loop with length above zero, so the result is false; pieces added before that
    // stay in the digest.
    while (length > 0 && in.read(piece.data(), std::min<int64_t>(kPiece, length))) {
        Add(AsBytes(std::string_view(piece.data(), static_cast<size_t>(in.gcount()))));
        length -= in.gcount();
    }
    return length == 0;
}

Md5Digest Md5Stream::Digest() const {
    // Finishing a copy leaves this one open for more.
    Held<EVP_MD_CTX> copy(EVP_MD_CTX_new());
    Require(copy && EVP_MD_CTX_copy_ex(copy.get(), m_context->digest.get()) == 1, "MD5");
    Md5Digest digest{};
    Require(EVP_DigestFinal_ex(copy.get(), digest.data(), nullptr) == 1, "MD5");
    return digest;
}

std::optional<Md5Digest> Md5OfFile(const std::filesystem::path& file) {
    Md5Stream digest;
    std::error_code failed;
    const auto length = std::filesystem::file_size(file, failed);
    if (failed || !digest.AddFile(file, static_cast<int64_t>(length))) return std::nullopt;
    return digest.Digest();
}

Bytes Scrypt(ByteView secret, ByteView salt, const ScryptCost& cost, size_t size) {
    // Caps scrypt at 64 MiB. The default cost needs about 128 * 16384 * 8 bytes, or 16 MiB;
    // raising n to 1 << 16 would pass the cap and throw.
    constexpr uint64_t kMostMemory = 64 << 20;
    Bytes key(size);
    Require(EVP_PBE_scrypt(reinterpret_cast<const char*>(secret.data()), secret.size(), salt.data(), salt.size(),
                           cost.n, cost.r, cost.p, kMostMemory, key.data(), key.size()) == 1,
            "scrypt");
    return key;
}

std::string ToHex(ByteView data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::string ToBase64(ByteView data) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), data.data(), Length(data));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    // Counts from the first '=' to the end, or 0 without one. "QQ==" gives 2; "QQ=A" also gives 2
    // but is refused below, as it does not end in "==".
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) return std::nullopt;

    Bytes data(digits.size() / 4 * 3);
    const ByteView input = AsBytes(digits);
    // The decoder counts padding as zero bytes, so "QQ==" yields 3 and the resize below leaves 1.
    // Any other count means that it did not accept all the text.
    if (EVP_DecodeBlock(data.data(), input.data(), Length(input)) != Length(data)) return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), Length(bytes)) == 1, "drawing random bytes");
    return bytes;
}

Bytes Ed25519::PublicKeyOf(ByteView privateKey) {
    Bytes publicKey(kKeySize);
    size_t size = publicKey.size();
    Require(EVP_PKEY_get_raw_public_key(PrivateKey(privateKey).get(), publicKey.data(), &size) == 1, "Ed25519");
    return publicKey;
}

Bytes Ed25519::Sign(ByteView message, ByteView privateKey) {
    const auto key = PrivateKey(privateKey);
    const Held<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so no digest is named, and the message must be signed in a
    // single call.
    Require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1, "Ed25519");
    Bytes signature(kSignatureSize);
    size_t size = signature.size();
    Require(EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1, "Ed25519");
    return signature;
}

bool Ed25519::Verify(ByteView message, ByteView signature, ByteView publicKey) {
    // The sizes are checked first because the key is then read as kKeySize bytes whatever the view
    // holds.
    if (publicKey.size() != kKeySize || signature.size() != kSignatureSize) return false;
    const Held<EVP_PKEY> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), kKeySize));
    const Held<EVP_MD_CTX> context(EVP_MD_CTX_new());
    if (!key || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

Bytes SealWithKey(ByteView plain, ByteView key) {
    Bytes sealed = RandomBytes(kNonceSize);
    // Grows to the final size before any pointer into it is taken, keeping the nonce in front: 5
    // plain bytes make 12 + 5 + 16 = 33.
    sealed.resize(kNonceSize + plain.size() + kTagSize);
    const auto context =
        RunGcm(Direction::Encrypt, key, ByteView(sealed).first(kNonceSize), plain, &sealed[kNonceSize]);
    Require(FinishGcm(context.get()), "AES");
    // The tag exists only once FinishGcm has run.
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, &sealed[kNonceSize + plain.size()]) == 1,
            "AES");
    return sealed;
}

std::optional<Bytes> UnsealWithKey(ByteView sealed, ByteView key) {
    // Exactly 28 bytes is valid and unseals to an empty result. A key of the wrong size throws
    // instead of returning nothing.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    Bytes plain(sealed.size() - kNonceSize - kTagSize);
    Bytes tag(sealed.end() - kTagSize, sealed.end());
    const ByteView cipherText = sealed.subspan(kNonceSize, plain.size());
    const auto context = RunGcm(Direction::Decrypt, key, sealed.first(kNonceSize), cipherText, plain.data());
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1, "AES");
    // The expected tag has to be set before this call, which compares it. The bytes in plain are
    // unauthenticated until then, so they must not be returned or used earlier.
    if (!FinishGcm(context.get())) return std::nullopt;
    return plain;
}

}  // namespace Platform
