// Builds the models, clips, icons and records of the files in content/models. docs/models.md describes them.

#include <nlohmann/json.hpp>

#include "tools/content/framework/Step.h"
#include "tools/content/models/Costume.h"
#include "tools/content/models/Gltf.h"
#include "tools/content/models/NavMeshBaker.h"
#include "tools/content/models/Parts.h"
#include "tools/content/models/Portrait.h"

namespace Content::Models {
namespace {

using nlohmann::json;

constexpr std::string_view kLibraryFolder = "models/library/";
// WriteIcon joins folder and name without a separator, so this and every `folder` in a recipe must
// end with a slash.
constexpr std::string_view kIconFolder = "Image/ItemIcon/";

/// What a template adds to a node of the glTF file and to those below it; null when that is nothing.
json Adjustments(const Model& model, int index) {
    // Stays null until a key is written, which is how the caller sees that there is nothing to
    // add.
    json adjustments;
    const Source& recipe = index < 0 ? model.recipe : model.nodes[index].recipe;
    for (const char* key : {"active", "layer", "components"}) {
        if (recipe[key]) adjustments[key] = recipe[key].ToJson();
    }
    if (recipe["holds"]) adjustments["children"].push_back({{"from", recipe["holds"].Text()}});
    // Children always follow their parent, so the search starts just behind it; for the root, -1,
    // it starts at 0.
    for (int child = index + 1; child < std::ssize(model.nodes); ++child) {
        if (model.nodes[child].parent != index) continue;
        if (json inner = Adjustments(model, child); !inner.is_null())
            adjustments["children"].push_back(std::move(inner));
    }
    // The name comes last, because setting it earlier would make every node count as changed. A
    // node with a changed child is named too, so the path down to that child is complete.
    if (index >= 0 && !adjustments.is_null()) adjustments["name"] = model.nodes[index].name;
    return adjustments;
}

// Writes all bundles of one recipe file. The file's own recipes and pictures extend the shared
// cookbook and painter for this builder only.
class FileBuilder {
public:
    // `recipes` and `pictures` are taken out before Expand, so they are handed on as written, and
    // Build need not list them among the allowed keys.
    FileBuilder(Job& job, const Source& file, const Cookbook& cookbook, const Painter& painter)
        : m_job(job),
          m_file(Expand(Without(Without(file, "recipes"), "pictures"))),
          m_cookbook(cookbook.With(file["recipes"])),
          m_painter(painter.WithRecipes(file["pictures"])) {}

    void Build() {
        m_file.AllowKeys({"models", "performers", "clips", "icons", "records"});
        for (const Source& model : m_file["models"].Items()) WriteModelBundle(m_cookbook.Resolve(model));
        // The file's clips are baked once for each performer, so clips without performers give no
        // bundles.
        for (const auto& [folder, skeleton] : m_file["performers"].Entries()) WriteClipBundles(folder, skeleton);
        for (const Source& icon : m_file["icons"].Items()) {
            const Source recipe = m_cookbook.Resolve(icon);
            // An icon without a model starts from an empty subject and shows only its `parts`. The
            // empty default makes its own `name` the only source of one.
            WriteIcon(recipe, {}, Skeleton(m_cookbook.Resolve(recipe["skeleton"])), "");
        }
        for (const Source& record : m_file["records"].Items()) WriteRecord(record);
    }

private:
    // The bundle takes the full name and the files inside it only the last segment: "Props/Chair"
    // gives "Props/Chair.u" with "Chair.mesh.glb" and "Chair.template".
    void WriteModelBundle(const Source& recipe) {
        const Model model = BuildModel(recipe, m_cookbook);
        BundleWriter bundle;
        bundle.Add(model.name + ".mesh.glb", WriteModel(model, m_painter));
        for (const Source& other : recipe["dependsOn"].OneOrMany()) bundle.DependOn(other.Text());
        for (const ModelNode& node : model.nodes) {
            const std::string held = node.recipe["holds"].Or("");
            // What a node holds is written as a bundle, a colon and the rest; only the bundle
            // matters here. Without a colon, find gives npos and the whole text is kept.
            if (!held.empty()) bundle.DependOn(held.substr(0, held.find(':')));
        }

        // May be null, which the next assignment turns into an object.
        json root = Adjustments(model, -1);
        root["name"] = model.name;
        root["from"] = model.name + ".mesh";
        // Components from the recipe keep their place, and the generated ones follow. The array is
        // created when there was none.
        if (recipe.Has("clips")) root["components"].push_back(AddClips(bundle, model));
        if (recipe.Has("navigation")) root["components"].push_back(AddNavMesh(bundle, model));
        if (model.borrowsBones) AddCostumeRecords(bundle, model);
        // The template goes in last, since AddClips and AddNavMesh add to both the bundle and the
        // root.
        m_job.WriteBundle(recipe["name"].Text() + ".u", bundle.Add(model.name + ".template", root.dump()));
        for (const Source& icon : recipe["icon"].OneOrMany()) {
            WriteIcon(m_cookbook.Resolve(icon), model.Whole(), model.skeleton, model.name);
        }
    }

    /// Gives the component that plays them.
    static json AddClips(BundleWriter& bundle, const Model& model) {
        // The explicit array keeps `clips` a list even when no clip follows.
        json player{{"type", "ClipPlayer"}, {"clips", json::array()}, {"autoplay", model.recipe["autoplay"].Or("")}};
        for (const BakedClip& clip : model.clips) {
            bundle.Add(clip.name + ".clip", WriteClip(clip, model.skeleton));
            player["clips"].push_back(clip.name);
        }
        return player;
    }

