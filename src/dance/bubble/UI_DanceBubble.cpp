// The window of the bubble mode: the place in which the bubbles appear. It stays open beside the HUD for the whole
// round. The keyboard plays it too: a digit presses the bubble that shows it, and an arrow swipes the bubble held.
#include <array>

#include "core/script/Patchable.h"
#include "dance/bubble/BubbleNoteUIPool.h"
#include "dance/bubble/UI_BubbleNotes.h"
#include "engine/animation/Curve.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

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
namespace {

constexpr std::array kDigitKeys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
/// A swipe from the keyboard goes this far in the note root's units, which completes a slide.
constexpr float kKeySwipe = 60;

}  // namespace

WINDOW(UI_DanceBubble, ui_dance_bubble);

UI_DanceBubble::UI_DanceBubble() = default;
UI_DanceBubble::~UI_DanceBubble() = default;

void UI_DanceBubble::InitWndOnAwake() {
    PATCHABLE(UI_DanceBubble::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
}

void UI_DanceBubble::InitWndOnStart() {
    PATCHABLE(UI_DanceBubble::InitWndOnStart);
    UIPanelBase::InitWndOnStart();
}

void UI_DanceBubble::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceBubble::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
}

void UI_DanceBubble::OnHideWnd() {
    PATCHABLE(UI_DanceBubble::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_heldByKey = {};
}

Handle<Node> UI_DanceBubble::NoteRoot() const {
    PATCHABLE(UI_DanceBubble::NoteRoot);
    return noteRoot.Get();
}

void UI_DanceBubble::OnUpdate() {
    PATCHABLE(UI_DanceBubble::OnUpdate);
    ReadKeyboard();
}

UI_BubbleNoteBase* UI_DanceBubble::FindBubble(int numb) const {
    PATCHABLE(UI_DanceBubble::FindBubble, numb);
    UI_BubbleNoteBase* oldest = nullptr;
    for (Node* child : noteRoot->Children()) {
        const auto widget = child->GetComponent<UI_BubbleNoteBase>();
        if (!widget || !child->IsActiveSelf() || !widget->bubbleNote || widget->IsInPool || widget->isJudge) continue;
        if (widget->DisplayNumb() != numb) continue;
        if (!oldest || widget->bubbleNote->NodeNumb < oldest->bubbleNote->NodeNumb) oldest = widget.Get();
    }
    return oldest;
}

void UI_DanceBubble::ReadKeyboard() {
    PATCHABLE(UI_DanceBubble::ReadKeyboard);
    const Input& input = Input::Current();
    for (size_t digit = 1; digit < kDigitKeys.size(); ++digit) {
        if (input.KeyDown(kDigitKeys[digit])) {
            UI_BubbleNoteBase* bubble = FindBubble(static_cast<int>(digit));
            m_heldByKey[digit] = bubble ? Handle<UI_BubbleNoteBase>(*bubble) : nullptr;
            if (bubble) bubble->PressByKey(true);
        } else if (input.KeyUp(kDigitKeys[digit])) {
            if (const auto bubble = std::exchange(m_heldByKey[digit], nullptr)) bubble->PressByKey(false);
        }
    }
    const std::pair<Key, Vec2> arrows[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    for (const auto& [arrow, direction] : arrows) {
        if (!input.KeyDown(arrow)) continue;
        for (const Handle<UI_BubbleNoteBase>& bubble : m_heldByKey) {
            if (bubble) bubble->DragByKey(direction * kKeySwipe);
        }
    }
}

}  // namespace Modules::UI
