/*
 * Reads the local player through a copied set of function pointers, checking each for null before
 * the call, so every query has an answer or a defined failure before a source is given.
 */
#include "core/module/LocalRole.h"

#include "engine/base/Error.h"

namespace Modules {
namespace {

LocalRole::Source s_source;

std::optional<uint32_t> RoleId() {
    return s_source.roleId ? s_source.roleId() : std::nullopt;
}

}  // namespace

void LocalRole::ReadFrom(const Source& source) {
    s_source = source;
}

uint32_t LocalRole::RoleID() {
    const std::optional<uint32_t> id = RoleId();
    if (!id) Engine::Fail("there is no local role before the first login");
    return *id;
}

bool LocalRole::IsSelf(uint32_t roleID) {
    // An empty optional equals no number, so even 0 is not the player's own before login.
    return RoleId() == roleID;
}

int32_t LocalRole::ServerTime() {
    return s_source.serverTime ? s_source.serverTime() : 0;
}

const std::vector<uint16_t>* LocalRole::BodyPartsOf(SexType sex) {
    // The role is tested first, so the sex is not asked for before login.
    if (!RoleId() || !s_source.bodyParts || !s_source.sex || s_source.sex() != sex) return nullptr;
    return s_source.bodyParts();
}

bool LocalRole::HasFinishedGuide() {
    return s_source.hasFinishedGuide && s_source.hasFinishedGuide();
}

}  // namespace Modules
