/// What another player's page asks of the local player's friends and black list, which the friend feature keeps. The
/// friend feature says once, as the program starts, where they are read and changed, so the page names no feature.
/// A change of the black list is told by the events of `BlackListEvents.h`.
#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "types/SexType.h"

namespace Modules::FriendsView {

/// Until it is given, nobody is a friend or black-listed, and asking to change that does nothing.
struct Source {
    bool (*isFriend)(uint32_t roleID) = nullptr;
    bool (*isBlackListed)(uint32_t roleID) = nullptr;
    void (*applyFor)(uint32_t roleID, SexType sex, const std::string& name) = nullptr;
    void (*blackList)(uint32_t roleID, const std::string& name) = nullptr;
    void (*forgive)(uint32_t roleID) = nullptr;
};

void ReadFrom(const Source& source);

bool IsFriend(uint32_t roleID);
bool IsBlackListed(uint32_t roleID);
/// Asks the server to befriend the role; the friend feature tells the outcome.
void ApplyFor(uint32_t roleID, SexType sex, const std::string& name);
void BlackList(uint32_t roleID, const std::string& name);
void Forgive(uint32_t roleID);

}  // namespace Modules::FriendsView
