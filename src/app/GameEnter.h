/// The root of the client's frame: starts the game, ticks the modules, and runs the reconnect and the restart.
#pragma once

#include <memory>
#include <vector>

#include "app/MonoHandle.h"
#include "engine/scene/Component.h"
#include "resources/DecodingAhead.h"
#include "resources/ui/WindowAhead.h"

class GameEnter final : public Engine::Component {
    REFLECTED(GameEnter, Component)

    static Engine::Handle<GameEnter> Instance() { return s_instance; }

    /// Rebuilds the connection and the client systems, and logs in again. Ignored during a reconnect or a restart.
    void ReconnectGame();
    /// Throws away all modules and begins again at the login window. Ends a reconnect; ignored during a restart.
    void RestartGame();
    void LoginCallback(uint32_t msgCode);

    /// Whether the modules have started, and no restart has cleared them since.
    bool IsRunningModules() const { return handle != nullptr; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Engine::Routine StartUp();
    void StartMonoHandle();
    Engine::Routine StartModulesAfterTheSharedAtlas();
    void ReportMissingTables(const std::string& names);
    void RestartMonoHandle();
    void HandleClear();

    Engine::Routine Reconnect();
    void OnRequireCreateRole();
    Engine::Routine Restart();

    static inline Engine::Handle<GameEnter> s_instance;

    Engine::Owned<MonoHandle> handle;
    Engine::Owned<MonoHandle> m_clearedHandle;  // keeps `AppInterface` answering until the next host takes over
    Modules::IModule* mEvent = nullptr;
    Engine::RoutineHandle reconnectCor;
    bool m_hasReconnected = false;  // since the modules started
    Engine::RoutineHandle m_restart;
    Engine::RoutineHandle m_modulesStart;  // the first start of the modules, once the tables have loaded
    /// From the end of the update until the modules have started, which opens it.
    std::unique_ptr<WindowAhead> m_loginAhead;
    std::vector<std::unique_ptr<DecodingAhead>> m_loginEffectsAhead;
};
