/*
 * Runs keyed timers that count seconds or frames and call their listeners with the key. `OnUpdate`
 * makes two passes over a snapshot: the first advances the playing timers, the second makes the
 * final calls of those that stopped and erases them. Deleting a timer just marks it, so its pack
 * stays in the map until a tick removes it, while `FindPlaying` already treats it as gone.
 */
#include "core/timer/TimerHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace Common {
namespace {

std::string NewGuid() {
    Random random;
    // Two 64-bit numbers give 32 hex digits, cut into groups of 8, 4, 4, 4 and 12.
    const std::string digits = fmt::format("{:016x}{:016x}", random.Next(), random.Next());
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

}  // namespace

std::string TimerHelper::AddTimer(TimerType type, float param, KeyAction callback) {
    // The random part keeps timers of equal type and length apart.
    const std::string key = fmt::format("{}{}{}", EnumName(type), param, NewGuid());
    AddTimer(key, type, param, std::move(callback));
    return key;
}

void TimerHelper::AddTimer(const std::string& key, TimerType type, float param, KeyAction callback) {
    // A timer still playing keeps its type, length and elapsed count, and gains just the callback.
    // A stopped or orphaned one is replaced by a fresh pack.
    if (FindPlaying(key)) {
        Log::Info("TimerHelper AddTimer, already has key : {},  try to use AddTimerDelegate", key);
    } else {
        m_dicPacks[key] = std::make_shared<TimePack>(TimePack{.m_strKey = key, .m_Type = type, .m_nParam = param});
    }
    AddTimerDelegate(key, std::move(callback));
}

bool TimerHelper::AddTimerDelegate(const std::string& key, KeyAction callback) {
    TimePack* pack = FindPlaying(key);
    if (!pack) return false;
    if (std::ranges::count(pack->m_callBack, callback) > 0) {
        Log::Warning("TimerHelper TimePack.6AddCallBack, Already has callBack : {}", key);
    }
    if (callback) pack->m_callBack.push_back(std::move(callback));
    return true;
}

void TimerHelper::DelTimerDelegate(const std::string& key, const KeyAction& callback) {
    const auto entry = m_dicPacks.find(key);
    if (entry == m_dicPacks.end()) return;

    std::vector<KeyAction>& callbacks = entry->second->m_callBack;
    if (const auto listed = std::ranges::find(callbacks, callback); listed != callbacks.end()) {
        callbacks.erase(listed);
    } else {
        Log::Warning("TimerHelper TimePack.DelCallBack, remove fail, not contains callback : {}", key);
    }
}

void TimerHelper::DelTimer(const std::string& key) {
    const auto entry = m_dicPacks.find(key);
    if (entry == m_dicPacks.end()) return;
    // The mark silences the callbacks, even those still due in a round under way; clearing
    // `m_isPlaying` lets a tick erase the pack.
    entry->second->MarkByManual = true;
    entry->second->m_isPlaying = false;
}

void TimerHelper::OnUpdate() {
    // Callbacks add and delete timers, so the tick works on the packs as they were when it began.
    for (const auto& [key, pack] : m_dicPacks) m_walk.push_back(pack);
    for (const auto& pack : m_walk) {
        if (pack->m_isPlaying) Advance(*pack);
    }
    for (const auto& pack : m_walk) {
        if (pack->m_isPlaying) continue;
        // One-shot timers make their call here, as `Advance` only stops them.
        CallBack(*pack);
        const auto entry = m_dicPacks.find(pack->m_strKey);
        // A callback may have added a new timer under the same key; comparing the packs keeps that
        // one.
        if (entry != m_dicPacks.end() && entry->second == pack) m_dicPacks.erase(entry);
    }
    m_walk.clear();
}

TimerHelper::TimePack* TimerHelper::FindPlaying(const std::string& key) const {
    const auto entry = m_dicPacks.find(key);
    if (entry == m_dicPacks.end() || !entry->second->m_isPlaying || entry->second->IsOrphaned()) return nullptr;
    return entry->second.get();
}

void TimerHelper::Advance(TimePack& pack) {
    const bool countsFrames = pack.m_Type == TimerType::FrameOnce || pack.m_Type == TimerType::FrameUpdate;
    pack.m_nTimeCount += countsFrames ? 1 : Time::Delta();

    if (pack.m_Type == TimerType::FrameOnce || pack.m_Type == TimerType::SecondOnce) {
        // The count must exceed the length: a `FrameOnce` of 3 still plays at 3 and stops on its
        // fourth tick.
        pack.m_isPlaying = pack.m_nTimeCount <= pack.m_nParam;
    } else if (pack.m_Type == TimerType::FrameUpdate) {
        // The count is never reset, so a length of 3 calls on ticks 3, 6 and 9.
        if (std::fmod(pack.m_nTimeCount, pack.m_nParam) == 0) CallBack(pack);
    } else if (pack.m_nTimeCount >= pack.m_nParam) {
        // The surplus is carried over, so 1.2 with a length of 1 leaves 0.2 and the rhythm does
        // not drift. There is at most one call per tick.
        pack.m_nTimeCount -= pack.m_nParam;
        CallBack(pack);
    }
    if (pack.IsOrphaned()) pack.m_isPlaying = false;
}

// A callback that ticks the timers again finds no spare memory, and makes its own.
void TimerHelper::CallBack(const TimePack& pack) {
    std::vector<KeyAction> callbacks = std::exchange(m_spareCallbacks, {});
    // Working on a copy lets callbacks add or remove listeners without upsetting the loop.
    callbacks.assign(pack.m_callBack.begin(), pack.m_callBack.end());
    for (const KeyAction& callback : callbacks) {
        if (!pack.MarkByManual) Guarded("TimerHelper CallBack", [&] { callback(pack.m_strKey); });
    }
    callbacks.clear();
    // The larger buffer is kept for the next round.
    if (callbacks.capacity() > m_spareCallbacks.capacity()) m_spareCallbacks = std::move(callbacks);
}

bool TimerHelper::TimePack::IsOrphaned() const {
    const auto isLive = [](const KeyAction& callback) { return static_cast<bool>(callback); };
    // An empty list does not count as orphaned, or `AddTimer` could not attach the first callback
    // to its new pack.
    return !m_callBack.empty() && std::ranges::none_of(m_callBack, isLive);
}

}  // namespace Common
