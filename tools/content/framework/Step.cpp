/*
 * Puts the file access of plans and jobs on record. A read names its input, has the workspace
 * fingerprint it and then goes to disk; a write is checked, stored and then fingerprinted.
 * Registered steps fill plans with named jobs, and those jobs later read and write through the
 * functions here.
 */
#include "tools/content/framework/Step.h"

#include <fmt/format.h>

#include "tools/content/framework/Package.h"
#include "tools/content/framework/Workspace.h"

namespace Content {
namespace {

// A local static is built on first use, so steps can register from other translation units in
// whatever order their static initialisers run.
std::vector<Step>& RegisteredSteps() {
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

std::string Stem(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

// The first fingerprint of an input is kept, as emplace ignores a known name. Callers record
// before they touch the disk, so a file edited in between carries the older fingerprint and still
// counts as changed.
void Reader::Record(const std::string& input) {
    m_inputs.emplace(input, m_workspace.Fingerprint(input));
}

bool Reader::Exists(const std::string& path) {
    // A missing path is recorded too, with fingerprint 0, so creating it later changes the input.
    Record(InputName(InputKind::Source, path));
    return std::filesystem::exists(m_workspace.SourceFolder() / path);
}

std::string Reader::Read(const std::string& path) {
    Record(InputName(InputKind::Source, path));
    return ReadFile(m_workspace.SourceFolder() / path);
}

Source Reader::Yaml(const std::string& path) {
    return Source::Parse(Read(path), m_workspace.DisplayName(path));
}

std::vector<std::string> Reader::Find(const std::string& folder, std::string_view suffix) {
    // Only names are recorded: editing a listed file changes nothing here, but adding, removing or
    // renaming one below the folder does, even one with another suffix.
    Record(InputName(InputKind::SourceNames, folder));
    std::vector<std::string> files = ListFiles(m_workspace.SourceFolder(), folder);
    std::erase_if(files, [suffix](const std::string& file) { return !file.ends_with(suffix); });
    return files;
}

std::vector<Source> Reader::YamlFolder(const std::string& folder) {
    // This one entry covers the size and time of every file below the folder, so the files are
    // read without a Record of their own.
    Record(InputName(InputKind::Source, folder));
    std::vector<Source> documents;
    for (const std::string& path : ListFiles(m_workspace.SourceFolder(), folder)) {
        if (!path.ends_with(".yaml")) continue;
        documents.push_back(Source::Parse(ReadFile(m_workspace.SourceFolder() / path), m_workspace.DisplayName(path)));
    }
    return documents;
}

bool Reader::BuiltExists(const std::string& path) {
    Record(InputName(InputKind::Built, path));
    return std::filesystem::exists(OutputFolder() / path);
}

std::string Reader::ReadBuilt(const std::string& path) {
    Record(InputName(InputKind::Built, path));
    return ReadFile(OutputFolder() / path);
}

std::vector<std::string> Reader::FindBuilt(const std::string& folder) {
    Record(InputName(InputKind::Built, folder));
    return ListFiles(OutputFolder(), folder);
}

const std::filesystem::path& Reader::OutputFolder() const {
    return m_workspace.OutputFolder();
}

void Job::WriteBundle(const std::string& path, const BundleWriter& bundle) {
    const std::string key = BundlePath(path);
    Write(fmt::format("{}/{}", kPackageFolder, key), bundle.Pack());
    if (bundle.Dependencies().empty()) return;
    Write(fmt::format("{}/{}", kDependencyFolder, key), fmt::to_string(fmt::join(bundle.Dependencies(), ",")));
}

void Job::WriteResource(const std::string& file, std::string_view bytes) {
    Write(fmt::format("{}/{}", kResourceFolder, file), bytes);
}

void Job::Write(const std::string& path, std::string_view bytes) {
    // Normalising first makes the checks hold for other spellings: "a/../../b" becomes "../b" and
    // is refused, and "server/./x" counts as "server/x" in the search for duplicates.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error(fmt::format("'{}' is outside the output folder", path));
    }
    const std::string name = relative.generic_string();
    if (m_outputs.contains(name)) throw std::runtime_error(fmt::format("'{}' is written twice", name));

    WriteFileIfChanged(OutputFolder() / relative, bytes);
    m_outputs.emplace(name, FingerprintOf(OutputFolder() / relative));
}

void Plan::Add(const std::string& name, Work work) {
    if (m_jobs.emplace(name, std::move(work)).second) return;
    throw std::runtime_error(fmt::format("'{}' is defined twice", name));
}

void Plan::ForEach(const std::string& folder, std::string_view suffix,
                   const std::function<void(Job&, const std::string&)>& work) {
    for (const std::string& path : Find(folder, suffix)) {
        // The job runs after this loop has ended, so it holds copies of the work and the path.
        Add(path, [work, path](Job& job) { work(job, path); });
    }
}

StepRegistration::StepRegistration(Step step) {
    RegisteredSteps().push_back(std::move(step));
}

const std::vector<Step>& StepRegistration::All() {
    return RegisteredSteps();
}

}  // namespace Content
