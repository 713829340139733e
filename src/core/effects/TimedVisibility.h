/// Components that show and hide the pieces of an effect on a timetable. Times are seconds of game time.
#pragma once

#include "engine/scene/Component.h"

namespace Common {

/// Hides its own node for a while when it starts.
class Delay : public Engine::Component {
    REFLECTED(Delay, Engine::Component)

    float delayTime = 1;
    FIELDS(delayTime)

private:
    void OnFirstFrame() override;
};

/// Hides another node for a while, each time it is enabled.
class DelayEnable : public Engine::Component {
    REFLECTED(DelayEnable, Engine::Component)

    Engine::Handle<Engine::Node> target;
    float delayTime = 1;
    FIELDS(target, delayTime)

private:
    void OnEnable() override;
};

/// Shows another node for a while, each time it is enabled.
class DelayDisabled : public Engine::Component {
    REFLECTED(DelayDisabled, Engine::Component)

    Engine::Handle<Engine::Node> target02;
    float delayTime02 = 1;
    FIELDS(target02, delayTime02)

private:
    void OnEnable() override;
};

/// Shows its own node for `deadTime`: after `delayTime`, and then every `repeat` if that is above 0.
class Repeat : public Engine::Component {
    REFLECTED(Repeat, Engine::Component)

    float delayTime = 0;
    float deadTime = 0;
    float repeat = 0;
    FIELDS(delayTime, deadTime, repeat)

private:
    void OnFirstFrame() override;
    void Show();
};

/// The same with a fresh copy of `obj` each time, so that the showings may overlap.
class RepeatNew : public Engine::Component {
    REFLECTED(RepeatNew, Engine::Component)

    float delayTime = 0;
    float deadTime = 0;
    float repeat = 0;
    Engine::Handle<Engine::Node> obj;
    FIELDS(delayTime, deadTime, repeat, obj)

private:
    void OnFirstFrame() override;
    void ShowCopy();
};

/// A marker that some effects carry.
class DrawCtrl : public Engine::Component {
    REFLECTED(DrawCtrl, Engine::Component)
};

}  // namespace Common
