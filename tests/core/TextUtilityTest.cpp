/*
 * Checks the text helpers: parsing of table strings and dates, server time, formatting, relative
 * times and coded server messages. The fixture pins the server time to kNow, so that relative
 * times have fixed answers. Rows come from GivenTable where a test needs certain ones, while the
 * sprite test reads the built content. Malformed input is treated differently by each group: table
 * parsers put zeros, dates give no value, Format throws, and message codes fall back to unfilled
 * text.
 */
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/ParsingMsgCode.h"
#include "core/utility/Text.h"
#include "core/utility/ToStringEx.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_gain_path.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_showlove.h"
#include "engine/text/Markup.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/tools/BuiltContent.h"

namespace {

using namespace Common;
using namespace Common::Utility;
using testing::ElementsAre;
using Testing::GivenTable;
using Text::GetCurrencyIconNameByCommonAtlas;

class TextUtilityTest : public Testing::ClientSystemsTest {
protected:
    static constexpr int32_t kNow = 1'700'000'000;

    TextUtilityTest() { Modules::Clients().CPlayer().SetRoleInfo({.ServerTime = kNow}); }

    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> actualAndExpected) {
        for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
    }
};

TEST_F(TextUtilityTest, TableStrings) {
    using namespace ConvertExcel;
    // Entries split at bars, fields at commas; empty ones are dropped and text that is no number
    // becomes 0. In the last entry the empty field vanishes, -1 wraps to 4294967295, 4294967297
    // wraps to 1 and the fourth value is ignored.
    EXPECT_THAT(
        ParseRewards("1001,5,86400||abc, +2 |7|8,,-1,4294967297,9|"),
        ElementsAre(ItemInfo{1001, 5, 86400}, ItemInfo{0, 2, 0}, ItemInfo{7, 0, 0}, ItemInfo{8, 4294967295, 1}));
    EXPECT_FALSE(ParseReward("|"));
    EXPECT_THAT(ParseIntArray("3|x|-7|1.5|+-1"), ElementsAre(3, 0, -7, 0, 0));
    // Unlike the reward fields, values outside the byte range become 0 and do not wrap.
    EXPECT_THAT(ParseByteArray("255|256|-1"), ElementsAre(255, 0, 0));
    // This parser splits at commas, so "1|2" is one field that is no number and gives 0.
    EXPECT_THAT(ParseUIntArray("1|2,3"), ElementsAre(0, 3));

    std::vector<Engine::Vec3> positions;
    // A missing coordinate and nan both become 0.
    Parse3DPos("1.5,2|3,nan,5", positions);
    EXPECT_THAT(positions, ElementsAre(Engine::Vec3(1.5f, 2, 0), Engine::Vec3(3, 0, 5)));
}

