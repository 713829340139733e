/*
 * Keeps one function pointer and calls it on each Get, so the pet is asked for afresh, not cached.
 */
#include "commons/player/CarriedPet.h"

namespace Modules::CarriedPet {
namespace {

std::shared_ptr<Client::ClientPetData> (*g_carried)() = nullptr;

}  // namespace

std::shared_ptr<Client::ClientPetData> Get() {
    return g_carried ? g_carried() : nullptr;
}

void ReadFrom(std::shared_ptr<Client::ClientPetData> (*carried)()) {
    g_carried = carried;
}

}  // namespace Modules::CarriedPet
