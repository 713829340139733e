/*
 * Cuts a comma-separated list into trimmed, non-empty pieces that are views into the caller's
 * text, which has to outlive them.
 */
#include "engine/reflect/Fields.h"

namespace Engine {

std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> pieces;
    while (!list.empty()) {
        const size_t comma = std::min(list.find(','), list.size());
        std::string_view piece = list.substr(0, comma);
        // After the last piece there is no comma to skip, so the step is capped.
        list.remove_prefix(std::min(comma + 1, list.size()));

        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace Engine
