/// Frame timers on the scaled game clock. A restart removes them all, and each ends with its action's owner.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"

namespace Common {

class Timer final : public Object {
public:
    Timer(float duration, Action<> action, int times)
        : duration(duration), timeAction(std::move(action)), excuteTimes(times) {}

    void Tick();

private:
    float duration;
    float keptTime = 0;
    Action<> timeAction;
    int excuteTimes;  // 0 or less: no limit
    int currExcute = 0;
};

class TimerManager {
public:
    static void AddTimer(float duration, Action<> action, int excuteTimes = 1);
    static Handle<Timer> AddTimerReturn(float duration, Action<> action, int excuteTimes = 1);
    static void Remove(Handle<Timer> timer);
    static void Clear();
    static void Update();

private:
    std::vector<std::unique_ptr<Timer>> timers;  // removed ones are retired at once, and dropped after the pass
};

}  // namespace Common
