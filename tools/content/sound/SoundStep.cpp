/// The build step for sound: one bundle for each song in sound/music and for each entry of the files in sound/effects.
#include <fmt/format.h>

#include "tools/content/framework/Step.h"
#include "tools/content/sound/Mixdown.h"
#include "tools/content/sound/SoundFiles.h"

namespace Content::Sound {
namespace {

/// Short sounds stay uncompressed: they load at once, and keep their exact attack and loop point.
constexpr double kLongestWavSeconds = 1;

void WriteSound(Job& job, std::string_view folder, const std::string& name, const Signal& signal) {
    BundleWriter bundle;
    if (signal.size() <= FramesIn(kLongestWavSeconds)) {
        bundle.Add(name + ".wav", EncodeWav(signal));
    } else {
        bundle.Add(name + ".ogg", EncodeOgg(signal));
    }
    job.WriteBundle(fmt::format("audio/{}/{}.u", folder, name), bundle);
}

void PlanSounds(Plan& plan) {
    const Shared<Instruments> instruments(
        [](Reader& reader) { return ReadInstruments(reader.Yaml("sound/instruments.yaml")); });

    plan.ForEach("sound/music", ".yaml", [instruments](Job& job, const std::string& path) {
        WriteSound(job, "music", Stem(path), Mixdown(ReadSong(job.Yaml(path)), instruments.Get(job)));
    });
    plan.ForEach("sound/effects", ".yaml", [instruments](Job& job, const std::string& path) {
        for (const auto& [name, effect] : job.Yaml(path).Entries()) {
            WriteSound(job, "effect", name, Mixdown(ReadEffect(effect), instruments.Get(job)));
        }
    });
}

const StepRegistration kStep({.name = "sound", .plan = PlanSounds, .code = {"tools/content/sound"}});

}  // namespace
}  // namespace Content::Sound
