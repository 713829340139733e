/*
 * Lays out the round score message by hand, because a digest follows the fields on the wire.
 * Writing works the digest out from the fields and the check code, while reading keeps the one
 * that came in `receivedDigest`.
 */
#include "dance/DanceMessages.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/utility/MD5.h"

namespace Modules::Network {
namespace {

/// Every character outside ASCII becomes a question mark.
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        // UTF-8 continuation bytes look like 10xxxxxx. Skipping them gives one question mark per
        // character: the two bytes C3 A9 add a single one.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

}  // namespace

std::string GameMsg_C2S_SyncRoundScore::Digest(std::string_view checkCode) const {
    // Nothing separates the values, and `:d` prints a bool as 0 or 1: round 3, score 1200 and no
    // end burst add "312000".
    std::string text = fmt::format("{}{}{}{:d}", ToAscii(checkCode), m_nRound, m_nScore, m_bEndBurst);
    // The two key bytes are left out, as the server leaves them out.
    for (const RankInfo& rank : m_vectRanks) {
        text += fmt::format("{}{}{:d}{:d}{}{}", rank.m_nNodeType, rank.m_nRank, rank.m_bBurst, rank.m_bShowTime,
                            rank.m_nNoteLevel, rank.m_nSkillID);
    }
    return fmt::format("{:02x}", fmt::join(MD5::GetMd5Hash(text), ""));
}

void GameMsg_C2S_SyncRoundScore::Layout(WireWriter& wire) const {
    wire(m_nRound, m_nScore, m_bEndBurst, m_vectRanks, Digest(m_strMD5Code));
}

void GameMsg_C2S_SyncRoundScore::Layout(WireReader& wire) {
    wire(m_nRound, m_nScore, m_bEndBurst, m_vectRanks, receivedDigest);
}

}  // namespace Modules::Network
