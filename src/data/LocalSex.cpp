#include "data/LocalSex.h"

#include "core/module/ClientSystemManager.h"
#include "data/TableSet.h"
#include "engine/base/Error.h"
#include "features/player/ClientPlayer.h"

namespace Common {

SexType LocalSex() {
    if (!TableSet::IsClientsCurrent()) Fail("only the client has a local player; choose the column with BySex");
    return Modules::Clients().CPlayer().RoleInfo()->RoleSex;
}

}  // namespace Common
