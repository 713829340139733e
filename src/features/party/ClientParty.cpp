#include "features/party/ClientParty.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

REFLECT(ClientParty);
CLIENT_SYSTEM(ClientParty, CParty);

}  // namespace Modules::Client
