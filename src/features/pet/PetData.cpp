/*
 * Ties a recipe record to its table row by address, so the row must outlive the record.
 */
#include "features/pet/PetData.h"

#include "core/script/Patchable.h"

namespace Modules::Client {

ClientPetFormula::ClientPetFormula(const Item_t_sprite_formula& row) : ConfigData(&row) {
    PATCHABLE_CONSTRUCTOR(ClientPetFormula, row);
}

}  // namespace Modules::Client
