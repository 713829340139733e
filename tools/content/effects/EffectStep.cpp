// Turns the recipes of `content/effects/<folder>/` into the bundles `effect/<folder>/<name>.u`.
// docs/effects.md describes the language.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Class.h"
#include "engine/reflect/ReadJson.h"
#include "tools/content/pictures/Painter.h"

namespace Content {
namespace {

using Engine::Json;

// Paths from plan.Find start with this prefix, slash included. WriteEffects cuts it off by its
// length, and PlanEffects starts its search for a further slash right behind it.
constexpr std::string_view kSourceFolder = "effects/";

/// What every effect may use.
struct Library {
    // `emitters` starts out empty in the braces and is filled by Define afterwards; the other
    // three members are complete at once.
    static Library Load(Reader& reader) {
        Library library{Painter::Load(reader), Palette::Load(reader), Expand(reader.Yaml("effects/textures.yaml")), {}};
        library.emitters.Define(reader.Yaml("effects/emitters.yaml"));
        return library;
    }

    Painter painter;
    Palette palette;
    Source textures;
    Macros emitters;
};

/// A single number stands for every component of a vector, so a range that does not vary is written once.
Json FieldValue(const Engine::Ref& field, const Source& value) {
    // The number of components comes from the type of the engine's field, not from the recipe: 0.5
    // for a Vec2 becomes [0.5, 0.5], while a list of three numbers for it fails. Other field types
    // take the value as ToJson gives it.
    if (field.type->Info() == typeid(Engine::Vec2)) return value.Floats(2);
    if (field.type->Info() == typeid(Engine::Vec3)) return value.Floats(3);
    return value.ToJson();
}

// Builds one effect and is then done: the bundle, the texture names and the material count all
// belong to a single effect, so WriteEffects makes a new writer for each. It keeps only a
// reference to the library, which must outlive it.
class EffectWriter {
public:
    explicit EffectWriter(const Library& library) : m_library(library) {}

    BundleWriter Write(const std::string& name, const Source& recipe) {
        // Describing the tree also puts the materials, textures and dependencies into m_bundle, so
        // this must come before the test of Dependencies() below.
        Json root = DescribeNode(recipe);
        // The key in the effects file wins over a `name` that the recipe gives its root.
        root["name"] = name;
        // A node with `from` refers to another bundle, and the callback in Check can supply
        // nothing from there, so such an effect is not test-loaded here.
        if (m_bundle.Dependencies().empty()) Check(root, recipe);
        return m_bundle.Add(name + ".template", root.dump());
    }

private:
    Json DescribeNode(const Source& recipe) {
        recipe.AllowKeys(
            {"name", "active", "position", "rotation", "scale", "from", "emitters", "components", "children"});
        // `emitters` and `children` need translating and are left out of the plain conversion; the
        // loops below add them back. The remaining keys, `from` and `components` among them, pass
        // through as written.
        Json node = Without(Without(recipe, "emitters"), "children").ToJson();
        // The part before the colon is the bundle: "effect/ui/hit.u:hit" gives "effect/ui/hit.u".
        // Without a colon, find returns npos and the whole text is taken.
        if (const Source from = recipe["from"]) m_bundle.DependOn(from.Text().substr(0, from.Text().find(':')));
        // Emitters follow the components that the recipe lists itself. If it lists none, push_back
        // turns the null that operator[] creates into an array.
        for (const Source& emitter : recipe["emitters"].Items()) node["components"].push_back(DescribeEmitter(emitter));
        for (const Source& child : recipe["children"].Items()) node["children"].push_back(DescribeNode(child));
        return node;
    }

    // Takes its recipe by value because `use` replaces it with what the macro makes of the
    // remaining keys. From then on the two kinds of emitter are treated alike.
    Json DescribeEmitter(Source recipe) {
        if (recipe.Has("use")) recipe = m_library.emitters.Apply(recipe["use"], Without(recipe, "use"));
        Json component{{"type", "ParticleSystem"}, {"materials", {AddMaterial(recipe)}}};

        // A throwaway particle system supplies the list of known fields and takes each value as a
        // trial, so that a bad key or value is reported at its own line in the recipe.
        Engine::ParticleSystem trial;
        const Engine::FieldList fields = trial.GetClass().Fields(trial);
        // `texture` and `blend` have gone into the material already and are not fields of the
        // particle system, so FindField must not see them.
        for (const auto& [key, value] : Without(Without(recipe, "texture"), "blend").Entries()) {
            const Engine::Ref field = Engine::FindField(fields, key);
            if (!field) value.Fail(fmt::format("an emitter has no '{}'", key));
            component[key] = key == "colors" ? ReadColors(value) : FieldValue(field, value);
            try {
                // Reads the converted JSON, not the recipe's value, so the trial covers exactly
                // what goes into the template. The engine's error knows no place in the recipe;
                // value.Fail adds it.
                Engine::ReadJson(field, component[key]);
            } catch (const Engine::Error& error) {
                value.Fail(error.what());
            }
        }
        return component;
    }

