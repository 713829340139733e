/*
 * Checks the digests, key derivation, encodings, ciphers and signatures of the platform layer.
 * Known results pin the algorithms themselves, while the tests of files, streams and DigestBeside
 * compare digests taken piece by piece with Md5 over the same bytes at once. The remaining checks
 * give each reader damaged input, a wrong key or a wrong length, and expect a refusal in the form
 * that function uses: an empty value, false or an exception.
 */
#include "platform/Crypto.h"
#include "platform/DigestBeside.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Xxtea.h"
#include "tests/support/Folders.h"

namespace Platform {
namespace {

TEST(Crypto, Md5MatchesThePublishedDigests) {
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, AFilesDigestIsTheDigestOfItsBytesAcrossPieces) {
    Testing::TemporaryFolder folder;
    Bytes bytes(200'003);
    // i * 7 alone would repeat every 256 bytes; the second term shifts the pattern, so that a
    // piece read twice or out of order changes the digest.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    WriteAtomically(folder / "large", bytes);
    WriteAtomically(folder / "empty", std::string_view());
    EXPECT_EQ(Md5OfFile(folder / "large"), Md5(bytes));
    EXPECT_EQ(Md5OfFile(folder / "empty"), Md5({}));
    // A missing file has no digest, which keeps it apart from an empty one.
    EXPECT_EQ(Md5OfFile(folder / "missing"), std::nullopt);
}

TEST(Crypto, AStreamsDigestIsTheDigestOfItsPiecesSoFarAndOfAFilesFirstBytes) {
    Testing::TemporaryFolder folder;
    Bytes bytes(150'001);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13 + i / 257);
    WriteAtomically(folder / "file", bytes);
    const ByteView all(bytes);

    Md5Stream pieces;
    // Pieces of 1, 4, 13, 40 and so on, which do not line up with MD5's blocks of 64 bytes; the
    // last is cut to what is left.
    for (size_t at = 0, size = 1; at < all.size(); at += size, size = size * 3 + 1) {
        pieces.Add(all.subspan(at, std::min(size, all.size() - at)));
        if (at == 0) EXPECT_EQ(pieces.Digest(), Md5(all.first(1))) << "a digest on the way leaves the stream open";
    }
    EXPECT_EQ(pieces.Digest(), Md5(all));

    Md5Stream resumed;
    // Takes up a stream from the part already on disk, as when a download is resumed, and adds the
    // rest from memory.
    ASSERT_TRUE(resumed.AddFile(folder / "file", 100'000));
    resumed.Add(all.subspan(100'000));
    EXPECT_EQ(resumed.Digest(), Md5(all));
    // The file is one byte shorter than this.
    EXPECT_FALSE(Md5Stream().AddFile(folder / "file", 150'002)) << "fewer bytes than asked for";
    EXPECT_FALSE(Md5Stream().AddFile(folder / "missing", 1));
}

TEST(Crypto, ADigestBesideTakesEachPieceBeforeItsBufferIsReused) {
    // Small pieces and large ones, which go to the other thread, through one buffer, as a download's arrive.
    Bytes all;
    DigestBeside digest;
    Bytes buffer;
    for (const size_t size : {1, 1000, 300'000, 7, 1 << 20, 262'143, 262'144, 5}) {
        buffer.assign(size, 0);
        for (size_t i = 0; i < size; ++i) buffer[i] = static_cast<uint8_t>(all.size() + i * 7);
        all.insert(all.end(), buffer.begin(), buffer.end());
        {
            // The buffer must stay as it is while this object lives; the braces end it before the
            // buffer is overwritten.
            const DigestBeside::Digesting digesting = digest.Begin(buffer);
        }
        // A piece still being read at this point would be digested as AB bytes and spoil the
        // result.
        std::ranges::fill(buffer, 0xAB);
    }
    EXPECT_EQ(digest.Digest(), Md5(all));
}

TEST(Crypto, ScryptMatchesThePublishedKeyAndRefusesACostItCannotPay) {
    EXPECT_EQ(ToHex(Scrypt(AsBytes("password"), AsBytes("NaCl"), {.n = 1024, .r = 8, .p = 16}, 64)),
              "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b373162"
              "2eaf30d92e22a3886ff109279d9830dac727afb94a83ee6d8360cbdfa2cc0640");
    // Scrypt needs a power of two for n, which 1000 is not.
    EXPECT_THROW(Scrypt(AsBytes("password"), AsBytes("NaCl"), {.n = 1000}, 32), std::exception);
}

TEST(Crypto, Base64ReadsWhatItWritesAndRefusesTheRest) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(FromBase64(text), ToBytes(plain));
    }
    // Line breaks are passed over, wherever they stand.
    EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), ToBytes("foobar"));
    // In turn: padding cut short, a lone character that holds only six bits, data after the
    // padding, padding before a letter, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm=v", "Zm9!"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Crypto, XxteaMatchesAKnownCipherTextAndChecksTheLength) {
    const std::string plain = "print('跳舞')";
    const Bytes cipher = Xxtea::Encrypt(AsBytes(plain), "1234567890");
    // The 15 bytes of text are padded to 16, and a word for the length makes 20.
    EXPECT_EQ(ToBase64(cipher), "3lE2k4X/b0tjzvk3F7gSwRCRZMQ=");
    EXPECT_EQ(Xxtea::Decrypt(cipher, "1234567890"), ToBytes(plain));
    // A wrong key gives a wrong length after decryption, which is how it is noticed.
    EXPECT_TRUE(Xxtea::Decrypt(cipher, "123456789").empty());
    // Four bytes are a single word, and XXTEA works on two at least.
    EXPECT_TRUE(Xxtea::Decrypt(ByteView(cipher).first(4), "1234567890").empty());
    // Only the first 16 bytes of a key count.
    EXPECT_EQ(Xxtea::Decrypt(Xxtea::Encrypt(AsBytes("a"), "0123456789abcdef-cut"), "0123456789abcdef"), ToBytes("a"));
}

TEST(Crypto, Ed25519AcceptsOnlyTheSignedMessageUnderTheRightKey) {
    const Bytes privateKey = *FromBase64("nWPbaj/6RsK2hTi5vpzfpVAQwQd1YceYdGnqXjlxr8S=");
    const Bytes publicKey = Ed25519::PublicKeyOf(privateKey);
    EXPECT_EQ(ToHex(publicKey), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");

    const Bytes signature = Ed25519::Sign(AsBytes("patch"), privateKey);
    EXPECT_TRUE(Ed25519::Verify(AsBytes("patch"), signature, publicKey));
    EXPECT_FALSE(Ed25519::Verify(AsBytes("patcH"), signature, publicKey));
    EXPECT_FALSE(Ed25519::Verify(AsBytes("patch"), signature, Ed25519::PublicKeyOf(RandomBytes(Ed25519::kKeySize))));
    // An empty key is answered with false, like a wrong one.
    EXPECT_FALSE(Ed25519::Verify(AsBytes("patch"), signature, {}));
}

TEST(Crypto, AnyChangeToSealedBytesIsNoticed) {
    const Bytes key = RandomBytes(kSealingKeySize);
    const Bytes sealed = SealWithKey(AsBytes("hunter2"), key);
    EXPECT_EQ(UnsealWithKey(sealed, key), ToBytes("hunter2"));
    // An empty secret comes back as an empty value, which is not the same as a failure to unseal.
    EXPECT_EQ(UnsealWithKey(SealWithKey({}, key), key), Bytes());
    // Flips one bit in every byte in turn and tries every shorter length, down to nothing at all.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes altered = sealed;
        altered[i] ^= 1;
        EXPECT_FALSE(UnsealWithKey(altered, key));
        EXPECT_FALSE(UnsealWithKey(ByteView(sealed).first(i), key));
    }
}

}  // namespace
}  // namespace Platform
