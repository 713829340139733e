/// Each role's chat props, and the roles that may give the server's "//" commands.
#pragma once

#include <map>
#include <vector>

#include "sandbox/server/Game.h"
#include "types/ChatPropsType.h"

namespace Sandbox {

/// Saved with each role. Kinds are `EChatPropsType` values; every role owns set 0 of each kind.
struct ChatProps {
    static constexpr const char* kSection = "chatProps";
    std::map<uint8_t, uint8_t> inUse;
    std::map<uint8_t, std::vector<uint8_t>> owned;
    FIELDS(inUse, owned)

    uint8_t InUse(Common::EChatPropsType kind) const;
    bool Owns(Common::EChatPropsType kind, uint8_t id) const;
};

/// The world's game masters, by role id.
struct GameMasters {
    static constexpr const char* kSection = "gameMasters";
    std::vector<uint32_t> roles;
    FIELDS(roles)
};

bool IsGameMaster(Game& game, uint32_t roleId);

/// Gives the role a prop of the table that it does not own yet, and tells it. False for no such prop, or one owned.
bool GrantChatProp(Session& session, uint8_t kind, uint8_t id);

}  // namespace Sandbox
