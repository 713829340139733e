/*
 * Checks the lookups that the table classes offer on top of their rows: indexes, parsed lists,
 * fallbacks and small calculations. A test fills the tables it needs through GivenTable, where the
 * first line names the columns and ";" separates cells, then queries the table or a row. Tables
 * that refer to others, such as gifts to items, get those filled first. Many rows are malformed or
 * duplicated so that both the result and the logged error can be checked.
 */
#include <gmock/gmock.h>

#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_check_camera.h"
#include "data/tables/Config_t_clothing_shop.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_partner.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_equip_put_pos.h"
#include "data/tables/Config_t_face.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_help.h"
#include "data/tables/Config_t_hud_config.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "data/tables/Config_t_language.h"
#include "data/tables/Config_t_level_lock.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_name.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_scene.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_showlove.h"
#include "data/tables/Config_t_specialgift.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_level.h"
#include "data/tables/Config_t_system_config.h"
#include "data/tables/Config_t_task.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "data/tables/Config_t_vip.h"
#include "data/tables/Config_t_yacht_level.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "features/vip/SpecialGiftChargeInfo.h"
#include "scene/SceneParam.h"
#include "tests/data/GivenTable.h"
#include "tests/support/WorldTest.h"

namespace Common {
namespace {

using Testing::ColumnOf;
using testing::ElementsAre;
using Testing::GivenTable;
using testing::IsEmpty;

using testing::Pair;
using TableLookups = Testing::WorldTest;
using enum SexType;

TEST_F(TableLookups, OnlyWearableFacePartsAreFacesForTheTable) {
    const auto& items =
        GivenTable<Config_t_item>({"f_ItemID;f_Type1;f_Type2", "1;0;21", "2;0;22", "3;0;26", "4;1;23", "5;1;21"});
    // Each case holds the id, the table's answer and the row's. A row goes by both types, so 21 is
    // a face with f_Type1 0 but not with 1. The table also demands f_Type1 0, which is why item 4
    // is a face only by its row.
    const std::tuple<uint32_t, bool, bool> cases[] = {
        {1, true, true}, {2, false, false}, {3, true, true}, {4, false, true}, {5, false, false}};
    for (const auto& [id, byTable, byRow] : cases) {
        EXPECT_EQ(items.IsFace(id), byTable) << id;
        EXPECT_EQ(items.GetConfig(id)->IsFace(), byRow) << id;
    }
    EXPECT_FALSE(items.IsFace(6));
}

TEST_F(TableLookups, AKindHasItsLatestItemButEveryItemKeepsItsKind) {
    // Both rows are of kind 3. From kind to item the later row wins, giving 31, while from item to
    // kind 30 still finds Gem.
    const auto& kinds = GivenTable<Config_t_consume>({"f_ConsumeID;f_ItemID", "3;30", "3;31"});
    EXPECT_EQ(kinds.GetConsumeItemID(eConsumeItemType::Gem), 31u);
    EXPECT_EQ(kinds.GetConsumeItemType(30), eConsumeItemType::Gem);
    EXPECT_EQ(kinds.GetConsumeItemID(eConsumeItemType::Gold), 0u);
    EXPECT_EQ(kinds.GetConsumeItemType(32), eConsumeItemType::None);
}

TEST_F(TableLookups, GiftListsSkipWhatIsMalformedAndReadTheRest) {
    GivenTable<Config_t_item>({"f_ItemID;f_Type1", "5;0", "6;1"});
    const auto gift = GivenTable<Config_t_gift>({"f_ItemId;f_DropMaleId;f_PreviewIDF;f_FirstDisplayFemaleID",
                                                 "1;101,102|x|103|104,105,106;7|6|5;9|y||5"})
                          .GetConfig(1);
    // The entry "101,102" yields both numbers, "103" yields itself, and the three-number entry
    // yields only its first, 104. The unreadable "x" costs just its own place.
    EXPECT_THAT(gift->DropMaleIds(), ElementsAre(101, 102, 103, 104));
    EXPECT_TRUE(log.TakeError("'x'"));
    EXPECT_THAT(gift->DropFemaleId(), IsEmpty());
    // Of 7, 6 and 5 only 5 is left: 7 has no item row, and 6 differs from 5 in its f_Type1.
    EXPECT_THAT(gift->PreviewIDFList(), ElementsAre(5));
    EXPECT_TRUE(log.TakeError("ItemID not find:7"));
    // The result follows the order of the ids passed in, not that of the cell "9|y||5". Item 9 has
    // no row in the item table, so this list is not checked against it.
    EXPECT_THAT(gift->GetSameFirstDisplayList(Girl, {5, 7, 9}), ElementsAre(5, 9));
    EXPECT_TRUE(log.TakeError("'y'"));
    EXPECT_THAT(gift->GetSameFirstDisplayList(Boy, {5, 7, 9}), IsEmpty());

    // The third number of an entry is optional and is 0 when absent, as for item 5.
    const auto drop = GivenTable<Config_t_drop>({"f_DropId;f_ItemId", "101;5,2|6,1,60"}).GetConfig(101);
    EXPECT_THAT(drop->m_DropData, ElementsAre(ItemInfo{5, 2, 0}, ItemInfo{6, 1, 60}));
}

TEST_F(TableLookups, RaisedChancesNeedACoveredDayAndADailyWindow) {
    // With coverage type 1 the dates are weekdays, here Saturday (6) and Sunday (0); with type 2
    // they are a begin and an end. Row 2 still has both once "soon" is dropped, row 3 lacks an
    // end, and the type of row 4 never raises anything.
    const auto& gifts = GivenTable<Config_t_gift>({
        "f_ItemId;f_CoverageType;f_CoverageDate;f_OpenTimePeriod",
        "1;1;6|0;10:00,12:00|noon,night|20:00,22:00",
        "2;2;2024-03-02 11:00:00|soon|2024-03-04 11:00:00;10:00,12:00",
        "3;2;2024-03-01 00:00:00;10:00,12:00",
        "4;0;6;10:00,12:00",
    });
    // 2 March 2024 is a Saturday.
    const std::tuple<uint32_t, const char*, bool> cases[] = {
        {1, "2024-03-02 21:00", true},  {1, "2024-03-02 13:00", false}, {1, "2024-03-02 22:00", false},
        {1, "2024-03-03 10:00", true},  {1, "2024-03-04 21:00", false}, {2, "2024-03-02 10:59", false},
        {2, "2024-03-02 11:00", true},  {2, "2024-03-03 15:00", false}, {2, "2024-03-04 11:00", false},
        {3, "2024-03-02 11:00", false}, {4, "2024-03-02 11:00", false},
    };
    // Begins are inclusive and ends exclusive, for windows and periods alike: gift 1 is raised at
    // 10:00 but not at 22:00, gift 2 at its first 11:00 but not at its last. Gift 2 at 15:00 on 3
    // March is within its dates but outside its daily window.
    for (const auto& [id, time, raised] : cases) {
        const auto now = static_cast<int32_t>(Utility::ConvertTime::Stamp(DateTime::Parse(time)));
        EXPECT_EQ(gifts.GetConfig(id)->IsInUpProbabilityTime(now), raised) << id << " at " << time;
    }
    EXPECT_TRUE(log.TakeError("noon,night"));
    EXPECT_TRUE(log.TakeError("soon"));
}

TEST_F(TableLookups, JudgeWindowsAndBaseScoresStopAtAMalformedEntry) {
    const auto& settings = GivenTable<Config_t_system_config>({"f_id;f_value", "1;0.1|0.2|x|0.4", "3;-0.5||0.5"});
    // Reading stops at "x", so the valid 0.4 after it is not used and the rest of the four values
    // stay 0. Gift lists, by contrast, skip a bad entry and go on.
    EXPECT_THAT(settings.BubbleJudgeRange(), ElementsAre(0.1f, 0.2f, 0, 0));
    EXPECT_TRUE(log.TakeError("泡泡模式判定值配置错误:0.1|0.2|x|0.4, exception:"));
    // An empty entry is no error: it is skipped and the next number moves up.
    EXPECT_THAT(settings.AuJudgeRange(), ElementsAre(-0.5f, 0.5f));
    EXPECT_THAT(settings.TrackJudgeRange(), IsEmpty());
    EXPECT_TRUE(log.TakeError("no setting 4"));

    EXPECT_THAT(GivenTable<Config_t_dance_au>({"f_AUBaseScore", "100|x|300"}).AuLevelScoreBasic(),
                ElementsAre(100, 0, 0));
    EXPECT_TRUE(log.TakeError("劲舞模式基础分配置错误:100|x|300, exception:"));
}

TEST_F(TableLookups, HiddenLanguagesAreKnownButNotOffered) {
    const auto& languages =
        GivenTable<Config_t_language>({"f_Index;f_LocalizationText;f_IsShow", "4;Thai;0", "2;Chinese;1"});
    EXPECT_THAT(languages.GetAllLanguage(), ElementsAre(2));
    EXPECT_FALSE(languages.GetConfigByLocText("Thai"));
    EXPECT_EQ(languages.GetIndexByLocText("Thai"), 4);
    // Names are matched with their case, so "chinese" is unknown and gets the fallback index 1
    // instead of 2.
    EXPECT_EQ(languages.GetIndexByLocText("chinese"), 1);
    EXPECT_EQ(languages.GetLocTextByIndex(9), "English");
}

TEST_F(TableLookups, ARandomNameMixesTwoRows) {
    const auto& names = GivenTable<Config_t_name>({"f_name1;f_name3", "A;x", "B;y"});
    std::set<std::string> drawn;
    // With two rows there are four mixtures. If they are equally likely, 200 draws miss one with a
    // chance of about 4 * 0.75^200, which is negligible. The set sorts them, so the order of
    // drawing does not matter.
    for (int i = 0; i < 200; ++i) drawn.insert(names.GetRandomName());
    EXPECT_THAT(drawn, ElementsAre("A x", "A y", "B x", "B y"));
    EXPECT_EQ(GivenTable<Config_t_name>({"f_name1"}).GetRandomName(), "");
}

TEST_F(TableLookups, SensitiveWordsAreMaskedInALowerCasedText) {
    // The text "Bad\\r" holds a backslash and an r, not a line end; the word must still match
    // "bad".
    const auto& filter = GivenTable<Config_t_sensitive>({"f_key", "ab", "abc", "Bad\\r", "", "笨蛋", "éé"});
    // The written text, the text afterwards and the last word found. The shortest word wins, so
    // "xABcd" loses "ab" and not "abc". The search goes on behind a hit, so "abad" has no "bad"
    // left. A hit lowers the case of the whole text, while a text without one keeps its capitals.
    // Stars count characters, not bytes: two for "笨蛋".
    const std::array<const char*, 3> cases[] = {
        {"xABcd", "x**cd", "ab"}, {"Hello", "Hello", ""}, {"Hello BAD", "hello ***", "bad"},
        {"Oh ba", "Oh ba", ""},   {"abad", "**ad", "ab"}, {"bad大笨蛋!", "***大**!", "笨蛋"},
        {"ÖÉÉ", "ö**", "éé"},     {"", "", ""},
    };
    for (const auto& [written, shown, lastWord] : cases) {
        std::string text = written;
        // Starts with a leftover value, so a call that did not write the word would be noticed.
        std::string word = "stale";
        EXPECT_EQ(filter.IsContainSensitiveWords(text, word), *lastWord != '\0') << written;
        EXPECT_EQ(text, shown);
        EXPECT_EQ(word, lastWord);
    }
}

TEST_F(TableLookups, ALevelUpUnlocksWhatLiesAboveTheOldLevel) {
    const auto& locks = GivenTable<Config_t_level_lock>({"f_limit", "10", "5", "6", "11"});
    // The old level is excluded and the new one included: of 10, 5, 6 and 11, only 10 and 6 lie
    // above 5 and up to 10. They come in table order, not sorted.
    EXPECT_THAT(ColumnOf(locks.GetFuncNew(5, 10), &Item_t_level_lock::f_limit), ElementsAre(10, 6));
    EXPECT_THAT(locks.GetFuncNew(10, 10), IsEmpty());
}

TEST_F(TableLookups, UnknownIdsHaveTheirStandIns) {
    const auto& scenes = GivenTable<Config_t_scene>({"f_SceneID;f_SceneType;f_Resources", "1;3;stage"});
    EXPECT_EQ(scenes.GetSceneParamByID(1).utility_name, "stage_utility");
    EXPECT_EQ(scenes.GetSceneParamByID(2), SceneParam());
    EXPECT_EQ(scenes.GetSceneTypeByID(2), SceneType::None);
    // An unknown icon falls back to the first row of the table, id 4, and not to the lowest id.
    EXPECT_EQ(GivenTable<Config_t_head_icon>({"f_ID;f_IconName", "4;first", "1;second"}).GetIconName(9), "first");
    // HelpType::None finds nothing although the table has a row for 0.
    EXPECT_FALSE(GivenTable<Config_t_help>({"f_functionID", "0"}).GetConfig(HelpType::None));
}

TEST_F(TableLookups, IndexesThatRefuseDuplicatesKeepTheFirstRowAndGoOn) {
    // The key "hud_vip" differs from the enumerator hud_Vip in case and is rejected, yet the rows
    // behind it are still read. An order of -1 makes an icon inactive.
    const auto& icons = GivenTable<Config_t_hud_config>(
        {"f_FuncKey;f_Order", "hud_menu_bag;3", "hud_menu_bag;4", "hud_vip;5", "hud_menu_pet;6", "hud_menu_fb;-1"});
    EXPECT_EQ(icons.GetOrder(HUDIconEnum::hud_menu_bag), 3);
    EXPECT_EQ(icons.GetOrder(HUDIconEnum::hud_menu_pet), 6);
    EXPECT_FALSE(icons.IsHUDIconActive(HUDIconEnum::hud_Vip));
    EXPECT_FALSE(icons.IsHUDIconActive(HUDIconEnum::hud_menu_fb));
    EXPECT_TRUE(log.TakeError("duplicate icon : hud_menu_bag"));
    EXPECT_TRUE(log.TakeError("parse FuncEnum Fail : hud_vip"));
    EXPECT_TRUE(log.TakeError("eIcon can not be parse : hud_vip"));

    const auto& parts = GivenTable<Config_t_character_repaint>({"f_ID;f_ItemID", "1;10", "1;11", "2;20"});
    EXPECT_EQ(parts.GetItemIdById(1), 10u);
    EXPECT_EQ(parts.GetItemIdById(2), 20u);
    EXPECT_TRUE(log.TakeError("duplicate id : 1"));

    // Chat rows are keyed by type and index together, so index 3 may occur once for each type;
    // only the second row of type 2 is a duplicate.
    const auto& props = GivenTable<Config_t_chat>({"f_Type;f_Index;f_Icon", "2;3;first", "2;3;second", "1;3;emoji"});
    EXPECT_EQ(props.GetConfig(3, ChatPropShowType::Bubble)->f_Icon, "first");
    EXPECT_EQ(props.GetConfig(3, ChatPropShowType::Emoji)->f_Icon, "emoji");
    // An index of 259 must not be cut to eight bits, where it would become 3 and find the emoji
    // row.
    EXPECT_FALSE(props.GetConfig(256 + 3, ChatPropShowType::Emoji));
    EXPECT_FALSE(props.GetConfigByType(ChatPropShowType::Text));
    EXPECT_TRUE(log.TakeError("duplicate index 3"));
}

TEST_F(TableLookups, StarsAreByModeAndDifficultyAndABadOneKeepsItsPlace) {
    using enum DanceDifficultyLevel;
    // The column goes with the difficulty and the position in the cell with the mode: Audition is
    // third, Track fourth. That is why bad and empty entries must keep their place; if "5|300||8"
    // closed up, Track would lose its 8.
    const auto& songs = GivenTable<Config_t_music>({"f_MusicId;f_Star1;f_Star3", "1;1|2|3|4;5|300||8"});
    const std::tuple<DanceModeType, DanceDifficultyLevel, int> cases[] = {
        {DanceModeType::Audition, Easy, 3}, {DanceModeType::All, Easy, 0}, {DanceModeType::MaxDanceMode, Easy, 0},
        {DanceModeType::VOS, Normal, 0},    {DanceModeType::VOS, None, 0}, {DanceModeType::Bubble, Hard, 0},
        {DanceModeType::Track, Hard, 8},
    };
    for (const auto& [mode, difficulty, stars] : cases) EXPECT_EQ(songs.GetMusicStar(1, mode, difficulty), stars);
    EXPECT_EQ(songs.GetMusicStar(2, DanceModeType::VOS, Easy), 0);
    EXPECT_TRUE(log.TakeError("f_Star3"));
}

TEST_F(TableLookups, ComboStepsPairThresholdsWithRatios) {
    // A list without thresholds numbers its steps from 1, counting only filled entries: 120
    // belongs to step 2, not 3.
    EXPECT_THAT(GivenTable<Config_t_dance_au>({"f_AUContinuationPerfect", "100||120"}).ComboRank(),
                ElementsAre(ComboRatio{1, 100}, ComboRatio{2, 120}));
    // Pairing ends with the shorter list, so the threshold 60, which has no ratio, is dropped and
    // reported.
    EXPECT_THAT(GivenTable<Config_t_dance_bubble>({"f_BubbleComboNum;f_BubbleComboCoefficient", "10|30|60;105|110"})
                    .ComboRank(),
                ElementsAre(ComboRatio{10, 105}, ComboRatio{30, 110}));
    EXPECT_TRUE(log.TakeError("combo ratios"));
}

TEST_F(TableLookups, AMalformedVectorKeepsItsValueAndLaterRowsAreRead) {
    using Engine::Vec3;
    // f_OffsetPos replaces offsetV3 only when it holds three readable numbers. Rows 1 and 2
    // therefore keep 7,8,9 and only row 3 becomes 1,2,3.
    const auto& cameras = GivenTable<Config_t_check_camera>(
        {"f_ItemID;offsetV3;f_OffsetPos", "1;7,8,9;1,2", "2;7,8,9;1,x,3", "3;7,8,9;1,2,3"});
    EXPECT_THAT(ColumnOf(cameras.ConfigDic(), &Item_t_check_camera::offsetV3),
                ElementsAre(Vec3(7, 8, 9), Vec3(7, 8, 9), Vec3(1, 2, 3)));
    EXPECT_TRUE(log.TakeError("1,x,3"));

    const auto face = GivenTable<Config_t_face>({"f_ItemID;f_Pos;f_Rotate", "1;512;0,1,2"}).GetConfig(1);
    EXPECT_EQ(face->Pos, Engine::Vec2(0));
    EXPECT_EQ(face->Rotate, Vec3(0, 1, 2));
    EXPECT_TRUE(log.TakeError("f_Pos"));

    // The vectors of this table are separated by "|", unlike the commas in the two tables above.
    const auto& place = GivenTable<Config_t_equip_put_pos>({"f_Pos_Boy;f_Rotate_Girl", "1|2;0|90|0"}).Array().front();
    EXPECT_EQ(place.BoyPos, Vec3(0));
    EXPECT_EQ(place.GirlRotate, Vec3(0, 90, 0));
    EXPECT_TRUE(log.TakeError("'1|2'"));
}

TEST_F(TableLookups, BodyPartsAreOfferedBySex) {
    using enum ItemCoustum_2rdType;
    const auto& parts =
        GivenTable<Config_t_character_repaint>({"f_ID;f_ItemID;f_Gender;f_part;f_IsCreate", "1;10;0;0;1", "2;20;1;0;1",
                                                "3;30;2;0;1", "4;40;1;0;0", "5;50;1;1;1", "6;60;3;0;1"});
    // Gender 2 fits both sexes. Row 4 is left out for its f_IsCreate, row 5 for its part and row 6
    // for its gender.
    EXPECT_THAT(ColumnOf(parts.GetConfigBySexAndPart(Girl, Hair), &Item_t_character_repaint::f_ID), ElementsAre(2, 3));
    EXPECT_THAT(ColumnOf(parts.BoyConfig(), &Item_t_character_repaint::f_ID), ElementsAre(1, 3));
    EXPECT_THAT(parts.GetConfigBySexAndPart(Both, Hair), IsEmpty());
    // Looking up a certain item ignores f_IsCreate: item 40 is found for a girl although it is not
    // offered.
    EXPECT_TRUE(parts.GetConfigBySexAndPartItem(Girl, Hair, 40));
    EXPECT_FALSE(parts.GetConfigBySexAndPartItem(Boy, Hair, 40));

    const auto& bodies = GivenTable<Config_t_character>({"f_Gender;f_Lip;f_Hair", "1;1;1", "1;909;101"});
    // Both rows are for the same sex and the later one replaces the first.
    EXPECT_THAT(bodies.Girl()->GetClothList(), ElementsAre(101, 909));
    EXPECT_FALSE(bodies.Boy());
}

TEST_F(TableLookups, PresetsAndComputerDancersResolveTheirParts) {
    GivenTable<Config_t_item>({"f_ItemID;f_Type2", "100001;0", "100002;3", "100003;0"});
    GivenTable<Config_t_character_repaint>({"f_ID;f_ItemID", "1;100001", "2;100002", "3;100003", "4;100004"});
    const auto preset = GivenTable<Config_t_preinstall_character>(
                            {"f_PreinstallID;f_Clothes;f_PartAndValue", "8;1,70000,2,9,3,4;1,50|oops|2,60|1,70"})
                            .GetConfig(8);
    // A later value for the same part wins, so part 1 has 70 and not 50.
    EXPECT_THAT(preset->PartAndValue(), ElementsAre(Pair(1, 70), Pair(2, 60)));
    // The cell lists f_ID values of the repaint table, which are turned into item ids: 1 becomes
    // 100001. The unreadable 70000 and the unknown 9 are left out, but 100004 stays without having
    // an item row.
    EXPECT_THAT(preset->ClothesList(), ElementsAre(100001, 100002, 100003, 100004));

    const auto& dancers =
        GivenTable<Config_t_dance_partner>({"f_Face;f_Clothes", "8;100002|hat|5|100001", "9;"}).Array();
    EXPECT_THAT(dancers[0].DefaultClothesList(), ElementsAre(3, 2));
    EXPECT_THAT(dancers[0].ClothesList(), ElementsAre(100002, 100001));
    EXPECT_THAT(dancers[1].DefaultClothesList(), IsEmpty());
    for (const char* entry : {"'oops'", "'70000'", "'hat'"}) EXPECT_TRUE(log.TakeError(entry)) << entry;
}

TEST_F(TableLookups, ASuitHoldsEvenARowThatALaterOneReplaced) {
    const auto& equips = GivenTable<Config_t_equip>({"f_ItemID;f_SuitID", "1;7", "2;0", "1;7"});
    // The lookup by id would hold one row for item 1, but the suit collects rows as they are read
    // and so counts two. A suit id of 0 means that the item belongs to none.
    EXPECT_EQ(equips.GetSuit(7)->size(), 2u);
    EXPECT_FALSE(equips.GetSuit(0));
}

TEST_F(TableLookups, ACouponIsValidBetweenItsDatesAndNeverWithoutAnEnd) {
    // A coupon with neither date is valid, but one with only a begin is not. Both dates are
    // inclusive as moments: 2024-03-05 means midnight at the start of that day, and one second
    // later the coupon has ended.
    const auto& coupons = GivenTable<Config_t_coupon>(
        {"f_CouponID;f_BeginDate;f_EndDate", "1;;", "2;2024-03-01;", "3;;2024-03-05", "4;2024-03-01;2024-03-05"});
    const std::tuple<uint32_t, const char*, bool> cases[] = {
        {1, "2024-03-02", true},           {2, "2024-03-02", false}, {3, "2024-03-05", true},
        {3, "2024-03-05 00:00:01", false}, {4, "2024-03-01", true},  {4, "2024-02-29 23:59:59", false},
    };
    for (const auto& [id, time, valid] : cases)
        EXPECT_EQ(coupons.GetConfig(id)->CanUse(DateTime::Parse(time)), valid) << id << " at " << time;
}

TEST_F(TableLookups, ListsKeepTheOrderOfTheTable) {
    // An item sold twice is listed once, at its first place.
    EXPECT_THAT(
        GivenTable<Config_t_clothing_shop>({"f_ExchangeID;f_ClothingID", "1;5", "2;3", "3;5", "4;7"}).AllClothID(),
        ElementsAre(5, 3, 7));

    const auto& gifts =
        GivenTable<Config_t_party_rewardgift>({"f_ID;f_VipLV;f_order", "1;0;1", "2;2;9", "3;1;4", "4;1;4"});
    // Gifts 3 and 4 tie in level and order and keep their table order; gift 2 is higher in both
    // and comes last.
    EXPECT_THAT(ColumnOf(gifts.VipGift(), &Item_t_party_rewardgift::f_ID), ElementsAre(3, 4, 2));
    EXPECT_THAT(ColumnOf(gifts.CommonGift(), &Item_t_party_rewardgift::f_ID), ElementsAre(1));

    const auto& effects = GivenTable<Config_t_showlove>({"f_ShowID;f_ItemType", "1;2", "2;2"});
    // The argument's type picks the overload: a uint32_t is matched with f_ItemType and finds the
    // first such row, a uint8_t with f_ShowID. Changing a variable's type would quietly change the
    // lookup.
    EXPECT_EQ(effects.GetConfig(uint32_t{2})->f_ShowID, 1);
    EXPECT_EQ(effects.GetConfig(uint8_t{2})->f_ShowID, 2);
}

TEST_F(TableLookups, VipProgressNeverWrapsOrDividesByZero) {
    const auto& vip = GivenTable<Config_t_vip>({"f_VIP;f_GrowthValue;f_NameColor", "0;0;", "1;0;1", "2;2000;1|2"});
    // Both values aim at the next level's growth: at level 1 with 500, 1500 of 2000 are missing
    // and progress is 0.25. Growth above the target must not wrap the unsigned difference, and
    // level 0, whose next level needs 0, counts as complete instead of dividing by zero.
    const std::tuple<uint32_t, uint32_t, uint32_t, float> cases[] = {
        {1, 500, 1500, 0.25f}, {1, 2500, 0, 1}, {0, 0, 0, 1}};
    for (const auto& [level, growth, missing, progress] : cases) {
        EXPECT_EQ(vip.LimitExp(level, growth), missing);
        EXPECT_EQ(vip.CurPrograss(level, growth), progress);
    }
    EXPECT_EQ(vip.LimitExp(2, 2000), 0u);
    EXPECT_TRUE(log.TakeError("no level 3"));
    EXPECT_TRUE(vip.IsVipMax(2));
    EXPECT_FALSE(vip.IsVipMax(1));
    // Colour 1 is listed at levels 1 and 2, and the lower level is the one that unlocks it.
    EXPECT_EQ(vip.GetNameColorUnLockLevelById(1), 1u);
    EXPECT_EQ(vip.GetNameColorUnLockLevelById(3), 0u);
}

TEST_F(TableLookups, AGiftWithoutAProductHidesOnlyItself) {
    GivenTable<Config_t_recharge>({"f_ID", "30"});
    GivenTable<Config_t_specialgift>({"f_ID;f_RechargeID", "1;99", "2;30"});
    // Gift 1 points to a product that is not in the recharge table, so it is reported and dropped
    // while gift 2 remains.
    const auto gifts = SpecialGiftChargeInfo::OfEveryGift();
    ASSERT_THAT(gifts, ElementsAre(testing::Key(2)));
    EXPECT_EQ(gifts.at(2).ChargeConfig->f_ID, 30u);
    EXPECT_TRUE(log.TakeError("gift 1 has no product 99"));
}

TEST_F(TableLookups, RelationsFitBothSexesAndNeverIncludeTheCouple) {
    // Sex 2 fits either side, so row 4 suits a boy and a girl. Row 1 would fit by its sexes too
    // and is left out for its relation type.
    const auto& relations = GivenTable<Config_t_kinfolk_relation>(
        {"f_RelationType;f_SenderSex;f_ReceiverSex", "1;2;2", "2;0;1", "3;1;0", "4;2;1", "5;0;0"});
    EXPECT_THAT(ColumnOf(relations.GetKinfolkRelation(Boy, Girl), &Item_t_kinfolk_relation::f_RelationType),
                ElementsAre(2, 4));
}

TEST_F(TableLookups, MainTasksAreGroupedByLevelInOrderOfAppearance) {
    // Story 1 marks the main tasks. The second row of task 4 replaces the first and moves it to
    // story 2, so level 1 has no main task; task 5 is in neither list.
    auto& tasks = GivenTable<Config_t_task>(
        {"f_TaskId;f_Story;f_TaskLevel", "1;1;5", "2;1;3", "3;1;5", "4;1;1", "4;2;1", "5;5;1"});
    const auto& levels = tasks.LevelDic();
    ASSERT_EQ(levels.size(), 2u);
    const auto& [firstLevel, firstTasks] = *levels.begin();
    EXPECT_EQ(firstLevel, 5u);
    EXPECT_THAT(ColumnOf(firstTasks, &Item_t_task::f_TaskId), ElementsAre(1, 3));
    EXPECT_EQ(tasks.MainQuestMinLevel(), 3u);
    EXPECT_FALSE(tasks.GetLevelConfigListByLevel(1));
    EXPECT_THAT(ColumnOf(tasks.AllActiveTaskList(), &Item_t_task::f_TaskId), ElementsAre(4));
    // Without any main task the minimum is 9999.
    EXPECT_EQ(GivenTable<Config_t_task>({"f_TaskId"}).MainQuestMinLevel(), 9999u);
}

TEST_F(TableLookups, PetLevelsAreSortedLinkedAndPriced) {
    const auto& levels = GivenTable<Config_t_sprite_level>(
        {"f_LevelType;f_Level;f_Exp;f_ConsumeValue", "1;3;250;30", "2;1;0;99", "1;1;0;10", "1;2;100;20"});
    // UpgradeExp is the step to the next level: 100 - 0, then 250 - 100, and 0 for the last. The
    // rows are sorted by level first, as the table lists level 3 before 1.
    EXPECT_THAT(ColumnOf(levels.Dic().RowsOf(1), &Item_t_sprite_level::UpgradeExp), ElementsAre(100, 150, 0));
    EXPECT_EQ(levels.GetLevel(1, 2)->NextLevelData, levels.GetLevel(1, 3));
    EXPECT_FALSE(levels.GetLevel(1, 3)->NextLevelData);
    EXPECT_FALSE(levels.GetLevel(1, 0));
    EXPECT_FALSE(levels.GetLevel(1, 4));
    // The price adds up the levels above the current one that the experience reaches: 20 + 30 with
    // 250. With 249 level 3 is out of reach and only 20 is left; the 10 of level 1 itself is not
    // charged.
    EXPECT_EQ(levels.GetUpgradePrice(1, 1, 3, 250), 50u);
    EXPECT_EQ(levels.GetUpgradePrice(1, 1, 2, 260), 20u);
    EXPECT_EQ(levels.GetUpgradePrice(1, 1, 3, 249), 20u);
    EXPECT_EQ(levels.GetUpgradePrice(9, 1, 3, 260), 0u);

    const auto& pets = GivenTable<Config_t_sprite>({"f_SpriteID;f_SameStarConvertExp", "1;10|20|40"});
    // Stars count from 1, so star 2 takes the second value; 0 and 4 lie outside the list and give
    // 0.
    for (const auto& [star, exp] : {std::pair{0, 0u}, {2, 20u}, {3, 40u}, {4, 0u}})
        EXPECT_EQ(pets.GetPetTransitionValue(1, star), exp);
}

TEST_F(TableLookups, YachtLevelsAndStageTargetsAddUp) {
    const auto& levels = GivenTable<Config_t_yacht_level>({"f_YachtLevel;f_YachtExp", "1;10", "2;100", "3;300"});
    for (const auto& [exp, level] : {std::pair{5, 0}, {99, 1}, {100, 2}, {999, 3}})
        EXPECT_EQ(levels.GetLevelByExp(exp), level);

    GivenTable<Config_t_yacht_travel>({"f_StageID;f_StageScores;f_TargetScore", "11;1;100", "12;2;100", "13;4;100"});
    const auto& places = GivenTable<Config_t_yacht_place>({"f_ID;f_TravelStageID", "1;11|99|12|13"});
    // A stage counts f_StageScores times f_TargetScore, here 100, 200 and 400. The result is the
    // sum of the stages before the given one, so 13 has 300 behind it. Stage 99 has no row and
    // adds nothing, and 14, which is not in the list, gets the full 700.
    for (const auto& [stage, before] : {std::pair{11, 0u}, {12, 100u}, {13, 300u}, {14, 700u}})
        EXPECT_EQ(places.GetStageCurrScoresById(1, stage), before);
    EXPECT_EQ(places.GetConfig(1)->StageTotalScores(), 700u);
}

TEST_F(TableLookups, AThemesTargetsEndWhereItsRewardsDo) {
    const auto& themes = GivenTable<Config_t_traincamp_theme>(
        {"f_RewardConditions;f_RewardMale;f_RewardFemale", "3|6|9;1,1|2,1|3,1;4,1|5,1"});
    // Three conditions and three male rewards meet only two female ones, so the list ends after
    // two targets and the condition 9 is dropped.
    EXPECT_THAT(themes.Array().front().TargetRewardArray(),
                ElementsAre(testing::FieldsAre(3, ItemInfo{1, 1}, ItemInfo{4, 1}),
                            testing::FieldsAre(6, ItemInfo{2, 1}, ItemInfo{5, 1})));
    EXPECT_TRUE(log.TakeError("too few rewards"));
}

}  // namespace
}  // namespace Common
