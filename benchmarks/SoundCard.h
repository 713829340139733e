/// The sound of a benchmark whose figure is a player's frame. A player's sound card has a thread of its own that mixes
/// the sound and decodes the songs as they play; the tests' silent device does that on the frame thread as each step's
/// time passes, where a song's next stretch, decoded every third frame or so, would be counted as the frame's.
#pragma once

#include <benchmark/benchmark.h>

#include "tests/journeys/harness/Player.h"

namespace Benchmarks {

/// From the player's next launch. Where nothing else is chosen, SDL's dummy driver stands in for the card: its thread
/// asks for the sound in real time, as a card's does, and nothing is heard.
void UseTheSoundCard(Testing::Player& player);

/// Whether the sound card's thread is mixing, which is seen by the mixer's clock moving while no frame is stepped.
/// Where it is not, it fails the benchmark: the frames would mix on their own thread, and measure what a player's do
/// not.
bool CheckTheSoundCardMixes(benchmark::State& state);

}  // namespace Benchmarks
