/// Which atlas holds which sprite, and how large it is. The atlas jobs leave this for the layouts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tools/content/framework/Step.h"

namespace Content {

struct SpriteInfo {
    std::string name;
    std::string atlas;
    Engine::Vec2 size;
    bool isLocalized = false;
};

class SpriteIndex {
public:
    static void Write(Job& job, const std::string& atlas, const std::vector<SpriteInfo>& sprites);
    static SpriteIndex Load(Reader& reader);

    /// Looks in `atlas` when that is given; otherwise in the common atlas, then in the only other one with that name.
    const SpriteInfo& Find(const Source& name, const Source& atlas) const;
    /// Some sprite of `atlas`, or of the common atlas when that is not given.
    const SpriteInfo& AnyOf(const Source& atlas) const;

private:
    std::multimap<std::string, SpriteInfo> m_sprites;
};

}  // namespace Content
