/// How often each avatar in sight poses. Those that show largest pose in every frame, up to a number of them, and the
/// others in every second or third frame, the smaller they show and the more of them show larger, the less often: in a
/// crowd that fills the view, those behind the nearest few dozen move by a pixel or two between their poses.
#pragma once

#include <array>
#include <cstdint>

namespace Modules {

class CrowdPosing {
public:
    static constexpr uint64_t kFarInterval = 3;
    /// At most so many avatars pose in every frame, and so many more in every second one.
    static constexpr uint32_t kEveryFrame = 40;
    static constexpr uint32_t kEverySecondFrame = 80;
    /// Whatever the crowd, those that take less of the view's height than these pose less often.
    static constexpr float kEveryFrameShare = 0.3f;
    static constexpr float kEverySecondFrameShare = 0.18f;

    /// The frames between the poses of an avatar that takes `share` of a view's height, by how many avatars took more
    /// in the last frame that was drawn; and counts it among this frame's.
    uint64_t Interval(float share);
    /// Avatars made one after another pose in different frames, so that each frame poses about as many.
    uint64_t NextPhase() { return ++m_lastPhase; }

private:
    /// By the inverse of the share, which grows with the distance from the camera, in steps of a quarter.
    static constexpr float kBucketsPerInverseShare = 4;
    static constexpr size_t kBuckets = 96;

    static size_t BucketOf(float share);
    void StartFrame(uint64_t frame);

    std::array<uint32_t, kBuckets> m_counts{};
    uint64_t m_frame = 0;
    /// The first buckets that pose every second and every third frame, from the last frame's counts.
    size_t m_everySecondFrom = kBuckets;
    size_t m_everyThirdFrom = kBuckets;
    uint64_t m_lastPhase = 0;
};

}  // namespace Modules
