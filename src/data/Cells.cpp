/*
 * Holds the untemplated part of the cell readers: the log lines for bad entries, and the split
 * into entries.
 */
#include "data/Cells.h"

#include "engine/base/Log.h"

namespace Common::Cells {

void ReportMalformed(std::string_view entry, std::string_view column) {
    Engine::Log::Error("{} has a malformed entry: '{}'", column, entry);
}

void ReportAbandoned(std::string_view errorPrefix, std::string_view cell, std::string_view entry) {
    Engine::Log::Error("{}{}, exception:'{}' is not a valid number", errorPrefix, cell, entry);
}

std::vector<std::string_view> Entries(std::string_view cell, char separator) {
    // Without this, the result for an empty cell would rest on `Split`.
    if (cell.empty()) return {};
    return Split(cell, separator);
}

}  // namespace Common::Cells
