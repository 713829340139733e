/*
 * Pins the byte layout of the pet messages by comparing each body with hex text, where the spaces
 * only group the fields. Numbers are written with the low byte first and without padding, and
 * lists and strings start with a 16-bit count. The sample pets and item at the top are reused by
 * the pushes and replies, so a change to one of those layouts shows up in several tests.
 */
#include "features/pet/PetMessages.h"

#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Common::PetClothSkillType;
using Testing::ExpectBody;

// Pet 2 at full star, level 261, 1000 experience, mood 80, idle, named "Bo".
const PetBase kBo{2, 4, 0x0105, 1000, 80, 0, "Bo"};
// The fields are the id, star, 16-bit level, 32-bit experience, 16-bit mood, 32-bit end of work,
// and the name with its length. The level 0x0105 is written 05 01, and 1000, which is 0x03e8,
// becomes e8 03 00 00.
const std::string kBoHex = "02 04 0501 e8030000 5000 00000000 0200 426f";
// Pet 5 at no star, level 1, mood 10, working until 0x11223344, with the table's name.
const PetBase kFive{5, 0, 1, 0, 10, 0x11223344, ""};
// An empty name is still written as its length, so the pet ends in 0000.
const std::string kFiveHex = "05 00 0100 00000000 0a00 44332211 0000";

const ItemInfo kNectar{3006, 2, -1};
// Three 32-bit numbers: 3006 is 0x0bbe and becomes be 0b 00 00, then the count 2, then -1 with all
// its bits set.
const std::string kNectarHex = "be0b0000 02000000 ffffffff";

TEST(PetMessages, TheFullSyncCarriesTwoPetsAndTheRecipes) {
    // Carrying pet 2 in its costume, 3 chests picked, workshop 1 bought, the island open until 0x01020304.
    ExpectBody(GameMsg_S2C_Sprite_SyncInfo::Of(uint8_t{2}, PetClothSkillType::CosPlay, uint8_t{3}, uint8_t{1},
                                               0x01020304u, std::vector{kBo, kFive}, std::vector<uint8_t>{1, 3}),
               "02 01 03 01 04030201"
               "0200" +
                   kBoHex + kFiveHex + "0200 01 03");
    // With nothing yet, the two lists follow the eight fixed bytes.
    ExpectBody(GameMsg_S2C_Sprite_SyncInfo{}, "00 00 00 00 00000000 0000 0000");
}

TEST(PetMessages, PushesMatchTheirBytes) {
    ExpectBody(GameMsg_S2C_System_DataReset{}, "");
    // The first field is a signed 64-bit number, so -2 fills eight bytes, fe followed by seven ff.
    // The other three fields take four bytes each.
    const PetItemData lamp{-2, 3002, 5, 0x0a0b0c0d};
    const std::string lampHex = "feffffffffffffff ba0b0000 05000000 0d0c0b0a";
    ExpectBody(GameMsg_S2C_Sprite_SyncBag::Of(std::vector{lamp}), "0100" + lampHex);
    ExpectBody(GameMsg_S2C_Sprite_InfoUpdate::Of(std::vector{kFive}), "0100" + kFiveHex);
    // The two lists have a count each, so an update without content is four bytes long. The 64-bit
    // ids come first and the items after them.
    ExpectBody(GameMsg_S2C_Sprite_ItemUpdate{}, "0000 0000");
    ExpectBody(GameMsg_S2C_Sprite_ItemUpdate::Of(std::vector<int64_t>{7}, std::vector{lamp}),
               "0100 0700000000000000 0100" + lampHex);

    // A job is 7 bytes; a helper's place 12, with the friend and the rewards waiting.
    const PetWorkShopBase job{1, 2, 3, 0x00000258};
    // A helper's place is written as the seven bytes of a job, then four for the friend and one
    // for the waiting rewards, which makes twelve. Here 0x2711 becomes 11 27 00 00.
    PetAssistWorkShop help;
    help.m_nWorkShpID = 4;
    help.m_nWorkingSprite = 5;
    help.m_nSpriteStar = 1;
    help.m_nWorkEndTime = 0x10;
    help.m_nFriendID = 0x2711;
    help.m_nAccumRewardCount = 2;
    const std::string helpHex = "04 05 01 10000000 11270000 02";
    ExpectBody(GameMsg_S2C_Sprite_SyncWorkShop::Of(std::vector{job}, std::vector{help}),
               "0100 01 02 03 58020000 0100" + helpHex);
    // A single place is sent without a count in front, unlike the list in the message above.
    ExpectBody(GameMsg_S2C_Sprite_UpdateAssistWorkShop::Of(help), helpHex);
}

