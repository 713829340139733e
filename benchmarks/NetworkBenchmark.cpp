/// How fast the receive path turns bytes into queued messages. The aim is two million small frames a second.
#include <benchmark/benchmark.h>

#include "net/ConnectionMessages.h"
#include "net/MessageQueue.h"

namespace Modules::Network {
namespace {

void DecodeSmallFrames(benchmark::State& state) {
    constexpr int kFrames = 2000;
    WriteBuffer chunk(kMaxFrameSize);
    for (int i = 0; i < kFrames; ++i) GameMsg_HeartBeatRequest::Of(i).encodeMessage(chunk);
    MsgMap msgMap;
    msgMap.AddMsgConstructer(GameMsg_HeartBeatRequest::kId, &GameMsg_HeartBeatRequest::CreateMsg);
    ReadBuffer buffer(kMaxFrameSize);
    MessageQueue queue;

    int64_t decoded = 0;
    for (auto _ : state) {
        msgMap.Feed(chunk.Data(), buffer, queue);
        while (queue.Pop()) ++decoded;
    }
    state.SetItemsProcessed(decoded);
}
BENCHMARK(DecodeSmallFrames);

}  // namespace
}  // namespace Modules::Network
