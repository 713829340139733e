/// The pet that the local player carries, which the pet feature keeps. The pet feature says once, as the program
/// starts, where it is read, so a window that shows the player with their pet names no feature.
#pragma once

#include <memory>

namespace Modules::Client {
class ClientPetData;
}

namespace Modules::CarriedPet {

/// Null while no pet is carried, and until the pet feature has said where it is read.
std::shared_ptr<Client::ClientPetData> Get();
void ReadFrom(std::shared_ptr<Client::ClientPetData> (*carried)());

}  // namespace Modules::CarriedPet
