/*
 * Carries a smoothed copy of the sample clock from frame to frame, from which the song time is
 * read.
 */
#include "core/audio/MusicClock.h"

#include <numeric>

namespace Common {

void MusicClock::Anchor(double dspTime, double songTime) {
    recordDspTime = dspTime;
    dspTimeBGM = dspTime - songTime;
}

void MusicClock::Advance(double nowDspTime, double frameSeconds) {
    if (nowDspTime == lastDspTime) {
        recordDspTime += frameSeconds;
    } else if (recordDspTime > nowDspTime) {
        // The filled-in time has run ahead, so half the lead is dropped: 10.02 against 10.00
        // becomes 10.01.
        recordDspTime = std::midpoint(nowDspTime, recordDspTime);
    } else {
        recordDspTime = nowDspTime;
    }
    lastDspTime = nowDspTime;
}

}  // namespace Common
