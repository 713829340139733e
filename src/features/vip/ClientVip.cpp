#include "features/vip/ClientVip.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

REFLECT(ClientVip);
CLIENT_SYSTEM(ClientVip, CVip);

}  // namespace Modules::Client
