/*
 * Runs tables of cases over the text forms that the party windows read: a room's stored tag
 * declaration, turned back into a choice the player can go on editing, and the count typed for a
 * gift. The code under test is reached through static functions and a plain value, so no window is
 * opened.
 */
#include <gtest/gtest.h>

#include "features/party/ui/UI_ChangePartyRoomInfoWnd.h"
#include "features/party/ui/UI_Party_SendGift.h"

namespace Modules::UI {
namespace {

// The last column tells whether the next tap fills the first slot. "4_-1" has only its second slot
// free, so it is false; "4_1" is full and starts over at the first. Text that is no number reads
// as 0, while a missing second piece reads as -1.
TEST(PartySettings, TheRoomsDeclarationGivesTheChosenTagsAndTheSlotForTheNextOne) {
    const struct {
        const char* declaration;
        int32_t first, second;
        bool nextIsFirst;
    } cases[] = {
        {"4_-1", 4, -1, false}, {"4_1", 4, 1, true}, {"-1_3", -1, 3, true}, {"-1_-1", -1, -1, true},
        {"", 0, -1, false},     {"5", 5, -1, false}, {"x_2", 0, 2, true},
    };
    for (const auto& [declaration, first, second, nextIsFirst] : cases) {
        const UI_Cell_RoomTag::Choice tags = UI_ChangePartyRoomInfoWnd::TagsOf(declaration);
        EXPECT_EQ(tags.tagIndex1, first) << declaration;
        EXPECT_EQ(tags.tagIndex2, second) << declaration;
        EXPECT_EQ(tags.isFirstTag, nextIsFirst) << declaration;
    }
}

TEST(PartySettings, ANewTagAfterOneChosenTagGoesIntoTheEmptySlot) {
    UI_Cell_RoomTag::Choice tags = UI_ChangePartyRoomInfoWnd::TagsOf("4_-1");
    tags.Tap(2);
    EXPECT_EQ(tags.Declaration(), "4_2");
}

// The whole text must be a number: "12x" gives 1, not 12. Too large a value is cut to 999 even
// when it does not fit 32 bits, as with 99999999999.
TEST(PartyGifts, ATypedCountIsOneToNineHundredNinetyNine) {
    const struct {
        const char* typed;
        uint32_t count;
    } cases[] = {
        {"5", 5},  {"999", 999}, {"1000", 999}, {"0", 1},          {"abc", 1},
        {"", 1},   {"-3", 1},    {"12x", 1},    {"99999999999", 999}, {"007", 7},
    };
    for (const auto& [typed, count] : cases) EXPECT_EQ(UI_Party_SendGift::ParseCount(typed), count) << typed;
}

}  // namespace
}  // namespace Modules::UI
