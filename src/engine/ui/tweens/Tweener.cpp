/*
 * Runs a factor between 0 and 1 over time and applies it through an ease or, if it has keys, a
 * curve. OnUpdate first uses up the delay and gives what is left of the frame to Advance, which
 * samples, loops, turns round or finishes. The factor is kept while the tween is disabled, so Play
 * goes on from where it stood.
 */
#include "engine/ui/tweens/Tweener.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // passes the end by a tenth

// Half way, In gives 0.25, Out 0.75 and Overshoot about 1.09.
float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Overshoot: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace

REFLECT(Tweener);
NAMED_OPERATION(Tweener, PlayForward);
NAMED_OPERATION(Tweener, PlayReverse);
NAMED_OPERATION(Tweener, Replay);

void Tweener::Play(bool forward) {
    m_forward = forward;
    // Turning round a tween that is still enabled does not start its delay anew.
    if (!IsEnabled()) m_waited = 0;
    SetEnabled(true);
    Sample(m_factor);
}

void Tweener::ResetToBeginning() {
    m_forward = true;
    m_waited = 0;
    Sample(0);
}

void Tweener::Replay() {
    ResetToBeginning();
    PlayForward();
}

void Tweener::Sample(float factor) {
    m_factor = Clamp01(factor);
    Apply(curve.keys.empty() ? Eased(ease, m_factor) : curve.Evaluate(m_factor));
}

void Tweener::Finish() {
    // Goes before onFinish, so that a handler can play the tween again without its being switched
    // off afterwards.
    SetEnabled(false);
    Sample(m_forward ? 1 : 0);
    onFinish();
}

void Tweener::OnFirstFrame() {
    Sample(m_factor);
}

void Tweener::OnUpdate() {
    float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (m_waited < delay) {
        m_waited += seconds;
        // With a delay of 0.5 and 0.49 waited, a frame of 0.03 leaves 0.02 to advance by; below
        // zero the wait goes on.
        seconds = m_waited - delay;
    }
    if (seconds >= 0) Advance(seconds);
}

void Tweener::Rearm(float seconds) {
    duration = seconds;
    delay = m_waited = m_factor = 0;
    style = TweenStyle::Once;
    m_forward = true;
    // Handlers from the previous use would otherwise hear this run end too.
    onFinish.Clear();
    SetEnabled(true);
}

void Tweener::Advance(float seconds) {
    // Without a duration a single step covers the whole way.
    const float step = duration > 0 ? seconds / duration : 1;
    const float factor = m_factor + (m_forward ? step : -step);
    if (m_forward ? factor < 1 : factor > 0) {
        Sample(factor);
    } else if (style == TweenStyle::Once) {
        Finish();
    } else if (style == TweenStyle::Loop) {
        Sample(Repeat(factor, 1));
    } else {
        // Running forward to 1.3 leaves 0.3 beyond the end, which is taken back from it: the
        // factor becomes 0.7.
        const float beyond = std::fmod(m_forward ? factor - 1 : -factor, 1.0f);
        m_forward = !m_forward;
        Sample(m_forward ? beyond : 1 - beyond);
    }
}

}  // namespace Engine
