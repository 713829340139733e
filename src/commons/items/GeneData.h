/// What using an item does, as the gene text of its row says it: "kind,second number,third number".
#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

NAMED_ENUM(EGeneID, int32_t, None, ChatItem, AddBeautify, AddDanceClubExp, TitleItem, Pet);

/// | geneId          | gene2rdType                      | perAddExp            |
/// |-----------------|----------------------------------|----------------------|
/// | ChatItem        | the kind of chat prop            | its id               |
/// | AddBeautify     | 1                                | the beautify item    |
/// | AddDanceClubExp | 0 the villa's fame, 1 the pet's  | the amount per piece |
/// | TitleItem       | the title                        |                      |
/// | Pet             | the pet                          | its stars            |
struct GeneData {
    /// Nothing for an empty text. A number that is missing or malformed is 0.
    static std::optional<GeneData> Parse(std::string_view gene);

    /// The `gene2rdType` of an `AddDanceClubExp` gene: what its amount adds to.
    static constexpr int32_t kVillaFame = 0, kPetExp = 1;
    /// The `gene2rdType` of an `AddBeautify` gene that grants its beautify item.
    static constexpr int32_t kGrantsBeautify = 1;

    EGeneID geneId = EGeneID::None;
    int32_t gene2rdType = 0;
    int32_t perAddExp = 0;
    FIELDS(geneId, gene2rdType, perAddExp)

    bool operator==(const GeneData&) const = default;
};

}  // namespace Common
