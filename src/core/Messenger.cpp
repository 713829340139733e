/*
 * Keeps one table from event name to type-erased listener list, and checks on adding, removing and
 * broadcasting that the caller's argument types match the list in place. The dynamic type of the
 * list object serves as its signature, and this check is what makes the downcasts in the Messenger
 * templates valid.
 */
#include "core/Messenger.h"

#include <map>

#include "engine/base/Service.h"

namespace Common::MessengerInternal {
namespace {

struct Table {
    std::map<std::string, std::unique_ptr<Listeners>, std::less<>> eventTable;
};

Listeners* Find(std::string_view name) {
    auto& table = Service<Table>().eventTable;
    const auto entry = table.find(name);
    // An emptied list stays in the table but is reported as null, like a name never added.
    return entry == table.end() || entry->second->IsEmpty() ? nullptr : entry->second.get();
}

const std::type_info& SignatureOf(const Listeners& listeners) {
    return typeid(listeners);
}

}  // namespace

Listeners& ForAdding(std::string_view name, std::unique_ptr<Listeners> fresh) {
    Listeners* current = Find(name);
    // Also replaces an emptied list, so a name used with int can be taken over with float once its
    // int listeners are gone.
    if (!current) return *(Service<Table>().eventTable[std::string(name)] = std::move(fresh));
    if (SignatureOf(*current) == SignatureOf(*fresh)) return *current;
    Fail(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} "
        "and listener being added has type {2}",
        name, ShortName(SignatureOf(*current)), ShortName(SignatureOf(*fresh)));
}

Listeners& ForRemoving(std::string_view name, const std::type_info& type) {
    Listeners* current = Find(name);
    if (!current)
        Fail("Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", name);
    if (SignatureOf(*current) == type) return *current;
    Fail(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} "
        "and listener being removed has type {2}",
        name, ShortName(SignatureOf(*current)), ShortName(type));
}

Listeners* ForBroadcasting(std::string_view name, const std::type_info& type, MessengerMode mode) {
    Listeners* current = Find(name);
    // In the other mode null is returned, and Broadcast then does nothing.
    if (!current && mode == MessengerMode::REQUIRE_LISTENER)
        Fail("Broadcasting message {0} but no listener found.", name);
    if (current && SignatureOf(*current) != type) {
        Fail("Broadcasting message {0} but listeners have a different signature than the broadcaster.", name);
    }
    return current;
}

}  // namespace Common::MessengerInternal
