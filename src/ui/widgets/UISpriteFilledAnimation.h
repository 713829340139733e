/// Fills a sprite in `mCount` steps, `mFPS` of them in a second of real time.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Common {

class UISpriteFilledAnimation : public Component {
    REFLECTED(UISpriteFilledAnimation, Component)

    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    /// Plays from the first step.
    void ResetToBeginning();

    bool isPlaying() const { return mActive; }
    bool loop() const { return mLoop; }
    void set_loop(bool loops) { mLoop = loops; }

private:
    void OnUpdate() override;
    void ShowStep();

    int mFPS = 30;
    bool mLoop = true;
    int mCount = 10;
    Handle<Sprite> mSprite;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;

    FIELDS(mFPS, mLoop, mCount, mSprite, mActive)
};

}  // namespace Common
