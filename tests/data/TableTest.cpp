/*
 * Feeds small tables, written as text, through the table reader and checks what a caller then gets
 * from Instance(), the rows and their columns. GivenTable fills the set that Instance() finds by
 * default, and a TableSet::Scope puts another set in its place for one thread. Read is called
 * directly where the text is damaged or the day of loading matters. The last test needs no table:
 * it checks alone that Cached settles on one value when threads race to build it.
 */
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "data/TableReader.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_mood.h"
#include "engine/base/Error.h"
#include "engine/text/Localization.h"
#include "tests/data/GivenTable.h"
#include "tests/support/WorldTest.h"

namespace Common {
namespace {

using Testing::ColumnOf;
using testing::ElementsAre;
using Testing::GivenTable;

using TableTest = Testing::WorldTest;

TEST_F(TableTest, ALaterRowTakesThePlaceOfAnEarlierOneWithItsKey) {
    const auto& moods = GivenTable<Config_t_mood>({"f_moodID;f_Name_old", "7;old", "3;other", "7;new"});
    EXPECT_EQ(moods.GetConfig(7)->f_Name_old, "new");
    // The later row takes over the place of the first 7, ahead of 3, so the order is that in which
    // keys first appear. Array still holds all three rows.
    EXPECT_THAT(ColumnOf(moods.ConfigDic(), &Item_t_mood::f_Name_old), ElementsAre("new", "other"));
    EXPECT_EQ(moods.Array().size(), 3u);
}

TEST_F(TableTest, WhatIsMissingTestsFalseAndThrowsWhenUsed) {
    EXPECT_FALSE(Config_t_mood::Instance());
    // Instance() itself does not throw: it gives a handle that tests false, and using the handle
    // throws. A missing row behaves the same, and its message names the row type.
    EXPECT_THROW(Config_t_mood::Instance()->Array(), std::out_of_range);

    const auto row = GivenTable<Config_t_mood>({"f_moodID"}).GetConfig(1);
    EXPECT_FALSE(row);
    EXPECT_THAT([&] { row->f_Name(); }, testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("Item_t_mood")));
    EXPECT_THROW(GivenTable<Config_t_family_const>({"f_ID"}).First(), std::out_of_range);
}

TEST_F(TableTest, LocalizedColumnsFollowTheLanguage) {
    // The row is fetched before any texts are loaded. The cell is the key, and f_Name() looks it
    // up at each call, so a change of language needs no reload of the table.
    const auto mood = GivenTable<Config_t_mood>({"f_moodID;f_Name_old", "1;开心"}).GetConfig(1);
    auto& texts = Engine::Service<Engine::Localization>();
    texts.Load("KEY,Chinese,English\n开心,开心,Happy\n");
    texts.SetLanguage("English");
    EXPECT_EQ(mood->f_Name(), "Happy");
    texts.SetLanguage("Chinese");
    EXPECT_EQ(mood->f_Name(), "开心");
}

TEST_F(TableTest, TextThatCannotBeReadIsRefusedByLineAndKeepsTheEarlierTable) {
    GivenTable<Config_t_item>({"f_ItemID", "5"});
    // Text must end in a newline, or it counts as cut short, even if its last line looks whole.
    // Lines are counted from 1 with the heading included. 256 and -1 are numbers, but outside what
    // their columns hold.
    const std::pair<const char*, const char*> cases[] = {
        {"", "cut short"},
        {"f_ItemID\n1\n2", "cut short"},
        {"f_moodID\n1\n", "line 1: there is no column 'f_moodID'"},
        {"f_ItemID\tf_ItemID\n", "line 1: 'f_ItemID' is named twice"},
        {"f_ItemID\tf_Type2\n1\t2\n3\n", "line 3: 1 cells for 2 columns"},
        {"f_Type2\n256\n", "line 2: '256' is not a value of f_Type2"},
        {"f_ItemID\n-1\n", "'-1' is not a value of f_ItemID"},
        {"f_LightEffect\nyes\n", "'yes' is not a value of f_LightEffect"},
        {"f_Link\nhalf\\\n", "is not a value of f_Link"},
        {"f_Link\n{today+x}\n", "is not a value of f_Link"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { Engine::Service<TableSet>().Read(*FindTable("item"), text); },
                    testing::ThrowsMessage<Engine::Error>(testing::HasSubstr(complaint)));
    }
    // Several cases fail only after their heading and some rows were accepted, so the old table
    // may be replaced only once the whole text has been read.
    EXPECT_TRUE(Config_t_item::Instance()->GetConfig(5));
}

TEST_F(TableTest, DatesCountFromTheDayOfLoading) {
    const std::string text =
        Testing::TableText({"f_CouponID;f_BeginDate;f_EndDate", "1;{today-1} 00:00:00;{today}|{today+307}|{0}"});
    // The day is passed in to fix the results. One day back lands on a leap day and 307 days on
    // falls in the next year. The late hour must not push the day forward, and {0} is no day, so
    // it stays as written.
    Engine::Service<TableSet>().Read(*FindTable("coupon"), text, DateTime(2024, 3, 1, 23, 59, 0));
    const auto coupon = Config_t_coupon::Instance()->GetConfig(1);
    EXPECT_EQ(coupon->f_BeginDate, "2024-02-29 00:00:00");
    EXPECT_EQ(coupon->f_EndDate, "2024-03-01|2025-01-02|{0}");
}

TEST_F(TableTest, AThreadWithItsOwnSetDoesNotSeeTheClients) {
    GivenTable<Config_t_mood>({"f_moodID;f_Name_old", "1;client"});
    TableSet own;
    own.Read(*FindTable("mood"), Testing::TableText({"f_moodID;f_Name_old", "1;server"}));
    const auto name = [] { return Config_t_mood::Instance()->GetConfig(1)->f_Name_old; };
    {
        const TableSet::Scope use(own);
        EXPECT_EQ(name(), "server");
        // A new thread does not inherit the scope of the one that started it. The join keeps its
        // check inside the scope, where the two threads see different sets at the same moment.
        std::jthread([&] { EXPECT_EQ(name(), "client"); }).join();
    }
    EXPECT_EQ(name(), "client");
}

TEST(Cached, ThreadsThatBuildAtOnceAreAllGivenOneValue) {
    constexpr int kThreads = 4;
    Cached<int> cached;
    std::latch allBuilding(kThreads);
    const int* given[kThreads] = {};
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            given[i] = &cached.Get([&] {
                // Each builder waits until all four are inside, so a Get that held a lock while
                // building would hang here. Four different values are then built, and one has to
                // win.
                allBuilding.arrive_and_wait();
                return i;
            });
        });
    }
    // Destroying the threads joins them, so every pointer in given is written before it is read.
    threads.clear();
    // Compares addresses, not values: each caller must have been given the stored object itself,
    // not its own copy.
    EXPECT_THAT(given, testing::Each(&cached.Get([] { return -1; })));
}

}  // namespace
}  // namespace Common
