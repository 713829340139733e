/// Runs the steps' jobs stage by stage, skipping those whose inputs have not changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/framework/Step.h"

namespace Content {

struct BuildOptions {
    std::filesystem::path source;
    std::filesystem::path output;
    /// The folder that steps name their code from.
    std::filesystem::path project;
    unsigned threads = 1;
};

struct BuildReport {
    struct FinishedJob {
        std::string name;
        double seconds = 0;
    };

    /// The jobs that ran.
    std::vector<FinishedJob> jobs;
    /// Each distinct error of the first stage that had any; later stages did not run.
    std::vector<std::string> errors;
};

BuildReport Build(const BuildOptions& options, std::vector<Step> steps);

}  // namespace Content
