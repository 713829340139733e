/*
 * Encrypts a script and appends a signature in Pack, and splits, verifies and decrypts the result
 * in Open.
 */
#include "resources/update/ScriptPatchFile.h"

#include "platform/Crypto.h"
#include "platform/Xxtea.h"

namespace ScriptPatchFile {

using namespace Platform;

Bytes Pack(std::string_view source, std::string_view patchKey, ByteView privateKey) {
    Bytes file = Xxtea::Encrypt(AsBytes(source), patchKey);
    // Signs the encrypted bytes, so that Open can verify them before it decrypts anything.
    const Bytes signature = Ed25519::Sign(file, privateKey);
    file.insert(file.end(), signature.begin(), signature.end());
    return file;
}

std::optional<std::string> Open(ByteView file, std::string_view patchKey, ByteView publicKey) {
    // Keeps the subtraction below from wrapping around on a file shorter than a signature.
    if (file.size() < Ed25519::kSignatureSize) return std::nullopt;
    const ByteView cipher = file.first(file.size() - Ed25519::kSignatureSize);
    if (!Ed25519::Verify(cipher, file.last(Ed25519::kSignatureSize), publicKey)) return std::nullopt;
    return std::string(AsText(Xxtea::Decrypt(cipher, patchKey)));
}

}  // namespace ScriptPatchFile
