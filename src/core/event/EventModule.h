/// The event module. It is made before everything else, and a restart leaves it alone.
#pragma once

#include "core/event/EventPool.h"

namespace Modules::Event {

// Passes each call on to one pool, which holds all the state.
class EventModule final : public IEventModule {
public:
    using IEventModule::Subscribe;
    using IEventModule::Unsubscribe;

    // Starting empties the pool, so subscriptions, queued events and a default handler set before
    // this are lost.
    void Start() override { eventPool.Shutdown(); }
    void Update() override { eventPool.Update(); }
    // Unlike `Shutdown`, this keeps the subscriptions and the queue.
    void Clear() override {}
    void Shutdown() { eventPool.Shutdown(); }

    void Subscribe(int id, EventHandler handler) override { eventPool.Subscribe(id, std::move(handler)); }
    void Unsubscribe(int id, const EventHandler& handler) override { eventPool.Unsubscribe(id, handler); }
    void SetDefaultHandler(EventHandler handler) override { eventPool.SetDefaultHandler(std::move(handler)); }

    void Fire(Handle<const Object> sender, Pooled<GameEventArgs> event) override {
        eventPool.Fire(sender, std::move(event));
    }

    void ReserveQueue(size_t count) override { eventPool.ReserveQueue(count); }
    void FireNow(Handle<const Object> sender, Pooled<GameEventArgs> event) override {
        eventPool.FireNow(sender, std::move(event));
    }

private:
    // An event that nobody handles is not refused, and an id may have several handlers. Duplicates
    // are not allowed, so subscribing an equal handler twice for one id fails.
    EventPool eventPool{AllowNoHandler | AllowMultiHandler};
};

}  // namespace Modules::Event
