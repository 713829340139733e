/*
 * Holds two independent countdowns that rewrite their label about once a second. UI_LabelCountDown
 * fixes an end moment and works out the rest from the real-time clock at each writing, so slow
 * frames cannot make it drift. LabelTimer takes whole seconds off a counter as frame time adds up.
 * Both mark themselves as ended before they call their finish handlers, so a handler may start the
 * next countdown.
 */
#include "ui/widgets/CountDownLabels.h"

#include <chrono>

#include "core/timer/CustomTime.h"
#include "core/utility/Format.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace Common {
namespace {

constexpr int kHoursPerDay = 24;

std::string TwoDigits(int64_t number) {
    return fmt::format("{:02}", number);
}

}  // namespace

REFLECT(UI_LabelCountDown);

void UI_LabelCountDown::Show(std::string format, double seconds, bool showHour, bool addDayTime) {
    if (!Begin(seconds, showHour, addDayTime)) return;
    m_ContentFormat = std::move(format);
    WriteText();
}

void UI_LabelCountDown::ShowEmpty(double seconds, bool showHour, bool addDayTime) {
    Begin(seconds, showHour, addDayTime);
}

void UI_LabelCountDown::Hide() {
    m_IsBegin = false;
    GetNode().SetActive(false);
}

Handle<Label> UI_LabelCountDown::label() {
    if (!m_Label) m_Label = GetNode().GetComponent<Label>();
    return m_Label;
}

void UI_LabelCountDown::OnCreate() {
    // Begin checks the enabled state, so a component without a label refuses every later show and
    // hides its node.
    if (!label()) SetEnabled(false);
}

void UI_LabelCountDown::OnUpdate() {
    if (!m_IsBegin) return;
    leftInterval += Time::Delta();
    if (leftInterval >= 1) {
        // Taking off 1 instead of clearing keeps the fraction: 1.02 leaves 0.02 for the next
        // second.
        leftInterval -= 1;
        WriteText();
    }
    if (Time::RealNow() < endTime) return;
    m_IsBegin = false;
    onFinished();
}

bool UI_LabelCountDown::Begin(double seconds, bool showHour, bool addDayTime) {
    if (seconds < 1 || !IsEnabled() || !label()) {
        Hide();
        return false;
    }
    GetNode().SetActive(true);
    isShowHour = showHour;
    isAddDayTime = addDayTime;
    leftInterval = 0;
    endTime = Time::RealNow() + seconds;
    m_IsBegin = true;
    return true;
}

void UI_LabelCountDown::WriteText() {
    // The text can be due in the frame that passes the end, so a negative rest becomes 0. Rounding
    // turns 8.98 into 9, where cutting off would skip a number.
    const std::chrono::hh_mm_ss left(std::chrono::seconds(std::llround(std::max(endTime - Time::RealNow(), 0.0))));
    // 90000 seconds are 25 hours: "25" with the day time added, "01" without.
    const std::string hours = TwoDigits(isAddDayTime ? left.hours().count() : left.hours().count() % kHoursPerDay);
    const std::string minutes = TwoDigits(left.minutes().count());
    const std::string seconds = TwoDigits(left.seconds().count());
    m_Label->SetText(isShowHour ? Utility::Text::Format(m_ContentFormat, hours, minutes, seconds)
                                : Utility::Text::Format(m_ContentFormat, minutes, seconds));
}

REFLECT(LabelTimer);

LabelTimer& LabelTimer::Begin(Node& node, int seconds, ETimerType type) {
    LabelTimer& timer = node.GetOrAddComponent<LabelTimer>();
    timer.StartCountDown(seconds, type);
    return timer;
}

void LabelTimer::StartCountDown(int seconds, ETimerType type) {
    timerType = type;
    if (!mLabel) mLabel = GetNode().GetComponent<Label>();
    totalTime = seconds;
    interval = 0;
    // The end of a count disables the component, so a restart has to enable it again. Handlers
    // already in EvFinish stay.
    SetEnabled(true);
    WriteText();
    GetNode().SetActive(true);
}

void LabelTimer::Stop() {
    GetNode().SetActive(false);
    totalTime = 0;
    EvFinish.Clear();
}

void LabelTimer::OnUpdate() {
    interval += Time::Delta();
    if (interval >= 1) {
        // One second at most is counted per frame; after a frame of 2.5 seconds the remaining 1.5
        // carry over to the next ones.
        interval -= 1;
        --totalTime;
        WriteText();
    }
    if (TimeKeeping()) return;
    SetEnabled(false);
    GetNode().SetActive(false);
    EvFinish();
}

void LabelTimer::WriteText() {
    if (timerType == ETimerType::TimeFormat) mLabel->SetText(CustomTime(totalTime).GetTimeFormat());
    if (timerType == ETimerType::CommonFormat) mLabel->SetText(std::to_string(totalTime));
}

}  // namespace Common
