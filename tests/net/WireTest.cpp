/*
 * Pins the bytes that messages turn into, and the rules for building and reading them. Small
 * message types cover the kinds of field: plain numbers, collections, and a layout written by
 * hand. Most tests build a message with Of and compare its body with hex, in which numbers have
 * their lowest byte first. The rest check at compile time which argument types are accepted, fill
 * a WriteBuffer until it refuses, and read damaged data through ReadBuffer.
 */
#include "engine/base/OrderedMap.h"
#include "net/ConnectionMessages.h"
#include "net/MessageCodec.h"
#include "tests/support/WireBytes.h"
#include "types/ItemInfo.h"

namespace Modules::Network {
namespace {

using Testing::ExpectBody;
using Testing::FromHex;

// The underlying type sets the width on the wire: one byte, so Blue is 20 in hex.
enum class Colour : uint8_t { Red = 1, Blue = 32 };
// An int underneath, which a layout has to narrow by hand if it is to travel as one byte.
enum class WideColour { Green = 3 };

struct Scalars : Message<Scalars, GameMsgType{0x2701}, Listing::Unlisted> {
    bool flag = false;
    Colour colour{};
    int16_t small = 0;
    uint32_t number = 0;
    int64_t large = 0;
    float real = 0;
    std::string text;
    FIELDS(flag, colour, small, number, large, real, text)
};

struct Collections : Message<Collections, GameMsgType{0x2702}, Listing::Unlisted> {
    std::vector<bool> flags;
    std::vector<std::shared_ptr<ItemInfo>> items;
    Engine::OrderedMap<uint8_t, std::vector<uint16_t>> parts;
    std::set<uint8_t> ids;
    std::array<uint8_t, 2> raw{};
    FIELDS(flags, items, parts, ids, raw)
};

// FIELDS still names all four values for Of, while Layout decides what travels, so a note can be
// given and yet not be written.
struct Irregular : Message<Irregular, GameMsgType{0x2703}, Listing::Unlisted> {
    Colour colour{};
    WideColour wide{};
    std::vector<uint8_t> few;
    std::string note;
    FIELDS(colour, wide, few, note)

