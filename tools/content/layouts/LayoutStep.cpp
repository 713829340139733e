// Compiles `content/layouts/`. A layout becomes the bundle "ui/<name>.u"; one below `builtin/` becomes a built-in
// resource of the same path.

#include <qoi.h>

#include <cstring>
#include <map>

#include "engine/assets/Bundle.h"
#include "tools/content/framework/Package.h"
#include "tools/content/layouts/Compiler.h"
#include "tools/content/layouts/Theme.h"
#include "tools/content/pictures/AtlasPacker.h"

namespace Content {
namespace {

constexpr std::string_view kSourceExtension = ".yaml";
constexpr const char* kTemplateExtension = ".template";
const std::string kBuiltInFolder = "layouts/builtin";

void WriteWindow(Job& job, const Theme& theme, const std::string& path) {
    const std::string name = Stem(path);
    const CompiledLayout layout = CompileLayout(job.Yaml(path), name, false, theme, job);
    BundleWriter bundle;
    bundle.Add(name + kTemplateExtension, layout.text);
    for (const std::string& dependency : layout.dependencies) bundle.DependOn(dependency);
    job.WriteBundle(fmt::format("ui/{}.u", name), bundle);
}

Bitmap DecodeQoi(const std::string& file, const std::string& name) {
    qoi_desc header{};
    const std::unique_ptr<void, decltype(&std::free)> pixels(
        qoi_decode(file.data(), static_cast<int>(file.size()), &header, 4), std::free);
    if (!pixels) throw std::runtime_error(fmt::format("{} is not a QOI picture", name));
    Bitmap bitmap({static_cast<int>(header.width), static_cast<int>(header.height)});
    std::memcpy(bitmap.pixels.data(), pixels.get(), bitmap.pixels.size() * sizeof(bitmap.pixels[0]));
    return bitmap;
}

Bitmap Cut(const Bitmap& picture, const Engine::Json& rect) {
    const glm::ivec2 corner(rect.at(0).get<int>(), rect.at(1).get<int>());
    Bitmap part({rect.at(2).get<int>(), rect.at(3).get<int>()});
    if (glm::any(glm::lessThan(corner, glm::ivec2(0))) ||
        glm::any(glm::greaterThan(corner + part.size, picture.size))) {
        throw std::runtime_error(fmt::format("a sprite's rectangle {} leaves its atlas", rect.dump()));
    }
    for (int y = 0; y < part.size.y; ++y) {
        for (int x = 0; x < part.size.x; ++x) part.At(x, y) = picture.At(corner.x + x, corner.y + y);
    }
    return part;
}

/// The built-in windows are the first that the player sees, and the first frame waits for their pictures; an atlas
/// that they share with the other windows goes among the built-in resources with their sprites alone, under its own
/// name. The common atlas is several million pixels, which took the first frame some 50 ms to decode.
void WriteAtlasPart(Job& job, const Engine::Bundle& bundle, const std::set<std::string>& names) {
    const auto entries = bundle.Entries();
    const auto description =
        std::ranges::find_if(entries, [](const std::string& entry) { return entry.ends_with(".atlas"); });
    if (description == entries.end()) throw std::runtime_error(fmt::format("{} holds no atlas", bundle.Name()));
    Engine::Json atlas = Engine::Json::parse(bundle.Read(*description));
    // An atlas of pages gives its cut the first page's name.
    const bool isPaged = atlas.contains("pages");
    const auto textureOf = [&](size_t page) {
        return (isPaged ? atlas["pages"].at(page) : atlas).at("texture").get<std::string>();
    };
    const std::string texture = textureOf(0);
    std::map<size_t, Bitmap> pictures;

    Engine::Json sprites = Engine::Json::object();
    std::vector<Bitmap> parts;
    for (const std::string& name : names) {
        if (!atlas.at("sprites").contains(name)) {
            throw std::runtime_error(fmt::format("{} has no sprite '{}'", bundle.Name(), name));
        }
        sprites[name] = atlas["sprites"][name];
        const size_t page = sprites[name].value("page", size_t{0});
        sprites[name].erase("page");
        if (!pictures.contains(page)) pictures.emplace(page, DecodeQoi(bundle.Read(textureOf(page)), textureOf(page)));
        parts.push_back(Cut(pictures.at(page), sprites[name].at("rect")));
    }
    const PackedAtlas packed = PackAtlas(parts);
    size_t index = 0;
    for (const std::string& name : names) {
        const glm::ivec2 place = packed.places[index];
        const glm::ivec2 size = parts[index++].size;
        sprites[name]["rect"] = {place.x, place.y, size.x, size.y};
    }
    atlas["sprites"] = std::move(sprites);
    atlas.erase("pages");
    atlas["texture"] = texture;
    job.WriteResource(*description, atlas.dump());
    job.WriteResource(texture, packed.texture.EncodeQoi());
}

/// One job does them all, because they share the copies of their art.
void WriteBuiltIns(Job& job, const Shared<Theme>& theme) {
    std::set<std::string> artBundles;
    std::map<std::string, std::set<std::string>> sprites;
    for (const std::string& path : job.Find(kBuiltInFolder, kSourceExtension)) {
        CompiledLayout layout = CompileLayout(job.Yaml(path), Stem(path), true, theme.Get(job), job);
        const std::filesystem::path resource = path.substr(kBuiltInFolder.size() + 1);
        job.WriteResource(std::filesystem::path(resource).replace_extension(kTemplateExtension), layout.text);
        artBundles.merge(layout.art.bundles);
        for (auto& [atlas, names] : layout.art.sprites) sprites[atlas].merge(names);
    }
    for (const std::string& path : artBundles) {
        const auto bundle = Engine::Bundle::FromBytes(path, job.ReadBuilt(fmt::format("{}/{}", kPackageFolder, path)));
        if (const auto named = sprites.find(path); named != sprites.end()) {
            WriteAtlasPart(job, *bundle, named->second);
            continue;
        }
        for (const std::string& entry : bundle->Entries()) job.WriteResource(entry, bundle->Read(entry));
    }
}

void PlanLayouts(Plan& plan) {
    const Shared<Theme> theme(Theme::Load);
    plan.Add(kBuiltInFolder, [theme](Job& job) { WriteBuiltIns(job, theme); });
    for (const std::string& path : plan.Find("layouts", kSourceExtension)) {
        if (path.starts_with(kBuiltInFolder + "/")) continue;
        plan.Add(path, [theme, path](Job& job) { WriteWindow(job, theme.Get(job), path); });
    }
}

// Layouts are checked against the game's classes, so all of the game is this step's code.
const StepRegistration kStep({.name = "layouts",
                              .plan = PlanLayouts,
                              .code = {"tools/content/layouts", "tools/content/macros", "src"},
                              .stage = Stage::Layouts});

}  // namespace
}  // namespace Content
