/// A check box, or with a group a radio button.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {
class ClipPlayer;
class Label;
class Tweener;
class Widget;
}  // namespace Engine

namespace Common {

class UICheckBox : public Component, public PointerHandler {
    REFLECTED(UICheckBox, Component)

    /// The first enabled box of the group that is checked.
    static Handle<UICheckBox> GetActiveToggle(int group);

    bool value() const { return mStarted ? mIsActive : startsActive; }
    /// As a click would: it cannot uncheck the checked box of a group, unless `optionCanBeNone`.
    void set_value(bool checked);
    /// Before the box's first frame this notifies nobody.
    void Set(bool state, bool notify = true);
    bool isColliderEnabled() const;

    int group = 0;             ///< Shared by all enabled boxes of the client; 0 is none.
    int mIndex = 0;            ///< For the window's own use.
    Handle<Label> labelChild;  ///< For the window's own use.
    Handle<Widget> activeSprite;
    // The first of these three that is set plays forward on checking and backward on unchecking.
    Handle<ClipPlayer> animator;
    Handle<ClipPlayer> activeAnimation;
    Handle<Tweener> tween;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    Action<UICheckBox&> onChange;
    Callback<bool(bool)> validator;  ///< May refuse a new state.
    FIELDS(group, mIndex, labelChild, activeSprite, animator, activeAnimation, tween, startsActive, instantTween,
           optionCanBeNone)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnClick() override;

    void UncheckOthers(bool notify);
    void ShowMark(bool instantly);
    void PlayResponse(bool instantly);

    bool mIsActive = true;
    bool mStarted = false;
};

}  // namespace Common
