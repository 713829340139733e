/// Firing events and subscribing to them.
///
///     Events().Subscribe(Bind(this, &Wnd::OnPetName));              // void OnPetName(const
///     UpdateRoomPetNameEventArgs&) Events().Subscribe<BagChangedEventArgs>(Bind(this, &Wnd::Refresh));  // a handler
///     without the parameter, or a lambda Events().FireNow(this, UpdateRoomPetNameEventArgs::Create(roleId));
///
/// A subscription ends with its owner. Subscribing twice, or unsubscribing what is not subscribed, is an error.
#pragma once

#include "core/event/GameEventArgs.h"
#include "core/module/AppInterface.h"
#include "core/module/IModule.h"

namespace Modules::Event {

using EventHandler = Action<const GameEventArgs&>;

class IEventModule : public IModule {
public:
    virtual void Subscribe(int id, EventHandler handler) = 0;
    virtual void Unsubscribe(int id, const EventHandler& handler) = 0;
    /// Gets the events that nobody is subscribed to.
    virtual void SetDefaultHandler(EventHandler handler) = 0;
    /// Queues the event for the next delivery pass. The only operation that other threads may call.
    virtual void Fire(Handle<const Object> sender, Pooled<GameEventArgs> event) = 0;
    virtual void FireNow(Handle<const Object> sender, Pooled<GameEventArgs> event) = 0;
    /// Makes room for `count` queued events, so that a burst of that many later takes no memory.
    virtual void ReserveQueue(size_t count) = 0;

    template <class Args, class Function>
    void Subscribe(Binding<Function> handler) {
        Subscribe(Args::EventId(), HandlerFor<Args>(std::move(handler)));
    }

    template <class Args, class Function>
    void Unsubscribe(Binding<Function> handler) {
        Unsubscribe(Args::EventId(), HandlerFor<Args>(std::move(handler)));
    }

    template <class..., class Owner, class Class, class Args>
    void Subscribe(Binding<BoundOperation<Owner, void (Class::*)(const Args&)>> handler) {
        Subscribe(Args::EventId(), HandlerFor<Args>(handler));
    }

    template <class..., class Owner, class Class, class Args>
    void Unsubscribe(Binding<BoundOperation<Owner, void (Class::*)(const Args&)>> handler) {
        Unsubscribe(Args::EventId(), HandlerFor<Args>(handler));
    }

private:
    template <class Args, class Function>
    static EventHandler HandlerFor(Binding<Function> binding) {
        auto typed = [function = std::move(binding.function)]([[maybe_unused]] const GameEventArgs& event) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&>) {
                function(static_cast<const Args&>(event));
            } else {
                function();
            }
        };
        return Binding<decltype(typed)>{binding.owner, std::move(typed), binding.operation};
    }
};

}  // namespace Modules::Event

namespace Modules {

inline IEventModule& Events() {
    return *AppInterface::EventModule;
}

}  // namespace Modules
