/// A text field. It is edited while its node is the selected one, and always shows its text literally.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Label;
class Widget;
struct Keystroke;

NAMED_ENUM(InputFilter, int, Any, Digits);

class TextInput final : public Component, public PointerHandler {
    REFLECTED(TextInput, Component)

    const std::string& Text() const { return m_text; }
    /// Keeps as much as the limit and the filter would let the player type.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);

    bool HasFocus() const { return m_hasFocus; }
    void SetFocus(bool focus);
    /// Does what the Enter key does: ends the editing and raises `onSubmit`.
    void Submit();

    Bound<Label> label;
    Handle<Label> placeholder;  ///< Shown while the field is empty.
    int limit = 0;              ///< In UTF-16 units; 0 for none.
    InputFilter accepts = InputFilter::Any;
    bool password = false;
    bool multiline = false;  ///< The text wraps, and Shift+Enter starts a new line.
    /// With a mouse, people go straight from typing to a button; leaving a changed field then counts as submitting it.
    bool submitsOnLeave = true;
    CallbackList<> onChange;
    CallbackList<> onSubmit;
    CallbackList<bool> onFocus;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSelect(bool selected) override;
    void OnPress(bool pressed) override;

    void BeginEditing();
    void EndEditing();
    void Abandon();
    void Obey(const Keystroke& stroke);
    void Insert(std::u32string_view characters);
    void Erase(size_t index);
    /// Ctrl+A marks the whole text; typing, erasing or pasting then replaces it, and moving the caret unmarks it.
    void SelectAll(bool selected);
    void MoveCaret(size_t index);
    void MoveCaretTo(Vec2 pointOnLabel);
    std::u32string Admitted(std::u32string_view characters, size_t unitsInUse) const;
    void Store(std::u32string_view characters, size_t caret);

    void Show();
    void ScrollToCaret(std::u32string_view shown, size_t caret);

    std::string m_text;
    FIELDS(label, placeholder, limit, accepts, password, multiline, submitsOnLeave, onChange, onSubmit, m_text)

    bool m_hasFocus = false;
    bool m_editedSinceFocus = false;
    // Places are counted in characters.
    size_t m_caret = 0;
    size_t m_firstShown = 0;
    bool m_allSelected = false;
    double m_caretMovedAt = 0;
    Rect m_caretLine;
    Handle<Widget> m_caretMark;
    Handle<Widget> m_selectionMark;
};

}  // namespace Engine
