// Turns `content/lighting/<stage>.yaml` into the stage's sky, fog and lightmaps. docs/effects.md has an example.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "tools/content/pictures/Painter.h"

namespace Content {
namespace {

using nlohmann::json;

// Gives the color as an array of four numbers, [r, g, b, a].
json ReadColor(const Palette& palette, const Source& name) {
    const Engine::Color color = palette.Read(name);
    return {color.r, color.g, color.b, color.a};
}

// Only the three listed keys pass, so a misspelt one stops the job instead of being dropped
// without a word.
json DescribeSky(const Palette& palette, const Source& sky) {
    sky.AllowKeys({"top", "horizon", "bottom"});
    return {{"shader", "Sky"},
            {"properties",
             {{"_TopColor", ReadColor(palette, sky["top"])},
              {"_HorizonColor", ReadColor(palette, sky["horizon"])},
              {"_BottomColor", ReadColor(palette, sky["bottom"])}}}};
}

// `UseFog` is written only here. A stage without `fog` gets settings that do not mention fog at
// all.
json DescribeFog(const Palette& palette, const Source& fog) {
    fog.AllowKeys({"color", "from", "to"});
    return {{"UseFog", true},
            {"FogColor", ReadColor(palette, fog["color"])},
            {"FogStartDistance", fog["from"].As<float>()},
            {"FogEndDistance", fog["to"].As<float>()}};
}

void WriteLighting(Job& job, const Painter& painter, const std::string& path) {
    const Source recipe = Expand(job.Yaml(path));
    recipe.AllowKeys({"sky", "fog", "lightmaps"});
    // The palette is read afresh in each job, whereas the painter is shared by all the lighting
    // jobs.
    const Palette palette = Palette::Load(job);

    BundleWriter bundle;
    // Without fog the settings are an empty object rather than null, so the record has a
    // `Settings` object in every case.
    json record = {{"Settings", recipe["fog"] ? DescribeFog(palette, recipe["fog"]) : json::object()}};
    if (recipe["sky"]) {
        bundle.Add("sky.material", DescribeSky(palette, recipe["sky"]).dump());
        // Names the file added just above; both are in the same bundle.
        record["Settings"]["SkyBox"] = "sky.material";
    }
    for (const Source& lightmap : recipe["lightmaps"].Items()) {
        // On the first pass operator[] creates `Maps` as null, whose size is 0, and push_back then
        // makes it an array. The indices thus run 0, 1, 2 in the order of the recipe and match the
        // file names. A stage without lightmaps has no `Maps` key.
        const size_t index = record["Maps"].size();
        const std::string file = fmt::format("lightmap{}.png", index);
        bundle.Add(file, painter.Paint(lightmap).EncodePng());
        record["Maps"].push_back({{"Index", index}, {"CLightmapData", {{"LightmapColor", file}}}});
    }
    // The bundle and the record inside it share this name: for the stage "harbor",
    // harbor_lightmap.u holds harbor_lightmap.lightmap.
    const std::string name = Stem(path) + "_lightmap";
    job.WriteBundle(fmt::format("assetdata/lightmap/{}.u", name), bundle.Add(name + ".lightmap", record.dump()));
}

void PlanLighting(Plan& plan) {
    // Painter::Load runs no earlier than the first Get inside a job, as it needs something to read
    // through.
    const Shared<Painter> painter(Painter::Load);
    plan.ForEach("lighting", ".yaml",
                 [painter](Job& job, const std::string& path) { WriteLighting(job, painter.Get(job), path); });
}

// The builder takes a fingerprint of each folder in `code` as an input of every job, so a change
// to the effects step in the same folder makes the lighting jobs run again too.
const StepRegistration kStep({.name = "lighting",
                              .plan = PlanLighting,
                              .code = {"tools/content/effects", "tools/content/pictures", "tools/content/macros"}});

}  // namespace
}  // namespace Content
