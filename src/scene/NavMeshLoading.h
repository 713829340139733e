/// Tells which kind of walker fits a scene's navigation mesh.
#pragma once

#include <unordered_map>

#include "core/Game.h"
#include "core/Singleton.h"
#include "engine/navigation/AgentType.h"

namespace Modules {

class NavMeshLoading final : public Singleton<NavMeshLoading> {
public:
    NavMeshLoading() {
        for (const AgentType& type : kAgentTypes) SettingsMapping.try_emplace(type.name, type);
    }

    /// The default for an empty or unknown name.
    const AgentType& operator[](std::string_view agentTypeName) const {
        const auto entry = SettingsMapping.find(agentTypeName);
        return entry == SettingsMapping.end() ? DefaultSettings : entry->second;
    }

private:
    std::unordered_map<std::string_view, AgentType> SettingsMapping;
    AgentType DefaultSettings = kAgentTypes.front();
};

}  // namespace Modules
