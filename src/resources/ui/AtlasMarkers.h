/// Components without behaviour, with which a template may mark the nodes that draw from a shared atlas.
#pragma once

#include "engine/scene/Component.h"

class CommonAtlasLoader final : public Engine::Component {
    REFLECTED(CommonAtlasLoader, Component)

    static constexpr const char* CommonAtlasName = "atlas_common";
};

class CommonTwoAtlasLoader final : public Engine::Component {
    REFLECTED(CommonTwoAtlasLoader, Component)

    static constexpr const char* CommonTwoAtlasName = "atlas_common2";
};

class LocalizedAtlasLoader final : public Engine::Component {
    REFLECTED(LocalizedAtlasLoader, Component)
};
