/// Checks the rows written in `content/tables/` against the tables' declarations and turns them into stored text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/TableSchema.h"
#include "tools/content/framework/Source.h"

namespace Content {

class TextCatalog;

/// Every complaint is a `SourceError` at the value that caused it.
class TableCompiler {
public:
    explicit TableCompiler(const TextCatalog& texts) : m_texts(texts) {}

    /// A file maps table names to blocks of rows. Several files may add rows to one table.
    void AddFile(const Source& file);
    std::string StoredText(const Common::TableSchema& schema) const;

private:
    struct Rows {
        std::string lines;
        /// Where the row with each identity was written.
        std::map<std::string, Source> places;
    };

    void AddBlock(const Common::TableSchema& schema, const Source& block);
    void AddRow(const Common::TableSchema& schema, const std::vector<Source::Entry>& values, const Source& place);
    std::string Cell(const Common::Column& column, const Source& value) const;
    std::string TextCell(const Common::Column& column, const Source& value) const;

    const TextCatalog& m_texts;
    std::map<std::string, Rows> m_tables;
};

}  // namespace Content
