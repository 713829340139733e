/// Lets the game's namespaces use the engine's and the framework's names unqualified.
#pragma once

namespace Engine {}

namespace Common {
using namespace Engine;
}

namespace Modules {
using namespace Common;
}
