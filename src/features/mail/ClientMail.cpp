#include "features/mail/ClientMail.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientMail, CMail, 12);

}  // namespace Modules::Client
