/*
 * Keeps loaded tables in slots numbered by `TableSchema::Slot()` and decides which set a thread
 * sees. `Load` fills a new set, a `Scope` puts a set before the client's on its own thread, and
 * `Current` picks between the two.
 */
#include "data/TableSet.h"

#include <utility>

#include "data/TableReader.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Service.h"

namespace Common {
namespace {

thread_local const TableSet* threadsOwnSet = nullptr;

}  // namespace

// Only the address is kept, so the set must outlive the scope and must not be moved elsewhere
// meanwhile.
TableSet::Scope::Scope(const TableSet& tables) : m_outer(std::exchange(threadsOwnSet, &tables)) {}

TableSet::Scope::~Scope() {
    // Brings back the outer scope's set, or null for the client's, so nested scopes must end in
    // reverse order on the thread that began them.
    threadsOwnSet = m_outer;
}

TableSet::TableSet() : m_tables(AllTables().size()) {}

TableSet TableSet::Load(const std::filesystem::path& packageFolder) {
    // Taken once, so "{today}" means the same day in every table even when loading runs past
    // midnight.
    const DateTime today = DateTime::Now();
    TableSet tables;
    for (const TableSchema& schema : AllTables()) {
        const auto bundle = Engine::Bundle::Open(packageFolder / schema.BundlePath());
        tables.Read(schema, bundle->Read(schema.FileName()), today);
    }
    return tables;
}

const TableSet& TableSet::Current() {
    return threadsOwnSet ? *threadsOwnSet : Engine::Service<TableSet>();
}

bool TableSet::IsClientsCurrent() {
    return threadsOwnSet == nullptr;
}

void TableSet::Read(const TableSchema& schema, std::string_view text, DateTime today) {
    TableReader reader(schema, text, today);
    // The old table gives way only after `schema.read` has returned, so a throw leaves it in
    // place.
    m_tables[schema.Slot()] = schema.read(reader);
}

bool TableSet::Has(const TableSchema& schema) const {
    return m_tables[schema.Slot()] != nullptr;
}

void TableSet::Take(TableSet& other, const TableSchema& schema) {
    // Leaves the slot in `other` null. If it was null already, this set loses its own copy too.
    m_tables[schema.Slot()] = std::move(other.m_tables[schema.Slot()]);
}

}  // namespace Common
