/*
 * Checks how a room's tag declaration is read for display and how taps on tags build a new one. A
 * declaration is two numbers joined by an underscore, with -1 for an empty slot.
 */
#include <gtest/gtest.h>

#include "features/party/ui/UI_CreatePartyRoom.h"
#include "features/room/ui/UI_Cell_Party.h"

namespace Modules::UI {
namespace {

// A missing second piece reads as 1 here, so "4" gives 4 and 1, whereas the settings window's
// TagsOf gives -1 for it. A piece that is no number reads as 0, and a third piece is ignored.
TEST(PartyRoomTags, TheDeclarationGivesTwoTagsAsOtherClientsReadThem) {
    const struct {
        const char* declaration;
        int32_t first, second;
    } cases[] = {
        {"3_5", 3, 5}, {"3_-1", 3, -1}, {"-1_2", -1, 2}, {"", 0, 1},    {"4", 4, 1},
        {"x_2", 0, 2}, {"2_y", 2, 0},   {"1_2_3", 1, 2}, {"9_0", 9, 0},
    };
    for (const auto& [declaration, first, second] : cases) {
        EXPECT_EQ(UI_Cell_Party::TagsOf(declaration), std::pair(first, second)) << declaration;
    }
}

TEST(PartyRoomTags, ATagOutsideTheSixHasNoName) {
    EXPECT_EQ(UI_Cell_Party::GetRoomTagName(-1), "");
    EXPECT_EQ(UI_Cell_Party::GetRoomTagName(6), "");
}

TEST(PartyRoomTags, TapsFillTheSlotsInTurnAndEmptyAChosenOne) {
    UI_Cell_RoomTag::Choice choice;
    EXPECT_EQ(choice.Declaration(), "-1_-1");
    for (const int32_t tag : {0, 1, 2}) choice.Tap(tag);
    EXPECT_EQ(choice.Declaration(), "2_1") << "2 takes the first slot from 0";
    choice.Tap(2);
    EXPECT_EQ(choice.Declaration(), "-1_1");
    choice.Tap(4);
    EXPECT_EQ(choice.Declaration(), "4_1") << "the emptied slot takes the next tag";
    // Tapping the chosen 1 empties the second slot, so 5 must go there and leave the 4 in the
    // first slot alone.
    choice.Tap(1);
    choice.Tap(5);
    EXPECT_EQ(choice.Declaration(), "4_5");
}

}  // namespace
}  // namespace Modules::UI
