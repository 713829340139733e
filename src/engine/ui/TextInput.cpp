/*
 * Edits text while its node is the selected one. SetFocus only asks PointerRouter for the
 * selection; OnSelect opens or closes the editing, and in between OnUpdate feeds keystrokes to
 * Obey. Changes to the text go through Store, which moves the caret, redraws and raises onChange.
 * Show derives the label, the placeholder and the two marks from m_text, the caret and the input
 * method's composition. The caret counts characters, the label bytes and the limit UTF-16 units,
 * so the code keeps converting.
 */
#include "engine/ui/TextInput.h"

#include "engine/app/Host.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine {
namespace {

constexpr char32_t kPasswordMask = U'*';
constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;
constexpr float kSelectionAlpha = 0.35f;

Rect OnScreen(const Node& node, const Rect& rect) {
    const Handle<UiRoot> root = UiRoot::Current();
    if (!root) return {};
    const auto pixel = [&](Vec2 point) { return root->WorldToScreen(node.ToWorld(Vec3(point, 0))); };
    return Rect::FromCorners(pixel(rect.Min()), pixel(rect.Max()));
}

}  // namespace

REFLECT(TextInput);
NAMED_OPERATION(TextInput, Submit);

void TextInput::SetText(std::string_view text) {
    const std::u32string admitted = Admitted(Utf8::Decode(text), 0);
    // Text that stays the same after filtering leaves the caret alone and does not raise onChange.
    if (Utf8::Encode(admitted) != m_text) Store(admitted, admitted.size());
}

void TextInput::SetPlaceholder(std::string_view text) {
    if (placeholder) placeholder->SetText(text);
}

void TextInput::SetFocus(bool focus) {
    if (focus != m_hasFocus) PointerRouter::Get().Select(focus ? &GetNode() : nullptr);
}

void TextInput::Submit() {
    // Comes first and clears m_editedSinceFocus, so that losing the focus does not raise onSubmit
    // a second time.
    Abandon();
    onSubmit();
}

void TextInput::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
    label->SetMarkup(false);
    if (!multiline) label->SetMaxLines(1);
    // A single line scrolls under the caret, unless its label grows with it.
    if (!multiline && label->Overflow() != TextOverflow::Grow) label->SetOverflow(TextOverflow::Ellipsis);
    Show();
}

void TextInput::OnDisable() {
    Abandon();
}

void TextInput::OnUpdate() {
    if (!m_hasFocus) return;
    Input& input = Input::Current();
    for (const Keystroke& stroke : input.Keystrokes()) {
        Obey(stroke);
        // Enter, Escape or a listener of onChange may have ended the editing, and with it
        // destroyed the marks that Show would write to.
        if (!m_hasFocus) return;
    }
    Show();
    input.textEntry = OnScreen(label->GetNode(), m_caretLine);
}

void TextInput::OnSelect(bool selected) {
    if (selected && !m_hasFocus && IsRunning()) BeginEditing();
    if (!selected && m_hasFocus) EndEditing();
}

void TextInput::OnPress(bool pressed) {
    if (!pressed || !m_hasFocus) return;
    if (const auto point = ScreenToPlane(label->GetNode(), PointerRouter::Get().Current().position))
        MoveCaretTo(*point);
}

void TextInput::BeginEditing() {
    m_hasFocus = true;
    // Both marks must exist before Show runs, since it writes to them whenever m_hasFocus is set.
    m_caretMark = Node::Create("Caret", label->GetNode()).AddComponent<Swatch>();
    m_caretMark->SetDepth(label->Depth());
    m_selectionMark = Node::Create("Selection", label->GetNode()).AddComponent<Swatch>();
    m_selectionMark->SetDepth(label->Depth());
    MoveCaret(Utf8::Decode(m_text).size());
    Show();
    Input::Current().textEntry = OnScreen(label->GetNode(), m_caretLine);
    onFocus(true);
}

