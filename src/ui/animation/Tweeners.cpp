/*
 * Drives volume, another tween's duration, a counted label, a sprite's fill, a bent path and a
 * turning wheel from the factor that Apply is given. Apply mostly blends the two ends by that
 * factor and passes the result to the setter; the wheel leaves this to its base. The static Begin
 * functions set the ends on the tween they get from Start, and finish it at once when the duration
 * is zero or less. The two components at the end gather handles to tweeners once and replay those
 * that are still there.
 */
#include "ui/animation/Tweeners.h"

#include "core/script/Patchable.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/library/Mathematics.h"

namespace Modules::UI {

REFLECT(TweenAudioVolume);

float TweenAudioVolume::value() const {
    PATCHABLE(TweenAudioVolume::value);
    return audioSource->Volume();
}

void TweenAudioVolume::set_value(float volume) {
    PATCHABLE(TweenAudioVolume::set_value, volume);
    audioSource->SetVolume(volume);
}

void TweenAudioVolume::Apply(float factor) {
    PATCHABLE(TweenAudioVolume::Apply, factor);
    // Checked here because value and set_value use the source unchecked; whoever calls those
    // directly must know that there is one.
    if (!audioSource) return SetEnabled(false);
    set_value(std::lerp(from, to, factor));
}

REFLECT(TweenDuration);

float TweenDuration::value() const {
    PATCHABLE(TweenDuration::value);
    return mTween->duration;
}

void TweenDuration::set_value(float seconds) {
    PATCHABLE(TweenDuration::set_value, seconds);
    mTween->duration = seconds;
}

void TweenDuration::Apply(float factor) {
    PATCHABLE(TweenDuration::Apply, factor);
    if (!mTween) return SetEnabled(false);
    set_value(std::lerp(from, to, factor));
}

REFLECT(TweenLabelInteger);

TweenLabelInteger& TweenLabelInteger::Begin(Node& node, float duration, int target) {
    PATCHABLE_STATIC(TweenLabelInteger::Begin, node, duration, target);
    auto& tween = Start<TweenLabelInteger>(node, duration);
    tween.from = 0;
    tween.to = target;
    // Only after both ends are set, since until then they are not those of this count.
    if (duration <= 0) tween.Finish();
    return tween;
}

int TweenLabelInteger::Value() const {
    SCRIPT_CALLABLE(TweenLabelInteger::Value);
    // The last number given to set_Value, or 0 before that; Begin does not reset it.
    return curValue;
}

void TweenLabelInteger::set_Value(int value) {
    PATCHABLE(TweenLabelInteger::set_Value, value);
    curValue = value;
    GetNode().GetComponent<Label>()->SetText(bold ? fmt::format(strBoldFormat, value) : std::to_string(value));
}

// Rounds to the nearest whole number, halves away from zero: from 0 to 5 at factor 0.5 gives 2.5,
// shown as 3.
void TweenLabelInteger::Apply(float factor) {
    PATCHABLE(TweenLabelInteger::Apply, factor);
    // In double precision, as a float cannot hold every score.
    set_Value(static_cast<int>(std::lround(std::lerp(double(from), double(to), double(factor)))));
}

REFLECT(TweenSpritFill);

TweenSpritFill& TweenSpritFill::Begin(Sprite& sprite, float duration, int targetValue) {
    PATCHABLE_STATIC(TweenSpritFill::Begin, sprite, duration, targetValue);
    auto& tween = Start<TweenSpritFill>(sprite.GetNode(), duration);
    // Reads the fill of the sprite on the tween's own node, which is why Start was given the
    // sprite's node.
    tween.SetStartToCurrentValue();
    tween.to = static_cast<float>(targetValue);
    if (duration <= 0) tween.Finish();
    return tween;
}

float TweenSpritFill::value() const {
    PATCHABLE(TweenSpritFill::value);
    return GetNode().GetComponent<Sprite>()->FillAmount();
}

void TweenSpritFill::set_value(float amount) {
    PATCHABLE(TweenSpritFill::set_value, amount);
    GetNode().GetComponent<Sprite>()->SetFillAmount(amount);
}

void TweenSpritFill::SetStartToCurrentValue() {
    PATCHABLE(TweenSpritFill::SetStartToCurrentValue);
    from = value();
}

void TweenSpritFill::SetEndToCurrentValue() {
    PATCHABLE(TweenSpritFill::SetEndToCurrentValue);
    to = value();
}

void TweenSpritFill::Apply(float factor) {
    PATCHABLE(TweenSpritFill::Apply, factor);
    set_value(Lerp(from, to, factor));
}

REFLECT(TweenPositionCurve);

TweenPositionCurve& TweenPositionCurve::Begin(Node& node, float duration, Vec3 position, Handle<Node> center,
                                              bool worldSpace) {
    PATCHABLE_STATIC(TweenPositionCurve::Begin, node, duration, position, center, worldSpace);
    auto& tween = Start<TweenPositionCurve>(node, duration);
    // Set before the start is read. `position` must be in the same space, as Apply also picks the
    // centre's position by this flag.
    tween.worldSpace = worldSpace;
    tween.from = tween.Value();
    tween.to = position;
    tween.center = center;
    if (duration <= 0) tween.Finish();
    return tween;
}

void TweenPositionCurve::Apply(float factor) {
    PATCHABLE(TweenPositionCurve::Apply, factor);
    if (!center) return SetValue(Lerp(from, to, factor));
    // A local position is relative to the centre's own parent, so without worldSpace the centre
    // should share a parent with the moved node.
    const Vec3 pull = worldSpace ? center->Position() : center->LocalPosition();
    SetValue(PelloroUISystem::Mathematics::QuadraticBezier3(from, to, pull, Clamp01(factor)));
}

REFLECT(TweenCircleMove);

void TweenCircleMove::OnCreate() {
    PATCHABLE(TweenCircleMove::OnCreate);
    // Taken once: children added later turn with the wheel.
    for (Node* child : GetNode().Children()) childs.emplace_back(child);
    // After the list is filled, because Apply levels the children through it.
    Apply(0);
}

void TweenCircleMove::Apply(float factor) {
    PATCHABLE(TweenCircleMove::Apply, factor);
    // The wheel turns first, as turning it carries the children along; levelling them before that
    // would be undone.
    RotationTween::Apply(factor);
    for (const Handle<Node>& child : childs) {
        if (child) child->SetEuler(Vec3(0));
    }
}

REFLECT(TweenerGroup);

void TweenerGroup::PlayTweener() {
    PATCHABLE(TweenerGroup::PlayTweener);
    // Before the search, which skips inactive nodes and would otherwise miss the tweeners of a
    // hidden node.
    GetNode().SetActive(true);
    // Tells "not searched yet" from "found none", so an empty result is kept too.
    if (!group) {
        const std::vector<Tweener*> found = GetNode().GetComponentsInTree<Tweener>(Node::Inactive::Skip);
        group.emplace(found.begin(), found.end());
    }
    for (const Handle<Tweener>& tweener : *group) {
        if (tweener) tweener->Replay();
    }
}

REFLECT(ReuseTweenOnEnable);

void ReuseTweenOnEnable::OnCreate() {
    PATCHABLE(ReuseTweenOnEnable::OnCreate);
    // Looks at this node's own components only, not at its descendants'.
    for (const auto& component : GetNode().Components()) {
        if (auto* tweener = dynamic_cast<Tweener*>(component.get())) m_arrTweens.emplace_back(tweener);
    }
}

void ReuseTweenOnEnable::OnEnable() {
    PATCHABLE(ReuseTweenOnEnable::OnEnable);
    for (const Handle<Tweener>& tweener : m_arrTweens) {
        if (tweener) tweener->Replay();
    }
}

}  // namespace Modules::UI
