/*
 * Answers the static switch queries from the component created last, or from a plain default
 * object while no component is alive. The highest asset version sits in the same service state but
 * outside the component, so it can be set and read without one.
 */
#include "core/GameConfig.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "resources/update/PackageConfig.h"

namespace {

struct State {
    Engine::Handle<GameConfig> instance;
    GameConfig defaults;
    std::string maxAssetVersion = "0";
};

const GameConfig& Settings() {
    const State& state = Engine::Service<State>();
    return state.instance ? *state.instance : state.defaults;
}

}  // namespace

REFLECT(GameConfig);

Engine::Handle<GameConfig> GameConfig::Instance() {
    return Engine::Service<State>().instance;
}

bool GameConfig::HotPatching() {
    // A package under review does not patch, whatever the switch says.
    return Settings().hotPatching && !PackageConfig::IsUnderReview();
}

bool GameConfig::OpenGuide() {
    return Settings().openGuide;
}

bool GameConfig::UseSDK() {
    return Settings().useSDK;
}

PackageEnum GameConfig::PackageEnum() {
    return Settings().m_packageEnum;
}

const std::string& GameConfig::MaxAssetVersion() {
    return Engine::Service<State>().maxAssetVersion;
}

void GameConfig::set_MaxAssetVersion(std::string version) {
    Engine::Service<State>().maxAssetVersion = std::move(version);
}

void GameConfig::OnCreate() {
    Engine::Service<State>().instance = this;
}