void TextInput::EndEditing() {
    // Cleared before Show, which then leaves out the composition and does not touch the marks.
    m_hasFocus = false;
    m_firstShown = 0;
    Input::Current().textEntry.reset();
    if (m_caretMark) m_caretMark->GetNode().Destroy();
    if (m_selectionMark) m_selectionMark->GetNode().Destroy();
    m_allSelected = false;
    Show();
    onFocus(false);
    if (std::exchange(m_editedSinceFocus, false) && submitsOnLeave) onSubmit();
}

/// Ends the editing without submitting.
void TextInput::Abandon() {
    m_editedSinceFocus = false;
    SetFocus(false);
}

void TextInput::Obey(const Keystroke& stroke) {
    if (!stroke.text.empty()) return Insert(Utf8::Decode(stroke.text));
    // While the input method is composing, the keys are its own.
    if (!Input::Current().Composition().empty()) return;

    const size_t length = Utf8::Decode(m_text).size();
    const Vec2 lineUp(0, label->Layout().format.LinePitch());
    switch (stroke.key) {
        // Subtracting the comparison keeps the unsigned caret from wrapping below 0.
        case Key::Left: return MoveCaret(m_caret - (m_caret > 0));
        case Key::Right: return MoveCaret(std::min(m_caret + 1, length));
        case Key::Up: return MoveCaretTo(m_caretLine.Center() + lineUp);
        case Key::Down: return MoveCaretTo(m_caretLine.Center() - lineUp);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(length);
        // At the start of the text m_caret - 1 wraps to the largest size_t, which Erase refuses as
        // past the end.
        case Key::Backspace: return m_allSelected ? Store(U"", 0) : Erase(m_caret - 1);
        case Key::Delete: return m_allSelected ? Store(U"", 0) : Erase(m_caret);
        case Key::Enter: return multiline && stroke.shift ? Insert(U"\n") : Submit();
        case Key::Escape: return Abandon();
        case Key::A:
            if (stroke.control) SelectAll(length > 0);
            return;
        case Key::V:
            if (stroke.control) Insert(Utf8::Decode(Host::Current().Clipboard()));
            return;
        default: return;
    }
}

void TextInput::Insert(std::u32string_view characters) {
    const bool replacing = m_allSelected;
    // A marked text is about to go, so its units do not count against the limit. If nothing is
    // admitted, it stays and remains marked.
    const std::u32string admitted = Admitted(characters, replacing ? 0 : Utf8::Utf16Length(m_text));
    if (admitted.empty()) return;
    m_editedSinceFocus = true;
    if (replacing) return Store(admitted, admitted.size());
    Store(Utf8::Decode(m_text).insert(m_caret, admitted), m_caret + admitted.size());
}

/// Does nothing for a place before the start or past the end.
void TextInput::Erase(size_t index) {
    std::u32string characters = Utf8::Decode(m_text);
    if (index >= characters.size()) return;
    m_editedSinceFocus = true;
    Store(characters.erase(index, 1), index);
}

void TextInput::SelectAll(bool selected) {
    m_allSelected = selected;
    // Set directly, because MoveCaret would unmark the text. Show draws the mark as far as the
    // caret, which therefore has to stand at the end.
    if (selected) m_caret = Utf8::Decode(m_text).size();
}

// The index is not checked, so callers keep it between 0 and the text's length.
void TextInput::MoveCaret(size_t index) {
    m_allSelected = false;
    m_caret = index;
    m_caretMovedAt = Time::RealNow();
}

void TextInput::MoveCaretTo(Vec2 pointOnLabel) {
    const std::string_view before = std::string_view(label->Text()).substr(0, label->OffsetNear(pointOnLabel));
    // The label starts at m_firstShown: with 4 characters scrolled off and 3 before the point, the
    // caret goes to 7. The label may also hold a composition that m_text lacks, hence the upper
    // bound.
    MoveCaret(std::min(m_firstShown + Utf8::Decode(before).size(), Utf8::Decode(m_text).size()));
}

