/*
 * Holds ChatAttachmentReader to the verdict of nlohmann::json on a shared list of texts, then
 * looks at the values it hands out. Read takes a whole text and answers whether it is an
 * attachment; after a true answer, Sender looks up a key in the first object of "data" and Line in
 * the second. Text comes back still escaped, and Unescape turns it into plain characters. Both
 * tests use one reader for text after text, so a value carried over from an earlier read would
 * show.
 */
#include "features/chat/ChatAttachment.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace Modules::Client {
namespace {

using Kind = AttachmentValue::Kind;
using SenderKey = ChatAttachmentReader::SenderKey;
using LineKey = ChatAttachmentReader::LineKey;

/// What a full JSON reader says of the text's shape.
bool IsAttachment(std::string_view text) {
    // With exceptions switched off, broken text gives a discarded value, for which is_object is
    // false. It is then refused by the next line like any other wrong shape.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("data")) return false;
    const nlohmann::json& data = json["data"];
    // Elements past the second are not looked at: [{},{},3,[{}]] counts as an attachment, while
    // [{}] and [[],{}] do not.
    return data.is_array() && data.size() >= 2 && data[0].is_object() && data[1].is_object();
}

TEST(ChatAttachment, TakesAndRefusesWhatAFullJsonReaderDoes) {
    using namespace std::string_literals;
    // These are strings rather than char pointers because the last two hold a zero byte, which
    // would otherwise cut them short.
    const std::string cases[] = {
        R"({ "data" : [{"m_nRoleID":7,"m_strRoleName":"Seven"}, {"Channel":1,"time":5}] })",
        " \t\r\n{\"data\":[{},{},3,[{}]]}\n",
        "\xEF\xBB\xBF{\"data\":[{},{}]}",
        "\xEF\xBB{\"data\":[{},{}]}",
        R"({"other":{"data":[{},{}]},"data":[{"x":[1,{"y":null}]},{"z":[true,false,"\u00e9"]}]})",
        // Of two "data", the last holds.
        R"({"data":[{},{}],"data":3})",
        R"({"data":3,"data":[{},{}]})",
        // Shapes that are not an attachment.
        R"({"data":[{}]})",
        R"({"data":[[],{}]})",
        R"({"data":[{},"x"]})",
        R"({"data":{"0":{},"1":{}}})",
        R"([{"data":[{},{}]}])",
        R"({"Data":[{},{}]})",
        R"({"d\u0061ta":[{},{}]})",
        "",
        "null",
        // Texts that are not JSON.
        R"({"data":[{},{}]} x)",
        R"({"data":[{},{}],})",
        R"({"data":[{},{},]})",
        R"({"data":[{},{}])",
        R"({"data":[{} {}]})",
        R"({"data" [{},{}]})",
        R"({data:[{},{}]})",
        R"({"data":[{"a":01},{}]})",
        R"({"data":[{"a":-},{}]})",
        R"({"data":[{"a":1.},{}]})",
        R"({"data":[{"a":.5},{}]})",
        R"({"data":[{"a":1e},{}]})",
        R"({"data":[{"a":+1},{}]})",
        R"({"data":[{"a":1.5e-3,"b":-0,"c":1E+2},{}]})",
        R"({"data":[{"a":tru},{}]})",
        R"({"data":[{"a":"\x"},{}]})",
        R"({"data":[{"a":"\ud800"},{}]})",
        R"({"data":[{"a":"\udc00\ud800"},{}]})",
        R"({"data":[{"a":"\ud83d\ude00"},{}]})",
        R"({"data":[{"a":"\u12g4"},{}]})",
        "{\"data\":[{\"a\":\"tab\there\"},{}]}",
        "{\"data\":[{\"a\":\"\xC0\x80\"},{}]}",
        "{\"data\":[{\"a\":\"\xED\xA0\x80\"},{}]}",
        "{\"data\":[{\"a\":\"\xF4\x90\x80\x80\"},{}]}",
        "{\"data\":[{\"a\":\"\xE4\xBD\xA0\xF0\x9F\x98\x80\"},{}]}",
        "{\"data\":[{\"a\":\"\xE4\xBD\"},{}]}",
        "{\"data\":[{},{}]}\0 trailing"s,
        "{\"data\":[{},{\0}]}"s,
    };
    ChatAttachmentReader reader;
    // The list carries no expected answers. The full reader supplies them, so a text can be added
    // without deciding its outcome by hand.
    for (const std::string& text : cases) EXPECT_EQ(reader.Read(text), IsAttachment(text)) << text;
}

TEST(ChatAttachment, FindsEachRecordsValuesByKeyWithTheLastOfTwo) {
    ChatAttachmentReader reader;
    ASSERT_TRUE(reader.Read(R"({ "data" : [
        {"m_nRoleID": 18446744073709551615, "m_nSex": -9223372036854775808, "m_nLevel": 18446744073709551616,
         "m_nVIPLevel": -0, "m_nHeadFrame": 2.0, "m_strRole\u004eame": "\u00e9\ud83d\ude00\n\\\"\/", "other": {"Channel": 9}},
        {"Channel": "World", "HideVip": true, "time": 1, "time": -5, "BubbleID": null, "Content": [1]},
        {"EmojiID": 4}] })"));
    EXPECT_EQ(reader.Sender(SenderKey::RoleID).kind, Kind::Whole);
    EXPECT_TRUE(reader.Sender(SenderKey::RoleID).isUnsigned);
    EXPECT_EQ(reader.Sender(SenderKey::RoleID).unsignedValue, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(reader.Sender(SenderKey::Sex).kind, Kind::Whole);
    EXPECT_EQ(reader.Sender(SenderKey::Sex).negative, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reader.Sender(SenderKey::Level).kind, Kind::Fraction) << "past 64 bits";
    EXPECT_EQ(reader.Sender(SenderKey::VIPLevel).kind, Kind::Whole);
    // The minus sign makes the number signed, even in front of zero.
    EXPECT_FALSE(reader.Sender(SenderKey::VIPLevel).isUnsigned);
    // The decimal point decides and not the value: 2.0 is a Fraction.
    EXPECT_EQ(reader.Sender(SenderKey::HeadFrame).kind, Kind::Fraction);
    EXPECT_EQ(reader.Sender(SenderKey::NameColor).kind, Kind::Missing);
    ASSERT_EQ(reader.Sender(SenderKey::RoleName).kind, Kind::Text);
    // The target starts out filled, so Unescape has to replace what it holds; appending would
    // leave the old text in front.
    std::string name = "a longer text that was there before";
    ChatAttachmentReader::Unescape(reader.Sender(SenderKey::RoleName).text, name);
    EXPECT_EQ(name, "\u00e9\U0001F600\n\\\"/");

    EXPECT_EQ(reader.Line(LineKey::Channel).kind, Kind::Text);
    EXPECT_EQ(reader.Line(LineKey::Channel).text, "World");
    EXPECT_EQ(reader.Line(LineKey::HideVip).kind, Kind::Flag);
    EXPECT_TRUE(reader.Line(LineKey::HideVip).flag);
    // Of time 1 and time -5 the later one holds, and being below zero it is read from negative.
    EXPECT_EQ(reader.Line(LineKey::time).negative, -5);
    EXPECT_EQ(reader.Line(LineKey::BubbleID).kind, Kind::Null);
    EXPECT_EQ(reader.Line(LineKey::Content).kind, Kind::Array);
    EXPECT_EQ(reader.Line(LineKey::EmojiID).kind, Kind::Missing) << "the third element is no record of the line";

    // A text read after it forgets what the first held.
    ASSERT_TRUE(reader.Read(R"({"data":[{},{"ColorID":3}]})"));
    EXPECT_EQ(reader.Sender(SenderKey::RoleID).kind, Kind::Missing);
    EXPECT_EQ(reader.Line(LineKey::Channel).kind, Kind::Missing);
    EXPECT_EQ(reader.Line(LineKey::ColorID).unsignedValue, 3u);
}

}  // namespace
}  // namespace Modules::Client
