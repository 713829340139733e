/// Makes a template of a layout that a test compiled, as a built-in one, with its art from the built content.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/reflect/ReadJson.h"
#include "tests/support/Folders.h"
#include "tools/content/layouts/Compiler.h"

namespace Testing {

inline std::shared_ptr<Engine::Template> LoadLayout(const Content::CompiledLayout& layout) {
    std::vector<std::shared_ptr<Engine::Bundle>> bundles;
    for (const std::string& path : layout.art.bundles) {
        bundles.push_back(Engine::Bundle::Open(ContentFolder() / "package" / path));
    }
    const auto findArt = [&](std::string_view name, const std::type_info& type) -> std::shared_ptr<Engine::Asset> {
        for (const auto& bundle : bundles) {
            if (auto asset = bundle->Load(name, type)) return asset;
        }
        return nullptr;
    };
    return Engine::Template::FromJson(Engine::ParseJson(layout.text), findArt);
}

}  // namespace Testing
