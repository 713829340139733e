/// The subscriptions and the queue behind the event module. Once warm, it allocates nothing.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "core/event/IEventModule.h"
#include "core/pool/MultiDictionary.h"

namespace Modules::Event {

enum EventPoolMode : uint8_t { Default = 0, AllowNoHandler = 1, AllowMultiHandler = 2, AllowDuplicateHandler = 4 };

class EventPool {
public:
    /// Any combination of `EventPoolMode` flags.
    explicit EventPool(int mode) : m_EventPoolMode(mode) {}

    size_t EventHandlerCount() const { return m_EventHandlers.Count(); }
    size_t EventCount() const;
    size_t Count(int id) const { return m_EventHandlers[id].Count(); }
    bool Check(int id, const EventHandler& handler) const;

    void Subscribe(int id, EventHandler handler);
    void Unsubscribe(int id, const EventHandler& handler);
    void SetDefaultHandler(EventHandler handler) { m_DefaultHandler = std::move(handler); }

    void Fire(Handle<const Object> sender, Pooled<GameEventArgs> event);
    void FireNow(Handle<const Object> sender, Pooled<GameEventArgs> event);
    void ReserveQueue(size_t count);
    /// Delivers the queued events, those queued meanwhile included.
    void Update();
    void Shutdown();

private:
    using HandlerNode = CachedLinkedList<EventHandler>::Node;

    struct Delivery {
        int id;
        std::optional<HandlerNode> next;
    };

    void Deliver(Pooled<GameEventArgs> event);
    void Remove(int id, HandlerNode node);
    void RemoveOrphans(int id);
    std::optional<HandlerNode> After(int id, HandlerNode node) const;

    MultiDictionary<int, EventHandler> m_EventHandlers;
    CachedLinkedList<Pooled<GameEventArgs>> m_Events;
    mutable std::recursive_mutex m_eventsMutex;
    std::vector<Delivery> m_CachedNodes;  // the deliveries in progress, the innermost last
    int m_EventPoolMode;
    EventHandler m_DefaultHandler;
};

}  // namespace Modules::Event
