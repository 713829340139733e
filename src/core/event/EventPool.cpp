/*
 * Keeps handlers by event id and brings events to them. `Fire` queues an event for `Update`, while
 * `FireNow` delivers it within the call, and both paths end in `Deliver`. The mutex guards the
 * queue but not the handler table, so subscribing and delivering belong on one thread.
 */
#include "core/event/EventPool.h"

#include <atomic>

#include "engine/base/Log.h"

namespace Modules::Event {
namespace {

void Call(const EventHandler& handler, const GameEventArgs& event) {
    // Caught for each handler, so that one failure does not keep the event from the rest.
    try {
        handler(event);
    } catch (const std::exception& error) {
        Log::Error("EventPool Deliver, a handler of {} failed: {}", ShortName(typeid(event)), error.what());
    }
}

Pooled<GameEventArgs> SentBy(Handle<const Object> sender, Pooled<GameEventArgs> event) {
    if (!event) Fail("Event is invalid.");
    event->sender = sender;
    return event;
}

}  // namespace

int NewEventId() {
    static std::atomic<int> last = 0;
    return ++last;
}

size_t EventPool::EventCount() const {
    std::scoped_lock lock(m_eventsMutex);
    return m_Events.Count();
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    if (handler == nullptr) Fail("Event handler is invalid.");
    return m_EventHandlers.Contains(id, handler);
}

void EventPool::Subscribe(int id, EventHandler handler) {
    // Handlers whose owner has gone must not count against the limits checked below.
    RemoveOrphans(id);
    const bool subscribed = Check(id, handler);
    if (m_EventHandlers.Contains(id) && !(m_EventPoolMode & AllowMultiHandler)) {
        Fail("Event '{0}' not allow multi handler.", id);
    }
    if (subscribed && !(m_EventPoolMode & AllowDuplicateHandler)) Fail("Event '{0}' not allow duplicate handler.", id);
    // A handler whose owner has already gone is not null but tests false, and is dropped here.
    if (handler) m_EventHandlers.Add(id, std::move(handler));
}

void EventPool::Unsubscribe(int id, const EventHandler& handler) {
    if (Check(id, handler))
        return Remove(id, std::ranges::find(m_EventHandlers[id].begin(), m_EventHandlers[id].end(), handler));
    // The subscriptions of an owner that has gone have ended by themselves.
    if (handler) Fail("Event '{0}' not exists specified handler.", id);
}

void EventPool::Fire(Handle<const Object> sender, Pooled<GameEventArgs> event) {
    std::scoped_lock lock(m_eventsMutex);
    m_Events.AddLast(SentBy(sender, std::move(event)));
}

void EventPool::FireNow(Handle<const Object> sender, Pooled<GameEventArgs> event) {
    Deliver(SentBy(sender, std::move(event)));
}

void EventPool::ReserveQueue(size_t count) {
    std::scoped_lock lock(m_eventsMutex);
    while (m_Events.Count() + m_Events.CachedNodeCount() < count) m_Events.AddCachedNode();
}

void EventPool::Update() {
    while (true) {
        // Locked anew for each event, so other threads can queue in between. The lock is held
        // during delivery, and being recursive it lets a handler call `Fire`.
        std::scoped_lock lock(m_eventsMutex);
        if (m_Events.Count() == 0) return;
        Deliver(m_Events.RemoveFirst());
    }
}

void EventPool::Shutdown() {
    std::scoped_lock lock(m_eventsMutex);
    m_Events.Clear();
    m_EventHandlers.Clear();
    // The handlers are gone, so a delivery in progress must end after its current call.
    for (Delivery& delivery : m_CachedNodes) delivery.next.reset();
    m_DefaultHandler = nullptr;
}

void EventPool::Deliver(Pooled<GameEventArgs> event) {
    const int id = event->Id();
    RemoveOrphans(id);
    // Asked only after the orphans are removed, as that may have emptied the id.
    if (!m_EventHandlers.Contains(id)) {
        if (!m_DefaultHandler && !(m_EventPoolMode & AllowNoHandler)) Fail("Event '{0}' not allow no handler.", id);
        return Call(m_DefaultHandler, *event);
    }

    m_CachedNodes.push_back({id, m_EventHandlers[id].First()});
    while (const std::optional<HandlerNode> node = m_CachedNodes.back().next) {
        // The successor is stored before the call, because the handler may unsubscribe itself. If
        // A unsubscribes B, `Remove` moves this entry on to C. Nested deliveries pop their own
        // entries, so the last one is ours again after the call.
        m_CachedNodes.back().next = After(id, *node);
        Call(**node, *event);
    }
    m_CachedNodes.pop_back();
}

void EventPool::Remove(int id, HandlerNode node) {
    for (Delivery& delivery : m_CachedNodes) {
        // Must come before the removal, since the successor is found through the node.
        if (delivery.id == id && delivery.next == node) delivery.next = After(id, node);
    }
    m_EventHandlers.Remove(id, node);
}

void EventPool::RemoveOrphans(int id) {
    if (!m_EventHandlers.Contains(id)) return;
    for (std::optional<HandlerNode> next = m_EventHandlers[id].First(); next;) {
        // Steps on first, because `Remove` takes the node out of the list.
        const HandlerNode node = *std::exchange(next, After(id, *next));
        if (!*node) Remove(id, node);
    }
}

auto EventPool::After(int id, HandlerNode node) const -> std::optional<HandlerNode> {
    const HandlerNode next = std::next(node);
    return next == m_EventHandlers[id].Terminal() ? std::nullopt : std::optional(next);
}

}  // namespace Modules::Event
