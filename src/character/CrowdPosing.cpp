/*
 * Ranks avatars by size through a histogram of the last counted frame. `Interval` adds the avatar
 * to the current counts and takes the slower of two rates, one by rank and one by size.
 */
#include "character/CrowdPosing.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Modules {

size_t CrowdPosing::BucketOf(float share) {
    if (share <= 0) return kBuckets - 1;
    // A share of 1 falls in bucket 4, 0.3 in 13 and 0.18 in 22.
    return std::min(kBuckets - 1, static_cast<size_t>(kBucketsPerInverseShare / share));
}

uint64_t CrowdPosing::Interval(float share) {
    StartFrame(Engine::Time::Frame());
    const size_t bucket = BucketOf(share);
    ++m_counts[bucket];
    const uint64_t byRank = bucket < m_everySecondFrom ? 1 : bucket < m_everyThirdFrom ? 2 : kFarInterval;
    const uint64_t bySize = share >= kEveryFrameShare ? 1 : share >= kEverySecondFrameShare ? 2 : kFarInterval;
    return std::max(byRank, bySize);
}

// A bucket that would take the count past a bound goes to the slower rate whole, so that the bounds hold.
void CrowdPosing::StartFrame(uint64_t frame) {
    if (frame == m_frame) return;
    m_frame = frame;
    m_everySecondFrom = m_everyThirdFrom = kBuckets;
    uint32_t larger = 0;
    // With 30 avatars in bucket 5, 20 in 8 and 80 in 12, the running totals are 30, 50 and 130:
    // bucket 8 is the first to pose every second frame, and 12 the first to pose every third.
    for (size_t bucket = 0; bucket < kBuckets; ++bucket) {
        larger += m_counts[bucket];
        if (larger > kEveryFrame) m_everySecondFrom = std::min(m_everySecondFrom, bucket);
        if (larger > kEveryFrame + kEverySecondFrame) {
            m_everyThirdFrom = bucket;
            break;
        }
    }
    m_counts = {};
}

}  // namespace Modules
