/// Where voice comes from: the microphone, or whatever a test puts in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Platform {

class IAudioCapture {
public:
    /// Mono, 16-bit.
    static constexpr int kSampleRate = 16'000;
    using Sink = std::function<void(std::span<const int16_t>)>;

    virtual ~IAudioCapture() = default;

    /// Hands the samples to `sink` as they come, on a thread of the source's choosing, until `Stop`. False when there
    /// is nothing to record from.
    virtual bool Start(Sink sink) = 0;
    /// Once this returns, the sink is not called again.
    virtual void Stop() = 0;
};

/// The environment's `microphone`, or else the system's default capture device.
std::unique_ptr<IAudioCapture> OpenAudioCapture();

}  // namespace Platform
