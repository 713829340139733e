/*
 * Pins the byte layout of the chat messages and the exact text of the attachment sent along with a
 * line. ExpectBody compares the body of a message built by Of with hex digits, grouped by field.
 */
#include "features/chat/ChatMessages.h"

#include "features/chat/ChatRecords.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;

const PlayerBaseInfo kAl{0x2711, SexType::Girl, 2, 0x0103, 4, 5, 6, "Al"};
// Numbers are little-endian: 0x2711 is 11270000 and the level 0x0103 is 0301. The name ends the
// record, as a two-byte length and its bytes.
const std::string kAlHex = "11270000 01 02 0301 04 05 06000000 0200 416c";

TEST(ChatMessages, ALineAndItsPushMatchTheirBytes) {
    // The length counts UTF-8 bytes and not characters: 舞 takes three and the exclamation mark
    // one, hence 0400.
    ExpectBody(GameMsg_C2S_Chat::Of(0x04030201u, 0x08070605u, uint8_t{3}, true, uint8_t{2}, uint8_t{7}, "舞!"),
               "01020304 05060708 03 01 02 07 0400 e8889e21");
    ExpectBody(GameMsg_S2C_ChatRes::Of(uint8_t{3}, false, uint8_t{2}, uint8_t{7}, uint8_t{4}, uint8_t{5}, kAl, "舞"),
               "03 00 02 07 04 05" + kAlHex + "0300 e8889e");
    ExpectBody(GameMsg_S2C_Chat_Private2Self::Of(kAl, true, "hi"), kAlHex + "01 0200 6869");
    ExpectBody(GameMsg_S2C_Chat_Announce::Of(uint8_t{5}, "a"), "05 0100 61");
}

TEST(ChatMessages, PropsMatchTheirBytes) {
    // Both maps and the inner lists start with a two-byte count. Type 2 has an empty list and is
    // still written, as 02 0000.
    const ChatPropsInfo props{{{1, 2}, {3, 4}}, {{1, {0, 9}}, {2, {}}}};
    ExpectBody(GameMsg_S2C_Chat_SyncPropsInfo::Of(props), "0200 0102 0304 0200 01 0200 00 09 02 0000");
    ExpectBody(GameMsg_C2S_Chat_UseProps::Of(uint8_t{2}, uint8_t{3}), "02 03");
    ExpectBody(GameMsg_C2S_Chat_BuyProps::Of(uint8_t{1}, uint8_t{4}), "01 04");
    ExpectBody(GameMsg_S2C_Chat_UsePropsRes::Of(-2), "feffffff");
    ExpectBody(GameMsg_S2C_Chat_BuyPropsRes::Of(0x01020304), "04030201");
    ExpectBody(GameMsg_S2C_Chat_NotifyUnlockProps::Of(uint8_t{2}, uint8_t{5}), "02 05");
}

TEST(ChatMessages, TheAttachmentOfATextCarriesTheSenderThenTheLineWithWideIds) {
    Client::ChatInfo info;
    info.Channel = Client::EChatShowTag::World;
    info.Content = "";
    info.BubbleID = 2;
    info.ColorID = 3;
    // This is 2^63 + 1, which a signed number would show as negative and a double would round. The
    // text has to say 9223372036854775809.
    info.RequestID = 0x8000000000000001ull;
    info.time = 1700000000;
    info.sender = kAl;
    EXPECT_EQ(
        Client::WriteChatAttachment(kAl, info),
        R"({ "data" : [{"m_nRoleID":10001,"m_nSex":1,"m_nVIPLevel":2,"m_nLevel":259,"m_nNameColor":4,)"
        R"("m_nHeadPhoto":5,"m_nHeadFrame":6,"m_strRoleName":"Al"}, {"Channel":1,"Content":"","FlagType":0,"BubbleID":2,"ColorID":3,"EmojiID":0,"IsVoice":false,)"
        R"("VoiceDuration":0,"RequestID":9223372036854775809,"HideVip":false,"time":1700000000,"IsHistory":false}] })");
}

}  // namespace
}  // namespace Modules::Network
