/// What the pet workshop windows share: the server's clock as they read it, when a job counts as finished, the pet
/// to show for a job, and the touch-blocking mask that a show of theirs holds.
#pragma once

#include <cstdint>
#include <memory>

#include "types/ItemInfo.h"

namespace Common {
struct Item_t_sprite_workshop;
}
namespace Modules::Client {
class ClientPetData;
}

namespace Modules::UI::PetWork {

/// Hours (with the days in them), minutes and seconds.
inline constexpr const char* kCountDownFormat = "{0:D2}:{1:D2}:{2:D2}";
inline constexpr const char* kItemIconFolder = "ItemIcon/";
inline constexpr const char* kEffectFolder = "Icon_UI/";

/// Server seconds.
int64_t Now();
/// A job ends at the second it names: one that ends now is finished, not running for no time.
bool IsFinished(uint32_t endTime);
/// The pet of a job, shown at the job's star; none for a pet that the table lacks.
std::shared_ptr<Client::ClientPetData> PetOfJob(uint8_t petId, uint8_t star);
/// The row's output, the first of its list; none for a row without.
const ItemInfo* OutputOf(const Common::Item_t_sprite_workshop& row);

/// Holds the empty mask up from its making to its end, however the routine that holds it ends.
class EmptyMaskHold {
public:
    EmptyMaskHold();
    ~EmptyMaskHold();
    EmptyMaskHold(const EmptyMaskHold&) = delete;
    EmptyMaskHold& operator=(const EmptyMaskHold&) = delete;
};

}  // namespace Modules::UI::PetWork
