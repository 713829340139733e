/*
 * Completes the package with two independent jobs that read only what earlier stages have built.
 * One joins the dependency files into a single encoded list, after making sure that each bundle
 * they name exists; the other zips the resource folder. Both rely on the earlier stages having
 * finished, which the step's stage ensures.
 */
#include "tools/content/framework/Package.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Content {
namespace {

constexpr std::string_view kDependencyList = "depc.txt";
constexpr std::string_view kResourceBundle = "resources.zip";

std::string Base64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a terminating
    // zero that needs room too. For 4 bytes that is 2 * 4 + 1 = 9; the returned length is 8, and
    // resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void CheckDependenciesExist(Job& job, const std::string& bundle, const std::string& dependencies) {
    // Walks a list separated by commas. In "a.u,b.u" the first name ends at 3 and the second at 7,
    // the size, because min replaces the npos of the last search. An empty list needs no check.
    for (size_t start = 0; start < dependencies.size();) {
        const size_t end = std::min(dependencies.find(',', start), dependencies.size());
        const std::string dependency = dependencies.substr(start, end - start);
        if (!job.BuiltExists(fmt::format("{}/{}", kPackageFolder, dependency))) {
            // Has no place in a source file, so the builder puts the job's name in front of it.
            throw std::runtime_error(fmt::format("{} depends on {}, which nothing builds", bundle, dependency));
        }
        start = end + 1;
    }
}

void WriteDependencyList(Job& job) {
    std::string lines;
    for (const std::string& path : job.FindBuilt(std::string(kDependencyFolder))) {
        // The file's path below the folder is the bundle's name:
        // staging/dependencies/effect/ui/hit.u stands for effect/ui/hit.u.
        const std::string bundle = path.substr(kDependencyFolder.size() + 1);
        const std::string dependencies = job.ReadBuilt(path);
        CheckDependenciesExist(job, bundle, dependencies);
        lines += fmt::format("{}:{}\n", bundle, dependencies);
    }
    // An empty file would read as a list that failed to load.
    job.Write(fmt::format("{}/{}", kPackageFolder, kDependencyList), Base64(lines.empty() ? "\n" : lines));
}

// Entries are named by their path below the resource folder. With no resources the zip is still
// written, as Pack gives a valid empty archive.
void WriteResources(Job& job) {
    BundleWriter resources;
    for (const std::string& path : job.FindBuilt(std::string(kResourceFolder))) {
        resources.Add(path.substr(kResourceFolder.size() + 1), job.ReadBuilt(path));
    }
    job.Write(fmt::format("{}/{}", kPackageFolder, kResourceBundle), resources.Pack());
}

void PlanPackage(Plan& plan) {
    // The two names become "package: dependency list" and "package: built-in resources" in the
    // journal and in error messages.
    plan.Add("dependency list", WriteDependencyList);
    plan.Add("built-in resources", WriteResources);
}

}  // namespace

Step PackageStep() {
    return {.name = "package", .plan = PlanPackage, .code = {"tools/content/framework"}, .stage = Stage::Package};
}

}  // namespace Content
