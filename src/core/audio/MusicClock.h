/// The time in the song, by which notes move and are judged. It follows the mixer's sample clock, and fills in the
/// frames in which that clock, which moves a buffer at a time, stands still.
#pragma once

namespace Common {

class MusicClock {
public:
    /// Makes the clock read `songTime` now, when the sample clock reads `dspTime`.
    void Anchor(double dspTime, double songTime);
    /// Once a frame, with the frame's real duration.
    void Advance(double nowDspTime, double frameSeconds);

    double Seconds() const { return recordDspTime - dspTimeBGM; }

private:
    /// The sample clock's reading at the start of the song.
    double dspTimeBGM = 0;
    double lastDspTime = 0;
    /// The sample clock, smoothed.
    double recordDspTime = 0;
};

}  // namespace Common
