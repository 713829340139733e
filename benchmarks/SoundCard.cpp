/*
 * Lets a player's sound be mixed in real time, and checks it by reading the mixer's clock on both
 * sides of a short sleep.
 */
#include "benchmarks/SoundCard.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Service.h"

namespace Benchmarks {
namespace {

/// Some nine of the card's buffers.
constexpr std::chrono::milliseconds kRest{50};

}  // namespace

void UseTheSoundCard(Testing::Player& player) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    player.soundCard = true;
}

bool CheckTheSoundCardMixes(benchmark::State& state) {
    const auto& audio = Engine::Service<Engine::AudioSystem>();
    const double before = audio.Clock();
    std::this_thread::sleep_for(kRest);
    const double moved = audio.Clock() - before;
    // Half the rest is enough: over 50 ms the clock must gain 25 ms, which allows for a clock that
    // advances a buffer at a time.
    if (moved >= std::chrono::duration<double>(kRest).count() / 2) return true;
    state.SkipWithError("No sound card's thread mixes the sound, so the frames would mix it on their own");
    return false;
}

}  // namespace Benchmarks
