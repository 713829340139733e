/// Timers under text keys, counting frames or scaled seconds. They survive a restart, but not their callbacks' owners.
#pragma once

#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"

namespace Common {

class TimerHelper final : public MonoSingleton<TimerHelper> {
public:
    NAMED_MEMBER_ENUM(TimerType, int, FrameOnce, SecondOnce, FrameUpdate, SecondUpdate);
    using KeyAction = Action<const std::string&>;

    /// Gives the new timer's key. `param` is frames or seconds.
    std::string AddTimer(TimerType type, float param, KeyAction callback);
    /// Under a key that is taken, this only adds the callback to the running timer.
    void AddTimer(const std::string& key, TimerType type, float param, KeyAction callback);
    bool AddTimerDelegate(const std::string& key, KeyAction callback);
    void DelTimerDelegate(const std::string& key, const KeyAction& callback);
    void DelTimer(const std::string& key);

private:
    struct TimePack {
        bool MarkByManual = false;
        std::string m_strKey;
        TimerType m_Type;
        float m_nParam;
        std::vector<KeyAction> m_callBack;
        bool m_isPlaying = true;
        float m_nTimeCount = 0;

        bool IsOrphaned() const;
    };

    void OnUpdate() override;
    void Advance(TimePack& pack);
    void CallBack(const TimePack& pack);
    /// Null when the key is free, which it is as soon as its timer has been deleted or has run out.
    TimePack* FindPlaying(const std::string& key) const;

    OrderedMap<std::string, std::shared_ptr<TimePack>> m_dicPacks;
    std::vector<std::shared_ptr<TimePack>> m_walk;
    /// A pack's callbacks are called from a copy, as they add and remove others; its memory serves the next call.
    std::vector<KeyAction> m_spareCallbacks;
};

}  // namespace Common