TEST(PetMessages, RequestsMatchTheirBytes) {
    ExpectBody(GameMsg_C2S_Sprite_UseTicket::Of(3001u), "b90b0000");
    ExpectBody(GameMsg_C2S_Sprite_Catch::Of(uint16_t{0x0102}, uint8_t{2}), "0201 02");
    // Ten eggs of item 4001 with the second chance-raising item.
    ExpectBody(GameMsg_C2S_Sprite_OpenEgg::Of(4001u, uint8_t{1}, uint8_t{2}), "a10f0000 01 02");
    ExpectBody(GameMsg_C2S_Sprite_LevelUp::Of(uint8_t{3}, true), "03 01");
    ExpectBody(GameMsg_C2S_Sprite_Rename::Of(uint8_t{7}, ""), "07 0000");
    // The length counts bytes and not characters: this one character takes three bytes in UTF-8,
    // hence 0300.
    ExpectBody(GameMsg_C2S_Sprite_Rename::Of(uint8_t{7}, "喵"), "07 0300 e596b5");
    ExpectBody(GameMsg_C2S_Sprite_Breakthrough::Of(uint8_t{3}), "03");
    ExpectBody(GameMsg_C2S_Sprite_Play::Of(3003u, uint8_t{1}, uint8_t{2}), "bb0b0000 01 02");
    ExpectBody(GameMsg_C2S_Sprite_Carry::Of(uint8_t{0}), "00");
    ExpectBody(GameMsg_C2S_Sprite_UseClothSkill::Of(uint8_t{1}, uint8_t{3}), "01 03");
    ExpectBody(GameMsg_C2S_Sprite_PickToolChest::Of(uint16_t{9}), "0900");
    ExpectBody(GameMsg_C2S_Sprite_UnlockFormula::Of(uint8_t{2}), "02");
    // The amount is 16 bits wide: 300 is 0x012c and is written 2c 01.
    ExpectBody(GameMsg_C2S_Sprite_FormulaSynthetize::Of(uint8_t{2}, uint16_t{300}), "02 2c01");
    ExpectBody(GameMsg_C2S_Sprite_UnlockWorkShop::Of(uint8_t{2}), "02");
    ExpectBody(GameMsg_C2S_Sprite_WorkShopBeginWork::Of(uint8_t{2}, uint8_t{1}), "02 01");
    ExpectBody(GameMsg_C2S_Sprite_GetWorkShopReward::Of(uint8_t{4}), "04");
    ExpectBody(GameMsg_C2S_Sprite_LookFriendWorkShop::Of(0x2711u), "11270000");
    ExpectBody(GameMsg_C2S_Sprite_AssistFriend::Of(0x2711u, uint8_t{4}, uint8_t{1}), "11270000 04 01");
}

TEST(PetMessages, RepliesMatchTheirBytes) {
    // The replies that have a result code start with it as a 32-bit number, and 0 is success.
    const std::string ok = "00000000";
    ExpectBody(GameMsg_S2C_Sprite_UseTicketRes::Of(0u, 0x01020304u), ok + "04030201");
    ExpectBody(GameMsg_S2C_Sprite_CatchRes::Of(0u, std::vector{kNectar}), ok + "0100" + kNectarHex);
    ExpectBody(GameMsg_S2C_Sprite_OpenEggRes::Of(0u, std::vector{kNectar, kNectar}),
               ok + "0200" + kNectarHex + kNectarHex);
    ExpectBody(GameMsg_S2C_Sprite_LevelUpRes::Of(0u, uint16_t{12}), ok + "0c00");
    // A non-zero code shows the byte order that the zeros of the other replies cannot: 0x0000c351
    // becomes 51 c3 00 00.
    ExpectBody(GameMsg_S2C_Sprite_RenameRes::Of(0x0000c351u), "51c30000");
    // The item follows the code directly. It is a single item and not a list, so it has no count,
    // unlike the 0100 in the reply to a catch.
    ExpectBody(GameMsg_S2C_Sprite_BreakthroughRes::Of(0u, kNectar), ok + kNectarHex);
    ExpectBody(GameMsg_S2C_Sprite_PlayRes::Of(0u), ok);
    ExpectBody(GameMsg_S2C_Sprite_CarryRes::Of(0u), ok);
    ExpectBody(GameMsg_S2C_Sprite_UseClothSkillRes::Of(0u), ok);
    // A pick without rewards still writes the list's count of zero.
    ExpectBody(GameMsg_S2C_Sprite_PickToolChestRes::Of(0u, std::vector<ItemInfo>{}), ok + "0000");
    ExpectBody(GameMsg_S2C_Sprite_UnlockFormulaRes::Of(0u), ok);
    ExpectBody(GameMsg_S2C_Sprite_FormulaSynthetizeRes::Of(0u), ok);
    ExpectBody(GameMsg_S2C_Sprite_UnlockWorkShopRes::Of(0u), ok);
    ExpectBody(GameMsg_S2C_Sprite_WorkShopBeginWorkRes::Of(0u, 0x00000258u), ok + "58020000");
    // The flag takes one byte between the code and the item.
    ExpectBody(GameMsg_S2C_Sprite_GetWorkShopRewardRes::Of(0u, true, kNectar), ok + "01" + kNectarHex);
    // No result code: a friend without jobs is an empty list.
    ExpectBody(GameMsg_S2C_Sprite_LookFriendWorkShopRes{}, "0000");
    // A workshop in which nobody works is sent as a full job of seven bytes, with zeros after its
    // number.
    ExpectBody(GameMsg_S2C_Sprite_LookFriendWorkShopRes::Of(std::vector{PetWorkShopBase{4, 0, 0, 0}}),
               "0100 04 00 00 00000000");
    ExpectBody(GameMsg_S2C_Sprite_AssistFriendRes::Of(0u, 0x10u), ok + "10000000");
}

}  // namespace
}  // namespace Modules::Network
