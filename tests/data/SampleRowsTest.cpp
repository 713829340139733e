// Checks that the sample rows agree with one another and with the rest of the content.

#include <gmock/gmock.h>

#include <regex>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_mall.h"
#include "engine/assets/Bundle.h"
#include "tests/support/Folders.h"
#include "tests/support/LogWatch.h"

namespace Common {
namespace {

// Loads the packaged content afresh for each test and puts it in scope, so that Instance() answers
// from these rows. The members depend on their order: the log watch is there before the loading
// starts, the path before the set, and the set outlives the scope that points to it.
class SampleRows : public testing::Test {
protected:
    static bool IsItem(uint32_t id) { return static_cast<bool>(Config_t_item::Instance()->GetConfig(id)); }
    bool IsPicture(const std::string& folder, const std::string& name) const {
        // The whole relative path is lowered, so the callers can pass folder and icon names in the
        // case the rows use.
        return std::filesystem::exists(package / ToLower("image/" + folder + "/" + name + ".u"));
    }

    Testing::LogWatch log;
    const std::filesystem::path package = Testing::ContentFolder() / "package";
    const TableSet tables = TableSet::Load(package);
    const TableSet::Scope use{tables};
};

TEST_F(SampleRows, EveryRewardAndPriceNamesAnItem) {
    // Searched for anywhere in a column's name and case-sensitive, so a column with a new kind of
    // name is passed over until its word is added here.
    const std::regex rewardColumn("Reward|Rewrad|Award|Price|Consume|Material|Item$|ItemId|Basic[MF]|Advanced[MF]");
    // Must match the whole cell: an id and a count, perhaps a third number, and then anything
    // after a '|'. "5" is not a reward, "1,4|2,4" is.
    const std::regex rewardText(R"(\d+,\d+(,-?\d+)?(\|.*)?)");
    for (const TableSchema& schema : AllTables()) {
        // The raw text is read, not the typed rows, so that one loop can cover every table without
        // knowing its row type.
        const std::string text = Engine::Bundle::Open(package / schema.BundlePath())->Read(schema.FileName());
        for (const std::string_view line : SplitNonEmpty(text, '\n')) {
            const auto cells = Split(line, '\t');
            for (size_t i = 0; i < cells.size(); ++i) {
                // Cells are paired with columns by position, so a file has to keep its columns in
                // the schema's order. A heading line falls through, since names do not match
                // rewardText.
                const std::string column(schema.columns[i].name);
                const std::string cell(cells[i]);
                if (!std::regex_match(cell, rewardText) || !std::regex_search(column, rewardColumn)) continue;
                for (const ItemInfo& reward : Utility::ConvertExcel::ParseRewards(cell)) {
                    EXPECT_TRUE(IsItem(reward.m_nItemID)) << schema.name << " " << column << ": " << cell;
                }
            }
        }
    }
    // A mall row names its item by a bare id, which the pattern above does not match.
    for (const auto& goods : Config_t_mall::Instance()->Array()) EXPECT_TRUE(IsItem(goods.f_ItemID)) << goods.f_ItemID;
}

TEST_F(SampleRows, EveryCountedKindHasAnItemAndCurrenciesHaveTheirNumbers) {
    using enum eConsumeItemType;
    const auto kinds = Config_t_consume::Instance();
    for (const auto kind : Engine::EnumValues<eConsumeItemType>()) {
        // Checks both ways: every kind but None has an item, and None has none.
        EXPECT_EQ(IsItem(kinds->GetConsumeItemID(kind)), kind != None) << Engine::EnumName(kind);
    }
    uint32_t number = 0;
    // The order of the list is the check: Gold is item 1, Pt 2, Gem 3 and PetCoin 4.
    for (const auto currency : {Gold, Pt, Gem, PetCoin}) EXPECT_EQ(kinds->GetConsumeItemID(currency), ++number);
}

TEST_F(SampleRows, NamedIconsExist) {
    for (const auto& item : Config_t_item::Instance()->Array()) {
        // An item may go without an icon, but a head icon below may not.
        EXPECT_TRUE(item.f_IconName.empty() || IsPicture("ItemIcon", item.f_IconName)) << item.f_IconName;
    }
    for (const auto& head : Config_t_head_icon::Instance()->Array())
        EXPECT_TRUE(IsPicture("HeadIcon", head.f_IconName)) << head.f_IconName;
    // None is what a key that matches no icon turns into, so a misspelt key shows up here.
    for (const auto& icon : Config_t_hud_config::Instance()->Array())
        EXPECT_NE(ParseStr2Enum(icon.f_FuncKey), HUDIconEnum::None);
}

TEST_F(SampleRows, ActivitiesAreOpenToday) {
    // Compared with the clock of the run, so a row with fixed dates would pass only between them,
    // while {today+n} moves along with the day of loading.
    for (const auto& activity : Config_t_activity::Instance()->Array()) {
        EXPECT_LT(DateTime::Parse(activity.f_BeginDate), DateTime::Now()) << activity.f_ID;
        EXPECT_GT(DateTime::Parse(activity.f_EndDate), DateTime::Now()) << activity.f_ID;
    }
}

}  // namespace
}  // namespace Common
