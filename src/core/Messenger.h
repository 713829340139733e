/// Notifications by name, for the few dance and window components that bypass the event module.
///
///     Messenger<int>::AddListener(MessengerEventDef::ShowTotalCritScore, Bind(this, &Wnd::OnCritScore));
///     Messenger<int>::Broadcast(MessengerEventDef::ShowTotalCritScore, score);
#pragma once

#include <string_view>

#include "core/Game.h"
#include "engine/base/CallbackList.h"

namespace Common {

enum class MessengerMode : uint8_t { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

namespace MessengerEventDef {
inline constexpr std::string_view ShowCharacterFootEff = "ShowCharacterFootEff";
inline constexpr std::string_view HideCharacterFootEff = "HideCharacterFootEff";
inline constexpr std::string_view ShowTotalCritScore = "ShowTotalCritScore";
inline constexpr std::string_view OnDisplayCritJudgeCircle = "OnDisplayCritJudgeCircle";
inline constexpr std::string_view OnCreateTrackJudgeEff = "OnCreateTrackJudgeEff";
}  // namespace MessengerEventDef

/// The table that all forms of the messenger share. A name whose listeners are all gone counts as unknown.
namespace MessengerInternal {

inline constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

struct Listeners {
    virtual ~Listeners() = default;
    virtual bool IsEmpty() const = 0;
};

template <class... Args>
struct ListenersOf final : Listeners {
    bool IsEmpty() const override { return list.IsEmpty(); }
    CallbackList<Args...> list;
};

// Each of these throws when the name's listeners have another signature.
Listeners& ForAdding(std::string_view name, std::unique_ptr<Listeners> fresh);
Listeners& ForRemoving(std::string_view name, const std::type_info& type);
Listeners* ForBroadcasting(std::string_view name, const std::type_info& type, MessengerMode mode);

}  // namespace MessengerInternal

template <class... Args>
class Messenger {
public:
    static void AddListener(std::string_view name, Action<Args...> listener) {
        static_cast<Listeners&>(MessengerInternal::ForAdding(name, std::make_unique<Listeners>())).list.Add(listener);
    }

    static void RemoveListener(std::string_view name, const Action<Args...>& listener) {
        static_cast<Listeners&>(MessengerInternal::ForRemoving(name, typeid(Listeners))).list.Remove(listener);
    }

    static void Broadcast(std::string_view name, Args... args, MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        auto* listeners = MessengerInternal::ForBroadcasting(name, typeid(Listeners), mode);
        if (listeners) static_cast<Listeners*>(listeners)->list(args...);
    }

private:
    using Listeners = MessengerInternal::ListenersOf<Args...>;
};

}  // namespace Common
