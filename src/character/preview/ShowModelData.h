/// How a window describes the player whom it wants to show.
#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"
#include "types/SexType.h"

namespace Modules {

struct ShowModelData {
    SexType sexType = SexType::Boy;
    /// The worn items.
    std::vector<uint32_t> costumes;
    /// From 0 to 100, for the face groups from 1 on.
    std::vector<uint8_t> facialValue;
    /// The body parts. None stands for the own role's, or for the default body when that is of the other sex.
    std::optional<std::vector<uint16_t>> defaultCostumes;

    /// Overwrites the record in place.
    void Clone(SexType sex, std::vector<uint32_t> items, std::vector<uint8_t> face,
               std::optional<std::vector<uint16_t>> bodyParts) {
        *this = {sex, std::move(items), std::move(face), std::move(bodyParts)};
    }
};

}  // namespace Modules