    // A single name gives a list of one color. Each color becomes [r, g, b, a].
    Json ReadColors(const Source& names) const {
        Json colors = Json::array();
        for (const Source& name : names.OneOrMany()) {
            const Engine::Color color = m_library.palette.Read(name);
            colors.push_back({color.r, color.g, color.b, color.a});
        }
        return colors;
    }

    /// One for each emitter, so that sorting an effect by its materials keeps the emitters in their order.
    std::string AddMaterial(const Source& emitter) {
        // An emitter without `blend`, or with an empty one, is additive.
        const bool adds = !emitter["blend"] || emitter["blend"].Choose<bool>({{"add", true}, {"normal", false}});
        const Json material{{"shader", adds ? "Effect/Additive" : "Effect/Blend"},
                            {"textures", {{"_MainTex", AddTexture(emitter["texture"])}}}};
        // The count rises only here, after AddTexture has used it: the first emitter gets
        // emitter1.material, and a picture written inside it becomes texture_0.png.
        const std::string file = fmt::format("emitter{}.material", ++m_materialCount);
        m_bundle.Add(file, material.dump());
        return file;
    }

    /// `texture` is a name in the library, or a picture's recipe.
    std::string AddTexture(const Source& texture) {
        // Text() fails when `texture` is missing, so each emitter has to give one.
        const Source recipe = texture.IsMap() ? texture : m_library.textures[texture.Text()];
        // Reported at the emitter that uses the name, since the lookup's absent result would point
        // into textures.yaml instead.
        if (!recipe) texture.Fail(fmt::format("effects/textures.yaml has no '{}'", texture.Text()));
        const std::string file =
            fmt::format("texture_{}.png", texture.IsMap() ? std::to_string(m_materialCount) : texture.Text());
        // Emitters that name the same library texture share one file. The set keeps it from being
        // painted again, and BundleWriter::Add throws when a file is added twice.
        if (m_textures.insert(file).second) m_bundle.Add(file, m_library.painter.Paint(recipe).EncodePng());
        return file;
    }

    static void Check(const Json& root, const Source& recipe) {
        try {
            // The result is dropped; only the errors matter. The callback answers null to whatever
            // it is asked for, so the check needs none of the bundle's files.
            Engine::Template::FromJson(root, [](std::string_view, const std::type_info&) { return nullptr; });
        } catch (const Engine::Error& error) {
            recipe.Fail(error.what());
        }
    }

    const Library& m_library;
    BundleWriter m_bundle;
    // File names of the textures that are in the bundle already.
    std::set<std::string> m_textures;
    int m_materialCount = 0;
};

/// A file maps names to effects, or is a list of such maps so that `for` can make a series.
void WriteEffects(Job& job, const Library& library, const std::string& path) {
    // "effects/battle/hits.yaml" gives "battle/", so its entry `spark` goes to
    // effect/battle/spark.u. The name of the YAML file itself appears nowhere in the output.
    const std::string folder = path.substr(0, path.rfind('/') + 1).substr(kSourceFolder.size());
    for (const Source& effects : Expand(job.Yaml(path)).OneOrMany()) {
        for (const auto& [name, recipe] : effects.Entries()) {
            job.WriteBundle(fmt::format("effect/{}{}.u", folder, name), EffectWriter(library).Write(name, recipe));
        }
    }
}

void PlanEffects(Plan& plan) {
    // Load needs a Reader, so nothing is read until a job calls Get. The lambdas hold their own
    // copy of the handle because they run after this function has returned.
    const Shared<Library> library(Library::Load);
    for (const std::string& path : plan.Find("effects", ".yaml")) {
        // Files directly in effects/, such as effects/textures.yaml, have no second slash. They
        // feed the library and get no job of their own.
        const bool isLibrary = path.find('/', kSourceFolder.size()) == std::string::npos;
        if (!isLibrary) plan.Add(path, [library, path](Job& job) { WriteEffects(job, library.Get(job), path); });
    }
}

const StepRegistration kStep({.name = "effects",
                              .plan = PlanEffects,
                              .code = {"tools/content/effects", "tools/content/pictures", "tools/content/macros"}});

}  // namespace
}  // namespace Content
