/*
 * Keeps a box with two states and, when its group is not 0, unchecks the other enabled boxes of
 * that group as it becomes checked. Clicks go through set_value, which holds to the group's rule,
 * into Set, which asks the validator, stores the state, fades the mark, calls onChange and starts
 * the response animation. Before the first frame a new state is merely kept, and OnFirstFrame then
 * applies it at once and without onChange. Boxes find each other through the Roster, which holds
 * them from OnEnable to OnDisable.
 */
#include "ui/widgets/UICheckBox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/render/Roster.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/tweens/Tweens.h"

namespace Common {
namespace {

constexpr float kMarkFadeSeconds = 0.15f;

void PlayClip(ClipPlayer& player, bool forward, bool instantly) {
    if (!player.GetNode().IsActiveInWorld()) return;
    const bool wasPlaying = player.IsPlaying();
    const std::shared_ptr<ClipState> state = player.Play();
    if (!state) return;
    state->speed = forward ? 1 : -1;
    // A clip under way keeps its time, so a reversal runs back from where it stands.
    if (!wasPlaying) state->time = forward ? 0 : state->Length();
    if (instantly) player.Advance(state->Length());
}

void PlayTweens(Tweener& lead, bool forward, bool instantly) {
    for (Tweener* tween : lead.GetNode().GetComponentsInTree<Tweener>()) {
        // Group 0 plays the lead alone; a lead of group 2 plays those tweeners of its tree that
        // are of group 2.
        if (lead.group == 0 ? tween != &lead : tween->group != lead.group) continue;
        tween->Play(forward);
        if (instantly) tween->Sample(forward ? 1 : 0);
    }
}

}  // namespace

REFLECT(UICheckBox);

Handle<UICheckBox> UICheckBox::GetActiveToggle(int group) {
    for (UICheckBox* box : Roster<UICheckBox>::All()) {
        if (box->group == group && box->value()) return box;
    }
    return nullptr;
}

void UICheckBox::set_value(bool checked) {
    if (!mStarted) {
        startsActive = checked;
    } else if (group == 0 || checked || optionCanBeNone) {
        Set(checked, true);
    }
}

void UICheckBox::Set(bool state, bool notify) {
    if (validator && !validator(state)) return;
    if (!mStarted) {
        mIsActive = startsActive = state;
        ShowMark(true);
        return;
    }
    if (state == mIsActive) return;

    // The others go first, so their callbacks still see this box unchecked.
    if (group != 0 && state) UncheckOthers(notify);
    mIsActive = state;
    const bool instantly = instantTween || !GetNode().IsActiveInWorld();
    ShowMark(instantly);
    if (notify) onChange(*this);
    // The callback may have destroyed the box, and then no animation starts.
    if (IsAlive()) PlayResponse(instantly);
}

bool UICheckBox::isColliderEnabled() const {
    const Handle<HitArea> area = GetNode().GetComponent<HitArea>();
    return area && area->IsEnabled();
}

void UICheckBox::OnEnable() {
    GetNode().GetOrAddComponent<HitArea>();
    Roster<UICheckBox>::Add(this);
}

void UICheckBox::OnDisable() {
    Roster<UICheckBox>::Remove(this);
}

// The first state is shown, not proposed: a validator that refused it would leave the box with the opposite one.
void UICheckBox::OnFirstFrame() {
    mStarted = true;
    // Of two enabled boxes that both start checked, the one whose first frame comes first wins:
    // Set clears startsActive of the other.
    if (group != 0 && startsActive) UncheckOthers(false);
    mIsActive = startsActive;
    ShowMark(true);
    PlayResponse(true);
}

void UICheckBox::OnClick() {
    if (isColliderEnabled() && PointerRouter::Get().Current().id != Touch::kSecondaryMouse) set_value(!value());
}

// Starts over when the roster changes size, since the indices may have shifted. Boxes that are
// unchecked by then return early from Set and are not notified twice.
void UICheckBox::UncheckOthers(bool notify) {
    const std::vector<UICheckBox*>& boxes = Roster<UICheckBox>::All();
    for (size_t i = 0; i < boxes.size();) {
        const size_t count = boxes.size();
        if (boxes[i] != this && boxes[i]->group == group) boxes[i]->Set(false, notify);
        // A callback may have enabled or disabled boxes.
        i = boxes.size() == count ? i + 1 : 0;
    }
}

void UICheckBox::ShowMark(bool instantly) {
    if (activeSprite) AlphaTween::Begin(activeSprite->GetNode(), instantly ? 0 : kMarkFadeSeconds, mIsActive ? 1 : 0);
}

void UICheckBox::PlayResponse(bool instantly) {
    if (const Handle<ClipPlayer> player = animator ? animator : activeAnimation) {
        PlayClip(*player, mIsActive, instantly);
    } else if (tween) {
        PlayTweens(*tween, mIsActive, instantly);
    }
}

}  // namespace Common
