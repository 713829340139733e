/*
 * Feeds raw bytes to a MsgMap, as a connection would, and checks which frames come out. Decoder is
 * the receiver: each Feed passes its piece along with the same ReadBuffer, so a frame cut in two
 * is completed by the next call. What the map reports lands in one list, a heartbeat as its number
 * and an unknown frame as its negative id, which shows both order and gaps. Refused bodies are
 * looked for in the log instead.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "net/ConnectionMessages.h"
#include "net/MessageCodec.h"
#include "net/MsgMap.h"
#include "tests/support/LogWatch.h"
#include "tests/support/WireBytes.h"

namespace Modules::Network {
namespace {

using Platform::Bytes;
using Platform::ByteView;
using testing::ElementsAre;

// Two counts lie one inside the other, so a few bytes can claim far more texts than could follow
// them.
struct Nested : Message<Nested, GameMsgType{0x2704}, Listing::Unlisted> {
    std::vector<std::vector<std::string>> texts;
    FIELDS(texts)
};

/// Notes each heartbeat's time, and each unknown id as its negative.
class Decoder final : public MsgMap::Receiver {
public:
    Decoder() {
        m_map.AddMsgConstructer(GameMsg_HeartBeatRequest::kId, &GameMsg_HeartBeatRequest::CreateMsg);
        m_map.AddMsgConstructer(Nested::kId, &Nested::CreateMsg);
    }

    void Feed(ByteView bytes) { m_map.Feed(bytes, m_buffer, *this); }

    std::vector<int> seen;

private:
    // A Nested that decodes leaves no entry, so the tests need not know which random bodies were
    // valid.
    void OnMessage(MessagePtr message) override {
        if (const auto* beat = dynamic_cast<GameMsg_HeartBeatRequest*>(message.get()))
            seen.push_back(beat->m_nServerTime);
    }
    void OnUnknownFrame(uint16_t msgId, int) override { seen.push_back(-msgId); }

    MsgMap m_map;
    // One byte more than the largest size that a frame's two-byte size field can name.
    ReadBuffer m_buffer{65536};
};

class Stream : public testing::Test {
protected:
    Testing::LogWatch log;
};

TEST_F(Stream, GoodFramesAroundBadOnesArriveInOrderWhereverTheStreamIsCut) {
    const Bytes stream = Testing::FromHex(
        "0800 0502 01000000"
        "0300"  // too small to be a size
        "0800 0502 02000000"
        "0600 0900 abcd"  // unknown
        "0600 0502 0300"  // too short: must not borrow from the next frame
        "0800 0502 04000000"
        "0900 0502 05000000 ff"  // longer than its body: what a newer server may add is passed over
        "0800 0427 ffff ffff"    // claims four billion texts
        "0800 0502 06000000");
    // The first and the last cut leave one of the two pieces empty.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Decoder decoder;
        decoder.Feed(ByteView(stream).first(cut));
        decoder.Feed(ByteView(stream).subspan(cut));
        // Had the short frame borrowed from its neighbour, 0300 0800 would have been read as
        // 524291.
        EXPECT_THAT(decoder.seen, ElementsAre(1, 2, -9, 4, 5, 6)) << "cut at " << cut;
        for (const char* line : {"id : 517, size : 6", "id : 9988, size : 8"})
            EXPECT_TRUE(log.TakeError(line));
    }
}

TEST_F(Stream, FramesOfTheLargestSizePassThroughTheBuffer) {
    Bytes stream;
    for (int i = 1; i <= 3; ++i) {
        std::ranges::copy(Testing::FrameOf(GameMsg_HeartBeatRequest::Of(i)), std::back_inserter(stream));
        std::ranges::copy(Testing::FromHex("ffff 0900"), std::back_inserter(stream));
        // The size counts the header too, so the body of zeros is shorter than the frame by that
        // much.
        stream.resize(stream.size() + kMaxFrameSize - kFrameHeaderSize);
    }
    Decoder decoder;
    decoder.Feed(stream);
    EXPECT_THAT(decoder.seen, ElementsAre(1, -9, 2, -9, 3, -9));
}

TEST_F(Stream, NoBodyCanDisturbTheFramesAfterIt) {
    Engine::Random random(1);
    Decoder decoder;
    for (int i = 1; i <= 200; ++i) {
        Bytes frame = {static_cast<uint8_t>(random.Range(4, 16)), 0, 0x04, 0x27};
        // Small values are favoured, so that counts often stay low enough for the reader to get
        // deep into a body.
        while (frame.size() < frame[0])
            frame.push_back(random.Range(0, 3) == 0 ? random.Range(0, 256) : random.Range(0, 2));
        decoder.Feed(frame);
        decoder.Feed(Testing::FrameOf(GameMsg_HeartBeatRequest::Of(i)));
        ASSERT_EQ(decoder.seen.back(), i);
    }
    EXPECT_TRUE(log.TakeError("id : 9988"));
}

}  // namespace
}  // namespace Modules::Network
