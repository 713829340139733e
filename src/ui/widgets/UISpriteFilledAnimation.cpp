/*
 * Gathers real time in OnUpdate and raises the sprite's fill by one step when enough has passed.
 */
#include "ui/widgets/UISpriteFilledAnimation.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

namespace Common {

REFLECT(UISpriteFilledAnimation);

void UISpriteFilledAnimation::ResetToBeginning() {
    mActive = true;
    mIndex = 1;
    ShowStep();
}

void UISpriteFilledAnimation::OnUpdate() {
    if (!mActive || mFPS <= 0) return;
    mDelta += Time::RealDelta();
    const float step = 1.0f / mFPS;
    if (mDelta <= step) return;
    // The rest carries over to the next update, which takes one step at most.
    mDelta -= step;

    if (++mIndex > mCount) {
        mIndex = 1;
        // Without a loop the sprite stays full, as ShowStep is skipped while mIndex is already
        // back at 1.
        mActive = mLoop;
    }
    if (mActive) ShowStep();
}

void UISpriteFilledAnimation::ShowStep() {
    if (!mSprite) mSprite = GetNode().GetComponent<Sprite>();
    if (mSprite && mCount > 0) mSprite->SetFillAmount(static_cast<float>(mIndex) / mCount);
}

}  // namespace Common
