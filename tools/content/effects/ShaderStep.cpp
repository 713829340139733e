// Packs each folder of `content/shaders/` into the bundle of its name.

#include <fmt/format.h>

#include "engine/render/Shader.h"
#include "tools/content/framework/Step.h"

namespace Content {
namespace {

constexpr std::string_view kExtension = ".shader";

void WriteShaders(Job& job, const std::string& folder) {
    BundleWriter bundle;
    for (const std::string& path : job.Find(folder, kExtension)) {
        const std::string text = job.Read(path);
        // Constructed for its checks alone: nothing uses the object afterwards, and the bundle
        // gets the text just as it was read.
        const Engine::Shader checked(text, path);
        bundle.Add(Stem(path).append(kExtension), text);
    }
    job.WriteBundle(fmt::format("model/shader/{}.u", Stem(folder)), bundle);
}

void PlanShaders(Plan& plan) {
    std::set<std::string> folders;
    // The set leaves one entry for each folder however many shaders it holds:
    // shaders/toon/a.shader and shaders/toon/b.shader make the single job "shaders/toon".
    for (const std::string& path : plan.Find("shaders", kExtension)) folders.insert(path.substr(0, path.rfind('/')));
    for (const std::string& folder : folders) plan.Add(folder, [folder](Job& job) { WriteShaders(job, folder); });
}

const StepRegistration kStep({.name = "shaders",
                              .plan = PlanShaders,
                              .code = {"tools/content/effects/ShaderStep.cpp"}});

}  // namespace
}  // namespace Content
