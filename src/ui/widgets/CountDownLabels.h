/// Labels that count down by themselves. Each goes on the node of its label.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Common {

/// Counts down to a moment of the real-time clock.
class UI_LabelCountDown : public Component {
    REFLECTED(UI_LabelCountDown, Component)

    /// `format` takes hours, minutes and seconds with `showHour`, and minutes and seconds without; `addDayTime` lets
    /// the hours pass 23. Less than a second hides the label, and `onFinished` is not called.
    void Show(std::string format, double seconds, bool showHour, bool addDayTime = false);
    /// Keeps the last format, and leaves the text as it is for the first second.
    void ShowEmpty(double seconds, bool showHour, bool addDayTime = false);
    void Hide();

    Handle<Label> label();

    Action<> onFinished;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool Begin(double seconds, bool showHour, bool addDayTime);
    void WriteText();

    Handle<Label> m_Label;
    bool m_IsBegin = false;
    std::string m_ContentFormat;
    float leftInterval = 0;
    double endTime = 0;
    bool isShowHour = false;
    bool isAddDayTime = false;
};

NAMED_ENUM(ETimerType, int, CommonFormat, TimeFormat);

/// Counts whole seconds of game time down to 0, and then hides.
class LabelTimer : public Component {
    REFLECTED(LabelTimer, Component)

    /// Starts the node's timer, which is added when it is missing.
    static LabelTimer& Begin(Node& node, int seconds, ETimerType type);
    void StartCountDown(int seconds, ETimerType type);
    /// Hides the label and drops the handlers.
    void Stop();
    bool TimeKeeping() const { return totalTime > 0; }

    CallbackList<> EvFinish;

private:
    void OnUpdate() override;
    void WriteText();

    int totalTime = 0;
    float interval = 0;
    ETimerType timerType = ETimerType::CommonFormat;
    Handle<Label> mLabel;
};

}  // namespace Common
