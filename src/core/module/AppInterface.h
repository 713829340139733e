/// The registry through which the running modules reach each other. `Events()` and `Clients()` are its short forms.
#pragma once

#include "core/Game.h"
#include "engine/base/Object.h"

namespace Modules {

namespace Client {
class IClientModule;
}
namespace Event {
class IEventModule;
}
namespace Network {
class INetworkModule;
}
namespace UI {
class IUIModule;
}
class IDanceModule;
class IFunctionOpenModule;
class IOtherModule;
class ISceneModule;

struct AppInterface {
    static inline Handle<Network::INetworkModule> NetworkModule;
    static inline Handle<Client::IClientModule> ClientModule;
    static inline Handle<UI::IUIModule> UIModule;
    static inline Handle<ISceneModule> SceneModule;
    static inline Handle<IDanceModule> DanceModule;
    static inline Handle<IOtherModule> OtherModule;
    static inline Handle<Event::IEventModule> EventModule;
    static inline Handle<IFunctionOpenModule> FunctionOpen;
};

}  // namespace Modules
