/// The kinds of walker that navigation meshes are built for.
#pragma once

#include <array>
#include <string_view>

namespace Engine {

struct AgentType {
    int id = 0;
    std::string_view name;
    float radius = 0;
    float height = 0;
    /// The highest ledge that it steps onto.
    float climb = 0;
    float maxSlopeDegrees = 0;
};

/// The first is the default.
inline constexpr std::array kAgentTypes{
    AgentType{.id = 0, .name = "Walker", .radius = 0.4f, .height = 1.8f, .climb = 0.4f, .maxSlopeDegrees = 45},
    AgentType{.id = 1, .name = "Indoor", .radius = 0.25f, .height = 1.8f, .climb = 0.3f, .maxSlopeDegrees = 45},
};

}  // namespace Engine
