/// Events. A feature declares one in a few lines:
///
///     struct UpdateRoomPetNameEventArgs : EventOf<UpdateRoomPetNameEventArgs> {
///         uint32_t RoleId = 0;
///         FIELDS(RoleId)
///     };
///
/// An event goes back to its pool after delivery, so a handler copies what it wants to keep.
#pragma once

#include <tuple>

#include "core/pool/ReferencePool.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Fields.h"

namespace Common {

class BaseEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

}  // namespace Common

namespace Modules::Event {

class GameEventArgs : public BaseEventArgs {
public:
    /// Who fired it, if it said so and still exists.
    Handle<const Object> sender;
};

/// A number that no other event class has.
int NewEventId();

template <class Self>
class EventOf : public GameEventArgs {
public:
    static int EventId() {
        static const int id = NewEventId();
        return id;
    }

    /// Takes one from the pool and gives the values to its first fields, in the order of `FIELDS`.
    template <class... Values>
    static Pooled<Self> Create(Values&&... values) {
        Pooled<Self> event = ReferencePool::Acquire<Self>();
        if constexpr (sizeof...(Values) > 0) {
            const auto fields = ApplyFields(*event, [](auto&... field) { return std::tie(field...); });
            [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
                ((std::get<kIndex>(fields) = std::forward<Values>(values)), ...);
            }(std::index_sequence_for<Values...>());
        }
        return event;
    }

    int Id() const final { return EventId(); }

    void Clear() final { m_reset(*this); }

private:
    // Copying, unlike moving, leaves texts and lists their capacity.
    static void Reset(EventOf& event) {
        const Self fresh{};
        static_cast<Self&>(event) = fresh;
    }

    /// Named by the constructor, so that only a file that makes the event compiles the copying of its fields, and not
    /// every file that includes its declaration, as a body of `Clear` itself would be.
    void (*m_reset)(EventOf&) = &Reset;
};

}  // namespace Modules::Event

namespace Modules {
using namespace Event;
}
