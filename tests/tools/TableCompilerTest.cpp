/*
 * Compiles YAML tables and reads them back through the client's own table classes, then checks
 * that faulty YAML is refused with its place. Rows go from Source::Parse through AddFile into the
 * compiler, out as StoredText, and into a TableSet that the Config classes look up. Files have to
 * be added before the text is taken.
 */
#include "tools/content/tables/TableCompiler.h"

#include <gmock/gmock.h>

#include "data/TableSet.h"
#include "data/tables/Config_t_check_camera.h"
#include "data/tables/Config_t_item.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {
namespace {

using namespace Common;

class TableCompilerTest : public testing::Test {
protected:
    // With no translations at all, Chinese text in a cell is a mistake, which one of the cases
    // below relies on.
    const TextCatalog noTexts{};
    TableCompiler compiler{noTexts};
};

TEST_F(TableCompilerTest, TheClientReadsBackWhatTheFilesSay) {
    // 4294967295 is the largest unsigned 32-bit number. The link holds a real tab, a backslash
    // followed by n, a real line break and a closing space, all of which must survive storage.
    // Rows may be lists in the order of `columns` or maps, and a lone map is a table of one row.
    compiler.AddFile(Source::Parse(R"(
item:
  - same: {f_Type1: PetItem, f_SexNeed: 1}
    columns: [f_ItemID, f_Link]
    rows:
      - [4294967295, "tab\there\\n\nnext "]
      - {f_ItemID: 2, f_LightEffect: true}
check_camera: {f_ItemID: 1, offsetV3: [0.1, -2, 3], f_CameraDistance: 1.7}
)",
                                   "first.yaml"));
    compiler.AddFile(Source::Parse("item: {f_ItemID: 3}", "second.yaml"));

    TableSet tables;
    for (const TableSchema& schema : AllTables()) tables.Read(schema, compiler.StoredText(schema));
    // Instance() takes no argument, so the scope has to live for as long as the tables are looked
    // up.
    const TableSet::Scope use(tables);
    const auto& items = Config_t_item::Instance()->Array();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].f_ItemID, 4294967295u);
    EXPECT_EQ(items[0].f_Link, "tab\there\\n\nnext ");
    EXPECT_EQ(items[1].f_Type1, Item_1stType::PetItem);
    EXPECT_EQ(items[1].f_SexNeed, SexType::Girl);
    EXPECT_TRUE(items[1].f_LightEffect);
    // The `same` values of the first file do not reach the second, so this row keeps the default
    // type.
    EXPECT_EQ(items[2].f_Type1, Item_1stType::Equip);
    EXPECT_EQ(Config_t_check_camera::Instance()->GetConfig(1)->offsetV3, Engine::Vec3(0.1f, -2, 3));
    EXPECT_EQ(Config_t_check_camera::Instance()->GetConfig(1)->f_CameraDistance, 1.7f);
}

TEST_F(TableCompilerTest, MistakesAreRefusedWithFileAndLine) {
    // YAML, the place that opens the message, and part of the complaint. A key left out counts as
    // 0, so it clashes with a written 0. Chat rows are keyed by type and index together: 1/1 and
    // 2/1 differ, but Emoji/1 repeats the first.
    const std::array<const char*, 3> cases[] = {
        {"\nitems: {f_ItemID: 1}", "bad.yaml:2:", "no table 'items'"},
        {"item:\n  f_ItemID: 1\n  f_Colour: 2", "bad.yaml:3:", "no column 'f_Colour'"},
        {"item:\n  rows: []\n  columns: [f_Id]", "bad.yaml:3:", "no column 'f_Id'"},
        {"item:\n  f_ItemID: 1\n  f_Type2: 256", "bad.yaml:3:", "255"},
        {"item:\n  f_ItemID: -1", "bad.yaml:2:", "-1"},
        {"item:\n  f_SexNeed: 3", "bad.yaml:2:", "one of Boy, Girl, Both"},
        {"item:\n  f_SexNeed: boy", "bad.yaml:2:", "one of Boy, Girl, Both"},
        {"equip:\n  f_Speed: 1e99", "bad.yaml:2:", "out of range"},
        {"item:\n  columns: [f_ItemID, f_Gene]\n  rows:\n    - [1, 2,3]", "bad.yaml:4:", "3 values for 2 columns"},
        {"item:\n  same: {f_ItemID: 1}\n  rows:\n    - {f_ItemID: 2}", "bad.yaml:4:", "given twice"},
        {"mood:\n  - {f_moodID: 7}\n  - {f_moodID: 7}", "bad.yaml:3:", "f_moodID 7, at bad.yaml:2"},
        {"mood:\n  - {f_moodID: 0}\n  - {f_FirstOrder: 1}", "bad.yaml:3:", "f_moodID 0"},
        {"chat:\n  - {f_Type: 1, f_Index: 1}\n  - {f_Type: 2, f_Index: 1}\n  - {f_Type: Emoji, f_Index: 1}",
         "bad.yaml:4:", "at bad.yaml:2"},
        {"family_const:\n  - {f_ID: 1}\n  - {f_ID: 2}", "bad.yaml:3:", "its one row"},
        {"mood:\n  f_Name_old: Fine|开心", "bad.yaml:2:", "'开心' has no English"},
        {"coupon:\n  f_EndDate: '{today+a week}'", "bad.yaml:2:", "a date is written"},
    };
    for (const auto& [yaml, place, complaint] : cases) {
        // A new compiler for each case keeps rows of earlier cases from clashing with its keys.
        EXPECT_THAT([&] { TableCompiler(noTexts).AddFile(Source::Parse(yaml, "bad.yaml")); },
                    testing::ThrowsMessage<SourceError>(
                        testing::AllOf(testing::StartsWith(place), testing::HasSubstr(complaint))))
            << yaml;
    }
}

}  // namespace
}  // namespace Content
