/*
 * Carries sprite sizes from the atlas jobs to later readers through one text file per atlas. Write
 * and Load must agree on the line format, and Load sees only what has been built before it runs.
 * Find and AnyOf return references into the index, so it must outlive them.
 */
#include "tools/content/pictures/SpriteIndex.h"

#include <sstream>

#include <fmt/format.h>

namespace Content {
namespace {

constexpr const char* kIndexFolder = "staging/sprites";
constexpr const char* kCommonAtlas = "atlas_common";

}  // namespace

void SpriteIndex::Write(Job& job, const std::string& atlas, const std::vector<SpriteInfo>& sprites) {
    std::string lines;
    for (const SpriteInfo& sprite : sprites) {
        // A line reads "64 32 0 close button". The flag is written as a digit because Load reads
        // it as one, and the name comes last so that it may contain spaces.
        lines += fmt::format("{} {} {:d} {}\n", sprite.size.x, sprite.size.y, sprite.isLocalized, sprite.name);
    }
    job.Write(fmt::format("{}/{}.txt", kIndexFolder, atlas), lines);
}

SpriteIndex SpriteIndex::Load(Reader& reader) {
    SpriteIndex index;
    for (const std::string& path : reader.FindBuilt(kIndexFolder)) {
        std::istringstream lines(reader.ReadBuilt(path));
        SpriteInfo sprite{.atlas = Stem(path)};
        // std::ws eats the blank before the name, which getline would otherwise keep.
        while (lines >> sprite.size.x >> sprite.size.y >> sprite.isLocalized >> std::ws &&
               getline(lines, sprite.name)) {
            index.m_sprites.emplace(sprite.name, sprite);
        }
    }
    return index;
}

const SpriteInfo& SpriteIndex::Find(const Source& name, const Source& atlas) const {
    const auto [first, last] = m_sprites.equal_range(name.Text());
    if (first == last) name.Fail(fmt::format("no atlas in content/atlases/ has a sprite '{}'", name.Text()));

    const std::string wanted = atlas.Or(kCommonAtlas);
    for (auto sprite = first; sprite != last; ++sprite) {
        if (sprite->second.atlas == wanted) return sprite->second;
    }
    // An atlas that was asked for gets no substitute; only without one may a sole match elsewhere
    // serve.
    if (atlas) name.Fail(fmt::format("{} has no sprite '{}'", wanted, name.Text()));
    if (std::next(first) != last) name.Fail(fmt::format("several atlases have '{}'; say which `atlas`", name.Text()));
    return first->second;
}

const SpriteInfo& SpriteIndex::AnyOf(const Source& atlas) const {
    const std::string wanted = atlas.Or(kCommonAtlas);
    for (const auto& [name, sprite] : m_sprites) {
        if (sprite.atlas == wanted) return sprite;
    }
    atlas.Fail(fmt::format("content/atlases/ has no atlas '{}'", wanted));
}

}  // namespace Content
