/*
 * Drives a metronome from the component's update and passes each beat on to the handlers.
 * Starting, stopping and asking all go to that one metronome, so a stopped counter keeps its
 * handlers.
 */
#include "commons/ui/ActivitySimpleCountDownCtr.h"

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"

namespace Modules::UI {

REFLECT(ActivitySimpleCountDownCtr);

namespace {

constexpr double kSecond = 1;
constexpr int32_t kElapsed = 1;

}  // namespace

void ActivitySimpleCountDownCtr::Init() {
    PATCHABLE(ActivitySimpleCountDownCtr::Init);
    m_beat.Start(kSecond, kSecond);
}

void ActivitySimpleCountDownCtr::StartCountDown() {
    PATCHABLE(ActivitySimpleCountDownCtr::StartCountDown);
    m_beat.Start(kSecond, kSecond);
}

void ActivitySimpleCountDownCtr::StopCountDown() {
    PATCHABLE(ActivitySimpleCountDownCtr::StopCountDown);
    m_beat.Stop();
}

bool ActivitySimpleCountDownCtr::IsCounting() const {
    PATCHABLE(ActivitySimpleCountDownCtr::IsCounting);
    return m_beat.IsRunning();
}

void ActivitySimpleCountDownCtr::OnUpdate() {
    PATCHABLE(ActivitySimpleCountDownCtr::OnUpdate);
    // At most one call an update, and the argument is 1 however long the frame took.
    if (m_beat.Tick()) CountDownEvent(kElapsed);
}

}  // namespace Modules::UI
