/// What the code below the features reads of the local player: the role's id and body, the server's clock, and whether
/// the guide is done. The player's client system says once, as the program starts, where they are read, so the code
/// that reads them names no feature:
///
///     if (LocalRole::IsSelf(roleId)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "types/SexType.h"

namespace Modules {

class LocalRole {
public:
    /// Until the source is given, everything reads as it does before the first login.
    struct Source {
        /// Nothing before the first login.
        std::optional<uint32_t> (*roleId)() = nullptr;
        /// Server seconds; 0 before the first login.
        int32_t (*serverTime)() = nullptr;
        /// The repaint ids of the role's body parts; null before the first login.
        const std::vector<uint16_t>* (*bodyParts)() = nullptr;
        SexType (*sex)() = nullptr;
        bool (*hasFinishedGuide)() = nullptr;
    };

    static void ReadFrom(const Source& source);

    /// Throws before the first login.
    static uint32_t RoleID();
    /// False before the first login.
    static bool IsSelf(uint32_t roleID);
    /// Server seconds, running on between synchronisations; 0 before the first login.
    static int32_t ServerTime();
    /// Null before the first login, and for a sex other than the role's. The next login replaces them.
    static const std::vector<uint16_t>* BodyPartsOf(SexType sex);
    /// Whether the strong guide is finished.
    static bool HasFinishedGuide();
};

}  // namespace Modules