TEST_F(TextUtilityTest, ServerSecondsCountFromTheZonesBasePoint) {
    using namespace ConvertTime;
    // Before a zone is set, second zero lies at 00:00:08 on 1 January 1970, so one day later keeps
    // the 8 seconds. Fractions are dropped, and earlier times count negative.
    EXPECT_EQ(ConvertIntDateTime(86'400), DateTime(1970, 1, 2, 0, 0, 8));
    EXPECT_EQ(Stamp(DateTime::Parse("1970-1-1 0:00:08.9")), 0);
    EXPECT_EQ(Stamp(DateTime(1970, 1, 1, 0, 0, 7)), -1);

    // The zone is given in seconds. kNow is 22:13:20 UTC on 14 November, and eight hours more lead
    // to the next morning.
    SetServerTimeZone(8 * 3600);
    const DateTime now = ConvertIntDateTime(kNow);
    EXPECT_EQ(now.ToString(), "11/15/2023 06:13:20");
    EXPECT_EQ(now.DayOfWeek(), 3);
    EXPECT_EQ(ConvertDateTimeInt(now), kNow);
    // Counts whole 24-hour spans from the first date to the second, not calendar days: 23.99 hours
    // cross midnight but give 0, and 25 hours backwards give -1.
    EXPECT_EQ(DiffDays(now, now.AddHours(23.99)), 0);
    EXPECT_EQ(DiffDays(now.AddHours(25), now), -1);
}

TEST_F(TextUtilityTest, DatesAreReadInTheirUsualFormsAndImpossibleOnesRefused) {
    for (const char* text : {"2024-02-29 18:05:00", " 2024/2/29  18:05 ", "2024.02.29T18:05"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 2, 29, 18, 5)) << text;
    }
    // Among the refused are 29 February in a common year, a day with three digits, hour 24,
    // trailing text and a time without a date.
    for (const char* text :
         {"", "2023-02-29", "2024-13-01", "2024-01-257", "2024-01-01 24:00", "2024-01-01 x", "18:05"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

// In the first format, doubled braces become single ones and argument 0 inserts the text "{1}",
// which must not be expanded again. The uint8_t has to print as a number, not as a character.
TEST_F(TextUtilityTest, Formatting) {
    using namespace Text;
    const std::map<int, std::vector<int>> lists = {{1, {7}}};
    // FormatTime starts at the first unit that is not zero and stops at the next zero, so 1 day, 0
    // hours and 30 minutes show just the day. Currency amounts are cut, not rounded, to one
    // decimal, and a zero decimal is left out: 1099 gives 1K, 2599000 gives 2.5M.
    // GetStringByLength counts UTF-8 bytes without splitting a character: the dancer takes four,
    // so with the "a" before it a limit of 4 is too small and 5 fits.
    ExpectTexts({
        {Format("{1}{{{0}}}{1}", "{1}", uint8_t{7}), "7{{1}}7"},
        {Format("{0:D2}:{1:D2} {2:f2} {3}", 5, -5, 1.256f, 0.1f), "05:-05 1.26 0.1"},
        {FormatTime(0, 0, 0, 0), "0秒"},
        {FormatTime(1, 0, 30, 5), "1天"},
        {FormatTime(0, 2, 0, 9), "2小时"},
        {FormatTime(1, 2, 3, 4), "1天2小时3分钟4秒"},
        {GetCurrencyStrNumb(999), "999"},
        {GetCurrencyStrNumb(1'099), "1K"},
        {GetCurrencyStrNumb(2'599'000), "2.5M"},
        {GetCurrencyStrNumb(4'294'967'295), "4.2B"},
        {GetStringByLength("aé舞", 3), "aé"},
        {GetStringByLength("a💃b", 4), "a"},
        {GetStringByLength("a💃b", 5), "a💃"},
        {GetStringByLength("a", -1), ""},
        {ToStringEx::DicToString(&lists), "\t| [1]--[----\n] \n\t\t| [0]--[7] \n\n"},
    });
    // One argument is passed, so index 1 is out of range; the others are unclosed, stray, empty or
    // not numeric.
    for (const char* format : {"{1}", "{0", "}", "{}", "{x}"})
        EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;

    GivenTable<Config_t_gain_path>({"f_GainPathID;f_GainPathDescribe_old", "5;Mall", "6;Tasks"});
    // Unknown path 9 adds no text, but the line break after "Mall" remains.
    ExpectTexts({{GetGainPathByStr("5|6"), "Mall\nTasks"}, {GetGainPathByStr("5|9"), "Mall\n"}});
}

// A price or a counter drawn with a currency's sprite shows the same picture as the bag does for its item: the two
// stones' sprite names are each other's, and their pictures must not be.
TEST_F(TextUtilityTest, ACurrencysSpriteIsPaintedAsItsItemsIcon) {
    Testing::BuiltContent content;
    const Content::Source sprites = content.reader.Yaml("atlases/atlas_common/currencies.yaml");
    const Content::Source icons = content.reader.Yaml("pictures/image/ItemIcon/bag.yaml");
    int compared = 0;
    for (const auto& [type, itemId] : Config_t_consume::Instance()->ItemIdDic()) {
        const std::string sprite = GetCurrencyIconNameByCommonAtlas(type);
        const auto item = Config_t_item::Instance()->GetConfig(itemId);
        // Currencies without a sprite, an item or a bag picture have nothing to compare and are
        // skipped.
        if (sprite.empty() || !item || !icons.Has(item->f_IconName)) continue;
        const Content::Source icon = icons[item->f_IconName];
        EXPECT_EQ(sprites[sprite]["use"].Text(), icon["use"].Text()) << sprite << " for " << item->f_IconName;
        EXPECT_EQ(sprites[sprite]["color"].Text(), icon["color"].Text()) << sprite << " for " << item->f_IconName;
        ++compared;
    }
    // Guards against passing with nothing compared, should the lookups above stop matching.
    EXPECT_GE(compared, 10);
}

TEST_F(TextUtilityTest, RemainingAndElapsedTimes) {
    using namespace LocalizationText;
    constexpr int kDay = 86'400;
    // Zero means without end, and an end equal to now has expired. Thirty seconds still show as 1
    // minute, while larger units are cut down: one second short of a day is 23 hours. For the time
    // since leaving, a future moment counts as 0 minutes, 7800 seconds as 2 hours, and 45 days are
    // capped at 30.
    ExpectTexts({
        {GetStringOfOverdueTime(0), "永久"},
        {GetStringOfOverdueTime(kNow), "已过期"},
        {GetStringOfOverdueTime(kNow + 30), "1分钟"},
        {GetStringOfOverdueTime(kNow + kDay - 1), "23小时"},
        {GetStringOfOverdueTime(kNow + 2 * kDay), "2天"},
        {GetMatureDaysStr(3600), "0天"},
        {GetPlayerLeftTime(0), "1天以前"},
        {GetPlayerLeftTime(kNow + 600), "0分钟以前"},
        {GetPlayerLeftTime(kNow - 7800), "2小时以前"},
        {GetPlayerLeftTime(kNow - 45 * kDay), "30天以前"},
    });
}

TEST_F(TextUtilityTest, ServerTextsAreFilledInAndNeverThrow) {
    Engine::Service<Engine::Localization>().Load("KEY,English\n1,[FF0000]{0}[-] got {1}\n2,{0} {1} {2}\n玫瑰,Rose\n");
    Engine::Service<Engine::Localization>().SetLanguage("English");
    GivenTable<Config_t_item>({"f_ItemID;f_Name_old", "5;玫瑰", "6;Ring"});
    // The f_ItemType 6 is the id of Ring, so a message whose parameters name that item takes this
    // notice in place of its own template. Places 3 and 4 repeat the two names.
    GivenTable<Config_t_showlove>({"f_ShowID;f_ItemType;f_NoticeText_old", "1;6;{0} gives {1} a {2}: {3}+{4}"});
    // Stripping removes the template's colour tags, yet [b]Ann[-] survives, so text from a
    // parameter must not act as markup.
    const auto shown = [](std::string_view text) { return Engine::StripMarkup(ParsingMsgCode(text)); };

    ExpectTexts({
        {ParsingMsgCode("@@2 plain [b]"), "@@2 plain [b]"},
        {ParsingMsgCode(R"(@@1{"code":2,"param":null})"), "{0} {1} {2}"},
        {shown(R"(@@1{"code":1,"param":["[b]Ann[-]","@@Item5"]})"), "[b]Ann[-] got Rose"},
        {shown(R"(@@1{"code":2,"param":["@@Time5","@@MusicMode2","@@RankType1"]})"), "已过期 泡泡模式 消费排行榜"},
        {shown(R"(@@1{"code":2,"param":["@@Item99","@@Itemx",3]})"), "@@Item99 @@Itemx 3"},
        {shown(R"(@@1{"code":2,"param":["Ann","Bo","@@Item6"]})"), "Ann gives Bo a Ring: Ann+Bo"},
        {ParsingMsgCode(R"(@@1{"code":2,"param":["one"]})"), "{0} {1} {2}"},
        {ParsingMsgCode("@@1{torn"), "@@1{torn"},
    });
    // Too few parameters leave the template unfilled and torn JSON returns the input as it came;
    // both log the whole message.
    EXPECT_TRUE(log.TakeError(R"(txt:@@1{"code":2,"param":["one"]})"));
    EXPECT_TRUE(log.TakeError("txt:@@1{torn"));
}

}  // namespace
