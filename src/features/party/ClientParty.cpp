#include "features/party/ClientParty.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientParty, CParty, 24);

// TODO(features/party): SceneParty, the party's hall, registered with SceneClass::Of for SceneType::PartyRoom.

}  // namespace Modules::Client
