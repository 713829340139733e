/*
 * Holds the parts of the table templates that need no template argument. Instance() asks SlotOf
 * for its class's slot once and keeps it, but goes through Loaded each time, because the current
 * TableSet can differ from one call to the next.
 */
#include "data/Table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/base/Object.h"
#include "engine/text/Localization.h"

namespace Common {

void ThrowNotFound(const std::type_info& type) {
    throw std::out_of_range(fmt::format("a lookup found no {}", Engine::ShortName(type)));
}

std::string Localized(const std::string& key) {
    // The translations belong to the client's frame thread.
    return TableSet::IsClientsCurrent() ? Engine::Localize(key) : key;
}

size_t TableBase::SlotOf(const std::type_info& table) {
    return SchemaOf(table).Slot();
}

TableBase* TableBase::Loaded(size_t slot) {
    return TableSet::Current().At(slot);
}

}  // namespace Common
