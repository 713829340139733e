/// A test with an interface root that it touches. Places are in units from the middle of the screen.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/support/UiStage.h"
#include "tests/support/WorldTest.h"

namespace Testing {

/// Owns the callbacks that it binds.
class ControlsTest : public WorldTest, public Engine::Object {
protected:
    using Vec2 = Engine::Vec2;

    /// One frame with that event.
    void Send(const Engine::InputEvent& event) {
        Engine::Input::Current().Push(event);
        Step();
    }

    Vec2 Pixel(Vec2 place) const { return ui.root.WorldToScreen(ui.root.GetNode().ToWorld({place, 0})); }
    void Down(Vec2 place, int id = 0) { Send(Engine::TouchEvent{id, Engine::TouchPhase::Began, Pixel(place)}); }
    void Move(Vec2 place, int id = 0) { Send(Engine::TouchEvent{id, Engine::TouchPhase::Moved, Pixel(place)}); }
    void Up(Vec2 place, int id = 0) { Send(Engine::TouchEvent{id, Engine::TouchPhase::Ended, Pixel(place)}); }

    void Tap(Vec2 place, int id = 0) {
        Step();
        Down(place, id);
        Up(place, id);
    }

    /// Lets go in full swing.
    void Fling(Vec2 from, Vec2 to, int restingFrames = 0) {
        constexpr int kSteps = 10;
        Step();
        Down(from);
        for (int i = 1; i <= kSteps; ++i) Move(Engine::Lerp(from, to, static_cast<float>(i) / kSteps));
        Step(restingFrames);
        Up(to);
    }

    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to) { Fling(from, to, 30); }

    Engine::Widget& AddBox(Vec2 place, Vec2 size, Engine::Handle<Engine::Component> parent = {}) {
        return ui.AddSprite("plain", place, size, parent);
    }

    Engine::ScrollView& AddView(Engine::ScrollAxis axis, Vec2 size, Engine::Handle<Engine::Component> parent = {}) {
        Engine::Panel& panel = ui.Add<Engine::Panel>({}, parent);
        panel.SetClip({}, size);
        Engine::ScrollView& view = panel.GetNode().AddComponent<Engine::ScrollView>();
        view.axis = axis;
        return view;
    }

    static Vec2 PlaceOf(const Engine::Component& component) { return component.GetNode().LocalPosition(); }

    UiStage ui;
};

}  // namespace Testing
