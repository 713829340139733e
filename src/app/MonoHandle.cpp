/*
 * Owns the six modules and drives them through the `IModule` steps, with separate orders for
 * starting, ticking and clearing. Each module is created once and published through a handle that
 * does not own it.
 */
#include "app/MonoHandle.h"

#include "app/OtherModule.h"
#include "commons/function/FunctionOpen.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientModule.h"
#include "dance/DanceModule.h"
#include "engine/base/Error.h"
#include "net/NetworkModule.h"
#include "resources/BundleLoader.h"
#include "scene/SceneModule.h"
#include "ui/UIModule.h"

using namespace Modules;

namespace {

template <class Module, class Interface>
void Publish(Owned<IModule>& module, Handle<Interface>& slot) {
    // A repeated call keeps the existing module and only sets the handle again. The cast holds as
    // long as an owner is paired with the same `Module` in each call.
    if (!module) module = MakeOwned<Module>();
    slot = static_cast<Module*>(module.get());
}

/// One module's error does not keep the others from their turn.
template <class... Module>
void RunInOrder(void (IModule::*step)(), std::string_view where, const Module&... modules) {
    for (IModule* module : {modules.get()...}) {
        if (module) Guarded(where, [&] { (module->*step)(); });
    }
}

}  // namespace

void MonoHandle::Start() {
    InitModule();
}

void MonoHandle::InitModule() {
    AppInterface::FunctionOpen = FunctionOpen::Instance();
    Publish<Client::ClientModule>(client, AppInterface::ClientModule);
    Publish<Network::NetworkModule>(network, AppInterface::NetworkModule);
    Publish<UI::UIModule>(ui, AppInterface::UIModule);
    Publish<SceneModule>(scene, AppInterface::SceneModule);
    Publish<OtherModule>(other, AppInterface::OtherModule);
    Publish<DanceModule>(dance, AppInterface::DanceModule);
    // All the handles are set before the first `Start` runs, so a module can look up the others
    // while it starts.
    RunInOrder(&IModule::Start, "MonoHandle InitModule", network, client, other, ui, scene, dance);
}

void MonoHandle::Update() {
    RunInOrder(&IModule::Update, "MonoHandle Update", other, client, network, ui, scene, dance);
    BundleLoader::Instance().Update();
}

void MonoHandle::LateUpdate() {
    RunInOrder(&IModule::LateUpdate, "MonoHandle LateUpdate", other, client, network, ui, scene, dance);
}

void MonoHandle::Clear() {
    // Clearing neither destroys the modules nor empties their handles, so a later `Start` works on
    // the same objects.
    RunInOrder(&IModule::Clear, "MonoHandle Clear", scene, dance, client, network, other, ui);
}
