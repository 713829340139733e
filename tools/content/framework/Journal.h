/// What each job read and wrote when it last ran, kept between builds.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/content/framework/Step.h"

namespace Content {

struct JobRecord {
    Stage stage = Stage::Assets;
    /// A failed job runs again, but still owns its outputs so that they are removed when it goes.
    bool succeeded = false;
    Fingerprints inputs;
    Fingerprints outputs;
};

/// Records by "step: job".
using Journal = std::map<std::string, JobRecord>;

/// A missing or damaged journal reads as empty, which rebuilds everything.
Journal LoadJournal(const std::filesystem::path& file);
void SaveJournal(const Journal& journal, const std::filesystem::path& file);

}  // namespace Content
