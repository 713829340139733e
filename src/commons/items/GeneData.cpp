/*
 * Reads a gene text's numbers by position: "3,1" gives kind 3, second number 1 and third number 0,
 * and pieces after the third are ignored.
 */
#include "commons/items/GeneData.h"

#include "core/utility/Strings.h"

namespace Common {

std::optional<GeneData> GeneData::Parse(std::string_view gene) {
    if (gene.empty()) return std::nullopt;
    const auto pieces = SplitNonEmpty(gene, ',');
    const auto number = [&](size_t index) { return index < pieces.size() ? ParseOrZero<int32_t>(pieces[index]) : 0; };
    return GeneData{static_cast<EGeneID>(number(0)), number(1), number(2)};
}

}  // namespace Common
