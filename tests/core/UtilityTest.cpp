/*
 * Checks helpers that turn table rows and colour codes into what the player sees. The table tests
 * first put a few rows in place as text, a header and then values, and the helpers look ids up in
 * them. Unknown ids and unreadable codes must give a default, not a failure.
 */
#include "core/utility/Utility.h"

#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_name_color.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/UiStage.h"

namespace Common::Utility {
namespace {

using Testing::GivenTable;
using UtilityTest = Testing::ClientSystemsTest;

TEST_F(UtilityTest, ReadsEveryFormOfColourCode) {
    // Three or four digits are the short forms, and alpha comes last: 00F0 is red 0, green 0, blue
    // 1, alpha 0. Empty text, other letters and a wrong count of digits give white.
    const std::pair<const char*, Color> cases[] = {
        {"FF0000", {1, 0, 0}},      {"#ff0000", {1, 0, 0}}, {"#0F0", {0, 1, 0}},   {"00F0", {0, 0, 1, 0}},
        {"00FF0000", {0, 1, 0, 0}}, {"", Color::kWhite},    {"zz", Color::kWhite}, {"00000", Color::kWhite},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ConvertHex2Color(text), color) << text;
}

TEST_F(UtilityTest, ItemHelpersFallBackForUnknownIds) {
    GivenTable<Config_t_item>({"f_ItemID;f_IconName;f_Type2", "1;frame_star;0", "2;scooter;22", "3;hat;9"});
    EXPECT_EQ(GetHeadFrameName(1), "frame_star");
    EXPECT_EQ(GetHeadFrameName(7), "head_frame_default");
    // Item 2 goes for its type 22 and item 7 because no row has it; the rest keep their order.
    EXPECT_EQ(RemoveVehicle({3, 2, 7, 1}), (std::vector<uint32_t>{3, 1}));
}

TEST_F(UtilityTest, AVipNameIsColouredAndShownAsWritten) {
    GivenTable<Config_t_name_color>({"f_Index;f_Resource;f_Stroke", "1;FF0000;0000FF"});
    Testing::UiStage stage;
    Label& label = stage.AddLabel("", {}, {200, 30});

    SetVipRoleNameColor(label, 1, "[00FF00]Eve[-]");
    EXPECT_EQ(label.PlainText(), "[00FF00]Eve[-]");
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0}));
    EXPECT_EQ(label.EffectColor(), (Color{0, 0, 1}));

    // Index 0 has no row, so the same label must lose the colour and the stroke of the call
    // before.
    SetVipRoleNameColor(label, 0, "Ann");
    EXPECT_EQ(label.GetColor(), Color::kWhite);
    EXPECT_EQ(label.Effect(), TextEffect::None);
}

}  // namespace
}  // namespace Common::Utility
