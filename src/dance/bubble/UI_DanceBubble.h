/// The window of the bubble mode: the place in which the bubbles appear. It stays open beside the HUD for the whole
/// round. The keyboard plays it too: a digit presses the bubble that shows it, and an arrow swipes the bubble held.
#pragma once

#include <array>

#include "dance/bubble/BubbleNoteUIPool.h"
#include "engine/animation/Curve.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_BubbleNoteBase;

class UI_DanceBubble final : public UIPanelBase {
    REFLECTED(UI_DanceBubble, UIPanelBase)

    UI_DanceBubble();
    ~UI_DanceBubble() override;

    void InitWndOnAwake() override;
    void InitWndOnStart() override;
    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    /// The window's first child.
    Handle<Node> NoteRoot() const;

private:
    void OnUpdate() override;

    void ReadKeyboard();
    /// The oldest bubble on the screen that shows the number and waits for a touch.
    UI_BubbleNoteBase* FindBubble(int numb) const;

    Bound<Node> noteRoot;
    Bound<Node> effectsRoot;
    /// Of a ball that bounces; no operation reads it.
    Curve ballBounceCurve = Curve::EaseInOut();
    FIELDS(noteRoot, effectsRoot, ballBounceCurve)

    /// By digit, the bubble that its key holds.
    std::array<Handle<UI_BubbleNoteBase>, 10> m_heldByKey;
};

}  // namespace Modules::UI
