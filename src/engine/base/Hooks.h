/// Handlers that code registers beside itself, before `main`, and that code below it fires without naming it:
///
///     enum class Moment { Started, Stopped };
///     using MomentHook = Hooks<Moment>;
///     const MomentHook kHook = MomentHook::On(Moment::Stopped, SaveTheJournal);   // in the registrant's source
///     MomentHook::Fire(Moment::Stopped);                                        // where the moment comes about
///
/// `Hooks<Unkeyed, Args...>` has one list, for a moment that has no kinds. Handlers are plain functions: a registrant
/// that needs state looks it up when called. Handlers of one key run in the order in which they were registered, and
/// one that throws does not keep the others from running.
#pragma once

#include <map>
#include <type_traits>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {

struct Unkeyed {
    friend bool operator<(Unkeyed, Unkeyed) { return false; }
};

template <class Key, class... Args>
class Hooks {
public:
    using Handler = void (*)(Args...);

    static Hooks On(Key key, Handler handler) {
        Handlers()[key].push_back(handler);
        return {};
    }

    static Hooks On(Handler handler)
        requires std::is_same_v<Key, Unkeyed>
    {
        return On(Unkeyed{}, handler);
    }

    static void Fire(Key key, Args... args) {
        const auto found = Handlers().find(key);
        if (found == Handlers().end()) return;
        for (const Handler handler : found->second) Guarded("a hook's handler", [&] { handler(args...); });
    }

    static void Fire(Args... args)
        requires std::is_same_v<Key, Unkeyed>
    {
        Fire(Unkeyed{}, args...);
    }

private:
    Hooks() = default;

    static std::map<Key, std::vector<Handler>>& Handlers() {
        static std::map<Key, std::vector<Handler>> handlers;
        return handlers;
    }
};

}  // namespace Engine
