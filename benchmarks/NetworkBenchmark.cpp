/// How fast the receive path turns bytes into queued messages. The aim is six million small frames a second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/Figures.h"
#include "net/ConnectionMessages.h"
#include "net/MessageQueue.h"

namespace Modules::Network {
namespace {

constexpr double kAimPerSecond = 6e6;

void DecodeSmallFrames(benchmark::State& state) {
    constexpr int kFrames = 2000;
    WriteBuffer chunk(kMaxFrameSize);
    // The frames are encoded once, before the clock starts, so the figure holds no encoding time.
    for (int i = 0; i < kFrames; ++i) GameMsg_HeartBeatRequest::Of(i).encodeMessage(chunk);
    MsgMap msgMap;
    msgMap.AddMsgConstructer(GameMsg_HeartBeatRequest::kId, &GameMsg_HeartBeatRequest::CreateMsg);
    ReadBuffer buffer(kMaxFrameSize);
    MessageQueue queue;

    int64_t decoded = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Each iteration feeds the same 2,000 frames and then empties the queue, so messages do
        // not pile up from one iteration to the next. The popping is timed too.
        msgMap.Feed(chunk.Data(), buffer, queue);
        while (queue.Pop()) ++decoded;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(decoded);
    // Both numbers are in millions: 4,000,000 frames in half a second would give 8 against the aim
    // of 6.
    Benchmarks::Figure(state, "Small frames decoded a second", static_cast<double>(decoded) / elapsed.count() / 1e6,
                       kAimPerSecond / 1e6, "million", Benchmarks::Aim::AtLeast);
}
BENCHMARK(DecodeSmallFrames)->Iterations(2000);

}  // namespace
}  // namespace Modules::Network
