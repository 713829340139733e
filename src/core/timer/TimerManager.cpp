/*
 * Runs timers from one shared list, where a timer's action is called when its kept time passes its
 * duration. Remove and Clear merely retire timers; Update erases the retired ones after its pass,
 * so an action can add, remove or clear timers while the list is being walked.
 */
#include "core/timer/TimerManager.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/scene/Time.h"

namespace Common {

void Timer::Tick() {
    keptTime += Time::Delta();
    // The comparison is strict and the overshoot is dropped: with duration 1 and steps of 0.4, the
    // action runs on the third tick at 1.2, and counting restarts from 0, not 0.2.
    if (keptTime > duration) {
        Guarded("TimerManager Update", timeAction);
        keptTime = 0;
        ++currExcute;
    }
    if (!timeAction || (excuteTimes >= 1 && currExcute >= excuteTimes)) Retire();
}

void TimerManager::AddTimer(float duration, Action<> action, int excuteTimes) {
    AddTimerReturn(duration, std::move(action), excuteTimes);
}

Handle<Timer> TimerManager::AddTimerReturn(float duration, Action<> action, int excuteTimes) {
    auto& timers = Service<TimerManager>().timers;
    return timers.emplace_back(std::make_unique<Timer>(duration, std::move(action), excuteTimes)).get();
}

void TimerManager::Remove(Handle<Timer> timer) {
    if (timer) timer->Retire();
}

void TimerManager::Clear() {
    for (const auto& timer : Service<TimerManager>().timers) timer->Retire();
}

void TimerManager::Update() {
    auto& timers = Service<TimerManager>().timers;
    // By index: a timer that an action adds is ticked in the same pass.
    for (size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->IsAlive()) timers[i]->Tick();
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsAlive(); });
}

}  // namespace Common