std::u32string TextInput::Admitted(std::u32string_view characters, size_t unitsInUse) const {
    std::u32string admitted;
    for (const char32_t character : characters) {
        if (character < U' ' && !(multiline && character == U'\n')) continue;
        if (accepts == InputFilter::Digits && (character < U'0' || character > U'9')) continue;
        unitsInUse += Utf8::Utf16Units(character);
        // Ends the run instead of skipping: with a limit of 5 and 3 units in use, "defg" yields
        // "de". A character of two units that finds one left also shuts out shorter ones after it.
        if (limit > 0 && unitsInUse > static_cast<size_t>(limit)) break;
        admitted += character;
    }
    return admitted;
}

void TextInput::Store(std::u32string_view characters, size_t caret) {
    m_text = Utf8::Encode(characters);
    MoveCaret(caret);
    Show();
    // Raised last, so that listeners find text, caret and label in step.
    onChange();
}

void TextInput::Show() {
    std::u32string shown = Utf8::Decode(m_text);
    size_t caret = m_caret;
    if (m_hasFocus) {
        const std::u32string composition = Utf8::Decode(Input::Current().Composition());
        shown.insert(caret, composition);
        caret += composition.size();
    }
    // Done after the composition went in, so that it is masked too, and before scrolling, which
    // measures the characters as shown.
    if (password) shown.assign(shown.size(), kPasswordMask);
    if (m_hasFocus && !multiline && label->Overflow() != TextOverflow::Grow) ScrollToCaret(shown, caret);

    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (!label) return;
    label->SetText(Utf8::Encode(shown.substr(m_firstShown)));
    if (!m_hasFocus) return;

    m_caretLine = label->CaretAt(Utf8::Encode(shown.substr(m_firstShown, caret - m_firstShown)).size());
    // Counted from the last move, so a moving caret stays lit: 0.3 after it the caret shows, at
    // 0.7 it is transparent, at 1.2 it shows again.
    const bool isLit = std::fmod(Time::RealNow() - m_caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
    m_caretMark->SetColor(label->GetColor().WithAlpha(isLit ? 1 : 0));
    m_caretMark->SetSize({kCaretWidth, m_caretLine.height});
    const Vec3 place(m_caretLine.Center(), 0);
    if (place != m_caretMark->GetNode().LocalPosition()) m_caretMark->GetNode().SetLocalPosition(place);

    m_selectionMark->SetEnabled(m_allSelected);
    if (!m_allSelected) return;
    // From the first shown character to the caret, which stands at the end.
    const Rect first = label->CaretAt(0);
    const Rect marked =
        Rect::FromCorners(glm::min(first.Min(), m_caretLine.Min()), glm::max(first.Max(), m_caretLine.Max()));
    m_selectionMark->SetColor(label->GetColor().WithAlpha(kSelectionAlpha));
    m_selectionMark->SetSize(marked.Size());
    m_selectionMark->GetNode().SetLocalPosition(Vec3(marked.Center(), 0));
}

void TextInput::ScrollToCaret(std::u32string_view shown, size_t caret) {
    // The first character from which everything up to `end` fits into `room`.
    const auto earliestStart = [&](size_t end, float room) {
        for (; end > 0; --end) {
            room -= label->Advance(shown[end - 1]) + label->Spacing().x;
            if (room < 0) break;
        }
        return end;
    };
    const float room = label->Width() - label->Advance(U'…');
    const size_t latest = std::min(caret, earliestStart(shown.size(), room));
    // Moves the text no further than needed. With 12 characters of width 10, no spacing and room
    // for 50, a caret at 12 gives a start of 7. At 9 the bounds are 4 and 7, so 7 stays; at 3 they
    // are 0 and 3, so the start becomes 3.
    m_firstShown = std::clamp(m_firstShown, earliestStart(caret, room), latest);
}

}  // namespace Engine
