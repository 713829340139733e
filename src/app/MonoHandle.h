/// The module host: creates the modules, publishes them in `AppInterface`, and ticks and clears them in order.
#pragma once

#include "core/module/IModule.h"

class MonoHandle final : public Engine::Object {
public:
    void Start();
    void Update();
    void LateUpdate();
    void Clear();

private:
    void InitModule();

    Engine::Owned<Modules::IModule> ui;
    Engine::Owned<Modules::IModule> client;
    Engine::Owned<Modules::IModule> network;
    Engine::Owned<Modules::IModule> scene;
    Engine::Owned<Modules::IModule> other;
    Engine::Owned<Modules::IModule> dance;
};
