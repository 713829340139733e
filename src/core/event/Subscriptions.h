/// Subscribing a list of handlers and unsubscribing it again, so that a window names its list once:
///
///     void Wnd::SubscribeEvents(bool subscribed) {
///         SetSubscribed(subscribed, Bind(this, &Wnd::OnPetName),                   // void OnPetName(const
///         XEventArgs&)
///                       HandlerOf<BagChangedEventArgs>(Bind(this, &Wnd::Refresh))); // a handler without the event
///     }
///
/// `RegisterMessage` calls it with true and `RemoveMessage` with false.
#pragma once

#include "core/event/IEventModule.h"

namespace Modules {

/// A handler of `Args` that does not take the event.
template <class Args, class Function>
struct EventHandlerOf {
    Binding<Function> binding;
};

template <class Args, class Function>
EventHandlerOf<Args, Function> HandlerOf(Binding<Function> binding) {
    return {std::move(binding)};
}

namespace Detail {

template <class Handler>
void SetSubscribed(IEventModule& events, bool subscribed, Handler handler) {
    subscribed ? events.Subscribe(std::move(handler)) : events.Unsubscribe(std::move(handler));
}

template <class Args, class Function>
void SetSubscribed(IEventModule& events, bool subscribed, EventHandlerOf<Args, Function> handler) {
    subscribed ? events.Subscribe<Args>(std::move(handler.binding))
               : events.Unsubscribe<Args>(std::move(handler.binding));
}

}  // namespace Detail

template <class... Handlers>
void SetSubscribed(bool subscribed, Handlers... handlers) {
    IEventModule& events = Events();
    (Detail::SetSubscribed(events, subscribed, std::move(handlers)), ...);
}

}  // namespace Modules
