/// The module for what belongs to no other: frame timers, the full set of texts and the shared assets.
#pragma once

#include "core/module/IModule.h"

namespace Modules {

class IOtherModule : public IModule {};

}  // namespace Modules
