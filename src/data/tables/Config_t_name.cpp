#include "data/tables/Config_t_name.h"

#include "engine/base/Random.h"

namespace Common {

std::string Config_t_name::GetRandomName() const {
    if (Array().empty()) return {};
    const Row& first = Array()[Engine::Random::Shared().Range(0, static_cast<int>(Array().size()))];
    const Row& last = Array()[Engine::Random::Shared().Range(0, static_cast<int>(Array().size()))];
    return first.f_name1 + " " + last.f_name3;
}

}  // namespace Common
