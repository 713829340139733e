/*
 * Tests the records that hold chat lines and the functions that lay a line out as text.
 * WhisperChatInfo keeps the lines of one conversation and ChannelLimitInfo counts repeats; their
 * tests need no client systems. The ChatCommonDef functions turn what was written into what is
 * shown, with blanks in place of stickers and for the length of a voice line. Sticker layout
 * measures characters with a Label and looks sticker sets up in Config_t_chat, both of which the
 * ChatLayout fixture provides.
 */
#include "features/chat/ChatRecords.h"

#include <gmock/gmock.h>

#include "data/tables/Config_t_chat.h"
#include "engine/text/Markup.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"
#include "tests/support/UiStage.h"

namespace Modules::Client {
namespace {

using testing::ElementsAre;

ChatInfoPtr LineAt(int32_t time, std::string content = "") {
    auto info = std::make_shared<ChatInfo>();
    info->time = time;
    info->Content = std::move(content);
    return info;
}

TEST(ChatRecords, ALineBelongsToCurrentAndHidesTheVipMarkOnlyWhenShown) {
    ChatInfo info;
    EXPECT_EQ(info.Channel, EChatShowTag::Current);
    info.sender = PlayerBaseInfo{.m_nRoleID = 7, .m_nVIPLevel = 3};
    info.HideVip = true;
    // HideVip leaves IsVip alone and brings only VipLevel to 0; the stored 3 is back as soon as
    // the flag is cleared.
    EXPECT_TRUE(info.IsVip());
    EXPECT_EQ(info.VipLevel(), 0);
    info.HideVip = false;
    EXPECT_EQ(info.VipLevel(), 3);
    EXPECT_TRUE(info.IsSelf(7));
    EXPECT_FALSE(ChatInfo().IsSelf(0)) << "a system line has no sender";
}

TEST(ChatRecords, AConversationDropsItsOldestTwentyAtOnceAndSortsStably) {
    WhisperChatInfo whisper(PlayerBaseInfo{.m_nRoleID = 9});
    // The 201st line goes past the limit of 200 and takes the twenty oldest with it: 201 - 20 =
    // 181, and the line with time 20 is now the first.
    for (int i = 0; i < 201; ++i) whisper.AddInfo(LineAt(i));
    ASSERT_EQ(whisper.ChatList.size(), 181u);
    EXPECT_EQ(whisper.ChatList.front()->time, 20);

    WhisperChatInfo sorted(PlayerBaseInfo{.m_nRoleID = 9});
    // Lines a and c share time 5, so their order in the result shows whether the sort is stable.
    for (const auto& [time, content] : {std::pair{5, "a"}, {1, "b"}, {5, "c"}, {3, "d"}})
        sorted.AddInfo(LineAt(time, content));
    sorted.SortChatListByTime();
    std::vector<std::string> order;
    for (const auto& line : sorted.ChatList) order.push_back(line->Content);
    EXPECT_THAT(order, ElementsAre("b", "d", "a", "c"));
}

TEST(ChatRecords, ConversationsOrderByTheirFirstLineLatestFirstAndEmptyOnesLast) {
    WhisperChatInfo early(PlayerBaseInfo{}), late(PlayerBaseInfo{}), empty(PlayerBaseInfo{});
    early.AddInfo(LineAt(10));
    late.AddInfo(LineAt(20));
    // A negative result places the left side first: the conversation that begins at 20 comes
    // before the one that begins at 10.
    EXPECT_LT(late.CompareTo(early), 0);
    EXPECT_GT(early.CompareTo(late), 0);
    EXPECT_LT(early.CompareTo(empty), 0);
    EXPECT_GT(empty.CompareTo(early), 0);
    EXPECT_EQ(late.ToString(), "{ \"id\": 0, ");
}

TEST(ChatRecords, TheSameTextCountsItsRepeatsAndAnotherStartsAgain) {
    ChannelLimitInfo limit;
    for (const char* text : {"hi", "hi", "hi"}) limit.SetContent(text);
    // The first "hi" sets the text and the two after it count, so three equal lines give 2.
    EXPECT_EQ(limit.DuplicateContentCounter, 2);
    limit.SetContent("ho");
    EXPECT_EQ(limit.DuplicateContentCounter, 0);
    EXPECT_EQ(limit.Content(), "ho");

    // This repeat raises the counter to 1, so that the reset below has something to clear.
    limit.SetContent("ho");
    limit.Time = DateTime(2024, 1, 1);
    // The limit is inclusive: at 29.9 seconds nothing changes, at exactly 30 the counter goes back
    // to 0.
    EXPECT_FALSE(limit.CheckReset(30, DateTime(2024, 1, 1).AddSeconds(29.9)));
    EXPECT_EQ(limit.DuplicateContentCounter, 1);
    EXPECT_TRUE(limit.CheckReset(30, DateTime(2024, 1, 1).AddSeconds(30)));
    EXPECT_EQ(limit.DuplicateContentCounter, 0);
}

TEST(ChatRecords, ServerChannelsMapToTabs) {
    const std::pair<uint8_t, EChatShowTag> cases[] = {
        {0, EChatShowTag::Total}, {1, EChatShowTag::Private}, {2, EChatShowTag::Current},
        {3, EChatShowTag::Horn},  {4, EChatShowTag::System},  {5, EChatShowTag::Total},
        {6, EChatShowTag::Total}, {8, EChatShowTag::Guild},   {9, EChatShowTag::Total},
    };
    // The cast to int is for the failure message, as a uint8_t would be printed as a character.
    for (const auto& [channel, tag] : cases) EXPECT_EQ(ShowTagOfServerChannel(channel), tag) << int(channel);
}

TEST(ChatRecords, AVoiceLineShowsABlankOfItsLengthCappedAndItsSeconds) {
    std::string blankOfAMinute;
    // The blank is the full-width space U+3000, one for every two whole seconds: 5 seconds give 2,
    // 1 second gives none, and 1000 seconds stop at the 30 of a minute.
    for (int i = 0; i < 30; ++i) blankOfAMinute += "\u3000";
    const std::pair<uint32_t, std::string> cases[] = {
        {0, "0\u2033"}, {1, "1\u2033"}, {5, "\u3000\u30005\u2033"}, {1000, blankOfAMinute + "1000\u2033"}};
    for (const auto& [seconds, expected] : cases) {
        ChatInfo info;
        info.VoiceDuration = seconds;
        std::string text;
        ChatCommonDef::CalcVoiceMgsSize(info, text);
        EXPECT_EQ(text, expected) << seconds;
    }
}

class ChatLayout : public Testing::ClientSystemsTest, public Testing::UiStage {
protected:
    // Three sticker sets of type 1: sets 0 and 2 with a nonzero f_Order, set 3 with zero. Codes
    // that start with 3 are therefore refused although the row exists, and those with 4 because it
    // does not.
    ChatLayout() { Testing::GivenTable<Config_t_chat>({"f_Type;f_Index;f_Order", "1;0;12", "1;2;1", "1;3;0"}); }
};

TEST_F(ChatLayout, AStickerCodeIsAHashAndThreeDigitsOfASetThatHasStickers) {
    const std::tuple<const char*, bool, uint32_t> cases[] = {
        {"#205", true, 201}, {"#001", true, 1},   {"#012", true, 1},  {"#305", false, 0},
        {"#405", false, 0},  {"#2031", false, 0}, {"#20", false, 0},  {"#abc", false, 0},
        {"##20", false, 0},  {"#-01", false, 0},  {"#1 2", false, 0},
    };
    // The first digit picks the set and the id is that digit times 100 plus 1, whatever the last
    // two digits are: #205 gives 201, while #001 and #012 both give 1.
    for (const auto& [code, valid, id] : cases) {
        uint32_t symbolId = 0;
        uint32_t symbolNum = 0;
        EXPECT_EQ(ChatCommonDef::CheckStickerValid(code, symbolId, symbolNum), valid) << code;
        if (valid) EXPECT_EQ(std::pair(symbolId, symbolNum), std::pair(id, 1u)) << code;
    }
}

TEST_F(ChatLayout, StickersBecomeBlanksAndPlayersTextShowsAsWritten) {
    Label& label = AddLabel("", {}, {330, 30});
    std::vector<StickerInfo> stickers;
    std::string text;
    // A width of 1000 leaves room for the whole text, so no line break mixes into this test. Set 9
    // has no row, so #999 stays as text.
    ChatCommonDef::CalcStickerSize(label, "[FF0000]hi #001 #999 ####", stickers, text, 1000);
    ASSERT_EQ(stickers.size(), 1u);
    EXPECT_EQ(stickers[0].name, "#001");
    EXPECT_EQ(stickers[0].id, 1u);
    EXPECT_GT(stickers[0].pos.x, 0);
    // The text goes through the label because CalcStickerSize writes markup; PlainText then tells
    // what a player would see.
    label.SetText(text);
    EXPECT_EQ(label.PlainText(), "[FF0000]hi \u3000\u3000 #999 ####") << "no colour, no icon, only the sticker";
}

TEST_F(ChatLayout, ALongLineBreaksBeforeWhatNoLongerFitsAndStickersFollowOnTheirLine) {
    Label& label = AddLabel("", {}, {330, 30});
    std::vector<StickerInfo> stickers;
    std::string text;
    // The advance plus spacing is what one character takes up. Ten and a half of these hold the
    // ten letters but not the sticker after them.
    const float width = label.Advance(U'a') + label.Spacing().x;
    ChatCommonDef::CalcStickerSize(label, "aaaaaaaaaa#001", stickers, text, width * 10.5f);
    label.SetText(text);
    EXPECT_EQ(label.PlainText(), "aaaaaaaaaa\n\u3000\u3000");
    ASSERT_EQ(stickers.size(), 1u);
    EXPECT_FLOAT_EQ(stickers[0].pos.y, -label.LinePitch()) << "on the second line";
}

TEST_F(ChatLayout, AnEnglishWordThatNoLongerFitsGoesWholeToTheNextLine) {
    Label& label = AddLabel("", {}, {330, 30});
    const auto widthOf = [&](std::u32string_view text) {
        float width = 0;
        for (const char32_t character : text) width += label.Advance(character) + label.Spacing().x;
        return width;
    };
    // Each line has room for what is before the bar, and half a character more.
    const std::tuple<const char*, std::u32string_view, const char*> cases[] = {
        {"in the lobby?", U"in the lob", "in the\nlobby?"},
        {"aaaaaaaaaa", U"aaaa", "aaaa\naaaa\naa"},
        {"ab 舞舞舞舞", U"ab 舞舞", "ab 舞舞\n舞舞"},
    };
    // A word moves down whole and the blank before it goes. A word wider than a line is cut where
    // the line is full, so ten letters at four a line become 4, 4 and 2. The 舞 characters may part
    // anywhere, so "ab" keeps two of them beside it.
    for (const auto& [written, line, shown] : cases) {
        std::vector<StickerInfo> stickers;
        std::string text;
        // The extra half character keeps the result from hanging on float rounding when a line
        // fits exactly.
        ChatCommonDef::CalcStickerSize(label, written, stickers, text, widthOf(line) + label.Advance(U'a') / 2);
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), shown) << written;
    }
}

TEST(ChatRecords, ALineEndsOnceAndNotAfterASingleCharacter) {
    // Characters count and not bytes: 舞 is three bytes long and still gets no line end. A text
    // that already ends its line is left as it is.
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"舞", "舞"}, {"ab", "ab\n"}, {"ab\n", "ab\n"}};
    // The pair is taken by copy because EndLineSingle changes the text in place and the cases are
    // const.
    for (auto [text, expected] : cases) {
        ChatCommonDef::EndLineSingle(text);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace Modules::Client
