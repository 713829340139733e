/// Owns one copy of the loaded tables. The client's is `Service<TableSet>()`; a server or a tool loads its own.
///
///     TableSet tables = TableSet::Load(packageFolder);
///     const TableSet::Scope use(tables);
///     Config_t_item::Instance()->GetConfig(1);
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "data/Table.h"

namespace Common {

struct TableSchema;

class TableSet {
public:
    /// While it lives, `Instance()` of every table answers from the given set on this thread.
    class Scope {
    public:
        explicit Scope(const TableSet& tables);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const TableSet* m_outer;
    };

    TableSet();

    /// Reads all tables from the bundles below `packageFolder`. Throws for the first that cannot be read.
    static TableSet Load(const std::filesystem::path& packageFolder);

    /// This thread's set if it has one, else the client's.
    static const TableSet& Current();
    static bool IsClientsCurrent();

    /// Reads a table from its stored text, in place of any earlier copy. Throws, changing nothing, when it cannot.
    void Read(const TableSchema& schema, std::string_view text, DateTime today = DateTime::Now());
    bool Has(const TableSchema& schema) const;
    /// Moves the table that `other` has read into this set, in place of any earlier copy.
    void Take(TableSet& other, const TableSchema& schema);
    /// Null until the table has been read.
    TableBase* At(size_t slot) const { return m_tables[slot].get(); }

private:
    std::vector<std::unique_ptr<TableBase>> m_tables;
};

}  // namespace Common
