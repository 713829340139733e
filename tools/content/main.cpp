#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "tools/content/framework/Builder.h"

int main(int argc, char** argv) {
    // The bundle writer turns file times into local times on many threads at once. Without TZ, libc reads the zone
    // again on every such call and replaces its copy of the setting, under a lock that the thread sanitizer cannot
    // see; fixing TZ to what libc reads anyway, before the threads start, lets it read the zone once.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();

    Content::BuildOptions options;
    options.threads = std::thread::hardware_concurrency();
    bool verbose = false;

    CLI::App command("Builds the app package and the update server's files from the content sources.");
    command.add_option("--source", options.source, "The content sources")->required()->check(CLI::ExistingDirectory);
    command.add_option("--output", options.output, "Where package/ and server/ are written")->required();
    command.add_option("--project", options.project, "The project's root; by default the source folder's parent");
    command.add_option("--jobs", options.threads, "How many jobs run at once");
    command.add_flag("--verbose", verbose, "List the jobs that ran, with their times");
    CLI11_PARSE(command, argc, argv);
    if (options.project.empty()) options.project = options.source / "..";

    try {
        const Content::BuildReport report = Content::Build(options, Content::StepRegistration::All());
        if (verbose) {
            for (const auto& job : report.jobs) fmt::print("{:7.3f} s  {}\n", job.seconds, job.name);
        }
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