    /// Gives the component that puts it into the world.
    json AddNavMesh(BundleWriter& bundle, const Model& model) const {
        const Source recipe = model.recipe["navigation"];
        recipe.AllowKeys({"agent", "parts"});
        // Without an `agent`, the first agent type is used.
        const std::string name = recipe["agent"].Or(std::string(Engine::kAgentTypes.front().name));
        const auto agent = std::ranges::find(Engine::kAgentTypes, name, &Engine::AgentType::name);
        if (agent == Engine::kAgentTypes.end()) recipe.Fail(fmt::format("there is no agent type '{}'", name));

        // The navigation's own parts replace the model's meshes as ground; they are not added to
        // them.
        const Surface ground =
            recipe["parts"] ? BuildParts(recipe["parts"], model.skeleton, m_cookbook) : model.Whole();
        const Engine::NavMeshData data = BakeNavMesh(ground, *agent);
        // An empty result stops the build here, so a model with `navigation` never ships without
        // polygons.
        if (data.polygons.empty()) recipe.Fail("there is nowhere to walk");
        bundle.Add(model.name + ".navmesh", WriteNavMesh(data));
        return {{"type", "NavSurface"}, {"mesh", model.name}};
    }

    // A clip "wave" for the folder "Hero" becomes "Hero/wave.u", which holds "wave.clip" and, with
    // a `face`, "emotion_wave.clip".
    void WriteClipBundles(const std::string& folder, const Source& skeletonName) {
        const Skeleton skeleton(m_cookbook.Resolve(skeletonName));
        for (const Source& written : m_file["clips"].Items()) {
            const Source recipe = m_cookbook.Resolve(written);
            // This compares the names as written, not the resolved skeletons, so `only` must
            // repeat the performer's entry exactly.
            if (recipe["only"] && recipe["only"].Text() != skeletonName.Text()) continue;

            const BakedClip clip = BakeClip(recipe, skeleton, m_cookbook);
            BundleWriter bundle;
            bundle.Add(clip.name + ".clip", WriteClip(clip, skeleton));
            if (recipe["face"]) {
                const BakedClip face = BakeFaceClip("emotion_" + clip.name, recipe);
                // A face clip is written against an empty skeleton, since it was baked without
                // one.
                bundle.Add(face.name + ".clip", WriteClip(face, Skeleton()));
            }
            m_job.WriteBundle(fmt::format("{}/{}.u", folder, clip.name), bundle);
        }
    }

    /// `hide` names materials to leave out, and `parts` are drawn besides the subject.
    void WriteIcon(const Source& recipe, Surface subject, const Skeleton& skeleton, const std::string& defaultName) {
        recipe.AllowKeys({"name", "folder", "size", "turn", "hide", "parts", "skeleton", "window"});
        for (const Source& hidden : recipe["hide"].OneOrMany()) {
            std::erase_if(subject.triangles,
                          [&](const Triangle& t) { return MaterialName(t.material) == hidden.Text(); });
        }
        Surface extras = BuildParts(recipe["parts"], skeleton, m_cookbook);
        // The subject from Model::Whole already has the skeleton's scale, while freshly built
        // parts do not; without this they would not match in size.
        extras.Transform(glm::scale(Mat4(1), skeleton.Scale()));
        subject.Append(extras);
        subject.Weld();

        // Two icons of one model in the same folder need names of their own, or both would go to
        // the same bundle.
        const std::string name = defaultName.empty() ? recipe["name"].Text() : recipe["name"].Or(defaultName);
        const std::string picture = DrawPortrait(std::move(subject), recipe, m_painter).EncodePng();
        m_job.WriteBundle(recipe["folder"].Or(std::string(kIconFolder)) + name + ".u",
                          BundleWriter().Add(name + ".png", picture));
    }

    void WriteRecord(const Source& record) {
        record.AllowKeys({"bundle", "file", "json"});
        m_job.WriteBundle(record["bundle"].Text(),
                          BundleWriter().Add(record["file"].Text(), record["json"].ToJson().dump()));
    }

    Job& m_job;
    Source m_file;
    Cookbook m_cookbook;
    Painter m_painter;
};

void PlanModels(Plan& plan) {
    const Shared<Cookbook> cookbook(&Cookbook::Load);
    const Shared<Painter> painter(&Painter::Load);
    for (const std::string& path : plan.Find("models", ".yaml")) {
        // Library files get no job, so they write no bundles of their own.
        if (path.starts_with(kLibraryFolder)) continue;
        // Captures by value, so the job keeps its own copy of the path rather than a reference to
        // the loop's.
        plan.Add(path,
                 [=](Job& job) { FileBuilder(job, job.Yaml(path), cookbook.Get(job), painter.Get(job)).Build(); });
    }
}

// AgentType.h is listed because its agent types shape the baked navigation meshes.
const StepRegistration kStep({.name = "models",
                              .plan = PlanModels,
                              .code = {"tools/content/models", "tools/content/pictures", "tools/content/macros",
                                       "src/engine/animation/Curve.cpp", "src/engine/navigation/AgentType.h"}});

}  // namespace
}  // namespace Content::Models
