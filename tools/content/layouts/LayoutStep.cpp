// Compiles `content/layouts/`. A layout becomes the bundle "ui/<name>.u"; one below `builtin/` becomes a built-in
// resource of the same path.

#include "engine/assets/Bundle.h"
#include "tools/content/framework/Package.h"
#include "tools/content/layouts/Compiler.h"
#include "tools/content/layouts/Theme.h"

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

/// One job does them all, because they share the copies of their art.
void WriteBuiltIns(Job& job, const Shared<Theme>& theme) {
    std::set<std::string> artBundles;
    for (const std::string& path : job.Find(kBuiltInFolder, kSourceExtension)) {
        CompiledLayout layout = CompileLayout(job.Yaml(path), Stem(path), true, theme.Get(job), job);
        const std::filesystem::path resource = path.substr(kBuiltInFolder.size() + 1);
        job.WriteResource(std::filesystem::path(resource).replace_extension(kTemplateExtension), layout.text);
        artBundles.merge(layout.art.bundles);
    }
    for (const std::string& path : artBundles) {
        const auto bundle = Engine::Bundle::FromBytes(path, job.ReadBuilt(fmt::format("{}/{}", kPackageFolder, path)));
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
