#include "data/tables/Config_t_name.h"

#include "engine/base/Random.h"

namespace Common {

std::string Config_t_name::GetRandomName() const {
    if (Array().empty()) return {};
    const Row& first = Array()[Engine::Random::Shared().Range(0, static_cast<int>(Array().size()))];
    const Row& last = Array()[Engine::Random::Shared().Range(0, static_cast<int>(Array().size()))];
    // The halves are texts of the game, which the dice gives in the player's language.
    return Localized(first.f_name1) + " " + Localized(last.f_name3);
}

}  // namespace Common
