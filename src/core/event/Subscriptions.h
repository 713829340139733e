/// Subscribing a list of handlers and unsubscribing it again, so that a window names its list once:
///
///     void Wnd::SubscribeEvents(bool subscribed) {
///         SetSubscribed(subscribed, Bind(this, &Wnd::OnPetName), Bind(this, &Wnd::OnBagChanged));
///     }
///
/// `RegisterMessage` calls it with true and `RemoveMessage` with false.
#pragma once

#include "core/event/IEventModule.h"

namespace Modules {

/// Only handlers that take their event: `void (Class::*)(const XEventArgs&)`.
template <class... Handlers>
void SetSubscribed(bool subscribed, Handlers... handlers) {
    IEventModule& events = Events();
    ((subscribed ? events.Subscribe(std::move(handlers)) : events.Unsubscribe(std::move(handlers))), ...);
}

}  // namespace Modules