    void Layout(auto& wire) {
        // The colour has to come first: the next line asks for its value, which a reader knows
        // only once it has been read.
        wire(colour, As<uint8_t>(wide), Counted<uint8_t>(few));
        if (colour == Colour::Blue) wire(note);
    }
};

// Unscoped, so it converts to its number by itself, unlike the two enumerations above.
enum Code : uint32_t { kRefused = 7 };

/// A message is made of a value for each field, in order; a number or an enumeration as the field's own type, so that
/// values given in each other's places, or one that does not fit, do not compile.
TEST(Wire, AMessageIsMadeOfEachFieldsOwnType) {
    using Detail::GiveFields;
    static_assert(GiveFields<Scalars, bool, Colour, int16_t, uint32_t, int64_t, float, const char(&)[3]>());
    // References and const make no difference to what a value counts as.
    static_assert(GiveFields<Scalars, const bool&, Colour&, int16_t&&, const uint32_t, int64_t, float, std::string&>());
    // Two numbers in each other's places, a number given where a smaller one goes, a literal of another type.
    static_assert(!GiveFields<Scalars, bool, Colour, uint32_t, int16_t, int64_t, float, std::string>());
    static_assert(!GiveFields<Scalars, bool, Colour, int16_t, uint64_t, int64_t, float, std::string>());
    // An int is as wide as a uint32_t and is still refused, since a negative one would change its
    // meaning. Callers therefore write 258u or int16_t{-2}.
    static_assert(!GiveFields<Scalars, bool, Colour, int16_t, int, int64_t, float, std::string>());
    static_assert(!GiveFields<Scalars, bool, Colour, int16_t, uint32_t, int64_t, double, std::string>());
    // An enumeration's number for the enumeration, a scoped enumeration for its number; too few values.
    static_assert(!GiveFields<Scalars, bool, uint8_t, int16_t, uint32_t, int64_t, float, std::string>());
    static_assert(!GiveFields<Irregular, Colour, uint32_t, std::vector<uint8_t>, std::string>());
    static_assert(!GiveFields<Scalars, bool, Colour, int16_t, uint32_t>());
    // A plain enumeration of codes is its number; one value is not a list of them.
    static_assert(GiveFields<Scalars, bool, Colour, int16_t, Code, int64_t, float, std::string>());
    static_assert(
        !GiveFields<Collections, bool, std::vector<std::shared_ptr<ItemInfo>>,
                    Engine::OrderedMap<uint8_t, std::vector<uint16_t>>, std::set<uint8_t>, std::array<uint8_t, 2>>());
    ExpectBody(Scalars::Of(true, Colour::Blue, int16_t{-2}, kRefused, int64_t{1}, 0.5f, "ab"),
               "01 20 feff 07000000 0100000000000000 0000003f 0200 6162");
}

TEST(Wire, FieldsTravelInTheirOrderAtTheirWidth) {
    // A text's count is in bytes, not characters: one for the letter and three for the Chinese
    // character give 0400.
    ExpectBody(Scalars::Of(true, Colour::Blue, int16_t{-2}, 258u, int64_t{-1}, 1.5f, "a舞"),
               "01 20 feff 02010000 ffffffffffffffff 0000c03f 0400 61e8889e");
    // The size covers the whole frame: two bytes of size, two of id and four of body make 8.
    EXPECT_EQ(Testing::FrameOf(GameMsg_HeartBeatRequest::Of(1)), FromHex("0800 0502 01000000"));
    EXPECT_EQ(Testing::FrameOf(GameMsg_HeartBeatResponse()), FromHex("0400 0602"));

    Collections collections;
    collections.flags = {true, false};
    collections.items = {std::make_shared<ItemInfo>(ItemInfo{1, 2, -1})};
    collections.parts = {{9, {3}}, {4, {}}};
    collections.ids = {7};
    collections.raw = {0xAA, 0xBB};
    // Each collection starts with a two-byte count, except the fixed array, whose length both
    // sides know. An item behind a pointer is written as its three numbers, with no mark for the
    // pointer. The map keeps the order of insertion, so 9 goes before 4, and 4 has an empty list.
    ExpectBody(collections, "0200 0100  0100 01000000 02000000 ffffffff  0200 09 0100 0300 04 0000  0100 07  aabb");
}

TEST(Wire, OneLayoutServesBothDirections) {
    // For Red the note is left out altogether, without even a count of zero.
    ExpectBody(Irregular::Of(Colour::Red, WideColour::Green, std::vector<uint8_t>{5}, "x"), "01 03 0105");
    ExpectBody(Irregular::Of(Colour::Blue, WideColour::Green, std::vector<uint8_t>{}, "x"), "20 03 00 010078");
}

TEST(Wire, AMessageThatDoesNotFitLeavesTheBufferAsItWas) {
    // The first frame takes 4 of the 11 bytes and leaves 7, too few for the 8 of the next. The
    // last one needs only 4 and would fit, but must be refused all the same.
    WriteBuffer buffer(11);
    EXPECT_TRUE(GameMsg_HeartBeatResponse().encodeMessage(buffer));
    EXPECT_FALSE(GameMsg_HeartBeatRequest().encodeMessage(buffer));
    EXPECT_FALSE(GameMsg_HeartBeatResponse().encodeMessage(buffer)) << "nothing may overtake the refused message";
    EXPECT_EQ(Platform::ToHex(buffer.Data()), "04000602");

    const auto fits = [](const GameMsgBase& message) {
        // Twice the largest frame, so that a refusal comes from the frame's own limits and not
        // from a lack of room.
        WriteBuffer roomy(2 * kMaxFrameSize);
        return message.encodeMessage(roomy);
    };
    const auto withNote = [](size_t size) {
        return Irregular::Of(Colour::Blue, WideColour{}, Platform::Bytes(), std::string(size, 'x'));
    };
    // The 9 bytes beside the text are the header's 4, one each for the colour, the wide colour and
    // the empty list's count, and 2 for the text's count.
    EXPECT_TRUE(fits(withNote(kMaxFrameSize - 9)));
    EXPECT_FALSE(fits(withNote(kMaxFrameSize - 8)));
    EXPECT_FALSE(fits(Irregular::Of(Colour::Red, WideColour{}, Platform::Bytes(256), ""))) << "the count is one byte";
}

TEST(ReadBuffer, TextsAndBlocksStayInsideTheData) {
    ReadBuffer texts(FromHex("0300 61ff62  6100 3dd8 83dc 00d8  0500 6162"));
    EXPECT_EQ(texts.GetUTF8String(), "a\uFFFDb");
    // The 8 is in bytes, four UTF-16 units: a letter, a surrogate pair that makes one character,
    // and half a pair, which is replaced.
    EXPECT_EQ(texts.FixLenString(8), "a💃\uFFFD");
    EXPECT_FALSE(texts.IsOverrun());
    // The count claims 5 bytes where 2 are left, so nothing is returned, not even those 2.
    EXPECT_EQ(texts.GetPerfixString(), "");
    EXPECT_TRUE(texts.IsOverrun());
    // The conversion ends the text with a zero unit.
    EXPECT_EQ(WriteBuffer::ConverString2Byte("a💃"), FromHex("6100 3dd8 83dc 0000"));

    ReadBuffer blocks(FromHex("0100 aa  0000  0900  01"));
    EXPECT_EQ(blocks.GetFixLenBytes(), FromHex("aa"));
    // The empty block moves past its count, from 3 to 5. The next claims 9 bytes with 1 left and
    // stops after its count, at 7. The third finds a single byte, too few for a count, and stays
    // there.
    for (const int position : {5, 7, 7}) {
        EXPECT_FALSE(blocks.GetFixLenBytes());
        EXPECT_EQ(blocks.GetPostion(), position);
    }
    EXPECT_FALSE(blocks.IsOverrun());
}

TEST(Wire, TheConnectionsOwnMessages) {
    ExpectBody(GameMsg_HeartBeatRequest::Of(0x01020304), "04030201");
    ExpectBody(GameMsg_HeartBeatResponse::Of(), "");
    // Posted by the connection itself, never sent; only the code is written.
    ExpectBody(GameMsg_Connect::Of(false, -2), "feffffff");
    ExpectBody(GameMsg_Disconnect::Of(), "");
}

}  // namespace
}  // namespace Modules::Network
