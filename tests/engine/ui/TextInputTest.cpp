/*
 * Types, taps and pastes into one text field by pushing input events and running frames, then
 * compares the text the field holds with what its label shows. The two differ while text is being
 * composed, for passwords and when a line is too long. Focus comes from a tap on the field, so a
 * test taps before it types.
 */
#include "engine/ui/TextInput.h"

#include "engine/app/Host.h"
#include "engine/input/Input.h"
#include "tests/support/UiStage.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class TextInputs : public Testing::WorldTest, public Testing::UiStage {
protected:
    TextInputs() : field(AddField()) {
        field.onSubmit.Add(Bind(&field, [this] { ++submits; }));
        Step();
    }

    /// Ten Chinese characters wide, in the middle of the screen.
    TextInput& AddField() {
        Widget& box = Add<Widget>();
        box.SetSize({240, 40});
        // The box stays inactive until the label and the placeholder are set, so that the field
        // does not become active without them.
        box.GetNode().SetActive(false);
        TextInput& input = box.GetNode().AddComponent<TextInput>();
        input.label = AddLabel("", {}, box.Size(), box);
        input.label->SetAlign(TextAlign::Left);
        input.placeholder = AddLabel("Name", {}, box.Size(), box);
        box.GetNode().SetActive(true);
        return input;
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Current().Push(event);
        // Runs as many frames as there are events.
        Step(static_cast<int>(events.size()));
    }

    void Tap(float x) {
        const Vec2 pixel(640 + x, 360);
        Send({TouchEvent{0, TouchPhase::Began, pixel}, TouchEvent{0, TouchPhase::Ended, pixel}});
    }

    void Type(const std::string& text) { Send({TextEvent{text}}); }
    void Press(Key key) { Send({KeyEvent{key, true}, KeyEvent{key, false}}); }

    TextInput& field;
    int submits = 0;
};

TEST_F(TextInputs, EditsAtTheCaretOnlyWhileFocused) {
    Type("lost");
    EXPECT_TRUE(field.placeholder->IsEnabled());
    Tap(0);
    EXPECT_TRUE(Input::Current().textEntry);
    Press(Key::Backspace);
    Type("一二😀[b]");
    // A character is 24 wide, so 26 from the left edge puts the caret behind the first one.
    // Backspace removes that, Right passes the second, and Delete takes the emoji as a whole
    // although it is several bytes long.
    Tap(-120 + 26);
    Press(Key::Backspace);
    Press(Key::Right);
    Press(Key::Delete);
    Type("三");
    EXPECT_EQ(field.Text(), "二三[b]");
    EXPECT_EQ(field.label->PlainText(), "二三[b]");
    EXPECT_FALSE(field.placeholder->IsEnabled());

    Press(Key::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(field.HasFocus() || Input::Current().textEntry);
}

TEST_F(TextInputs, ComposedTextIsShownButNotTypedYet) {
    Tap(0);
    Type("a");
    Send({TextEvent{"ni", true}});
    Press(Key::Backspace);
    EXPECT_EQ(field.label->Text(), "ani");
    EXPECT_EQ(field.Text(), "a");
    Type("你");
    EXPECT_EQ(field.label->Text(), "a你");
}

TEST_F(TextInputs, TheLimitAndTheFilterHoldForPastedAndSetText) {
    field.limit = 4;
    field.SetText("一\n二三😀");
    EXPECT_EQ(field.Text(), "一二三");

    field.SetText("");
    field.accepts = InputFilter::Digits;
    field.password = true;
    Host::Current().SetClipboard("1a2-345");
    Tap(0);
    Send({KeyEvent{Key::Control}, KeyEvent{Key::V}});
    // The filter comes before the limit: the digits are 12345, of which four fit. Cutting to four
    // first would leave 1a2- and so only 12.
    EXPECT_EQ(field.Text(), "1234");
    EXPECT_EQ(field.label->Text(), "****");
}

TEST_F(TextInputs, SelectingAllLetsTheNextEditReplaceTheText) {
    field.limit = 6;
    field.SetText("Coco Fox");
    Tap(0);
    Send({KeyEvent{Key::Control}, KeyEvent{Key::A}});
    Type("Mira");
    EXPECT_EQ(field.Text(), "Mira");

    Send({KeyEvent{Key::Control}, KeyEvent{Key::A}});
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(field.placeholder->IsEnabled());

    // Moving the caret gives up the selection.
    Type("abc");
    Send({KeyEvent{Key::Control}, KeyEvent{Key::A}});
    // The caret goes one back from the end instead of to the start, so the next letter lands
    // before the c.
    Press(Key::Left);
    Type("d");
    EXPECT_EQ(field.Text(), "abdc");
}

TEST_F(TextInputs, ALongLineScrollsWithTheCaret) {
    Tap(0);
    Type("一二三四五六七八九十甲乙");
    EXPECT_EQ(field.label->Text(), "四五六七八九十甲乙");
    Press(Key::Home);
    EXPECT_TRUE(field.label->Text().starts_with("一"));
}

TEST_F(TextInputs, LeavingSubmitsOnlyAnEditAndClosingTheWindowNever) {
    Tap(0);
    Tap(400);
    EXPECT_EQ(submits, 0);
    Tap(0);
    Type("a");
    Tap(400);
    EXPECT_EQ(submits, 1);

    Tap(0);
    // The first letter destroys the field from within its own event. The second then finds no
    // field, nothing is submitted, and the text entry must be closed all the same.
    field.onChange.Add(Bind(&field, [this] { field.GetNode().Destroy(); }));
    Send({TextEvent{"b"}, TextEvent{"c"}});
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(Input::Current().textEntry);
}

}  // namespace
}  // namespace Engine
