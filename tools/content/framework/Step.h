/// The interface of a build step: it plans jobs, and each job reads sources and writes outputs.
///
///     void PlanPoems(Plan& plan) {
///         plan.ForEach("poems", ".yaml", [](Job& job, const std::string& path) {
///             const std::string name = Stem(path);
///             job.WriteBundle("poems/" + name + ".u", BundleWriter().Add(name + ".txt",
///             job.Yaml(path)["text"].Text()));
///         });
///     }
///     const StepRegistration kStep({.name = "poems", .plan = PlanPoems, .code = {"tools/content/poems"}});
///
/// Whatever a job reads through its `Job` is recorded, and it runs again only when one of those things or the step's
/// code has changed. Jobs run in parallel. Planning happens on every build, so it should do little more than list
/// files.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/framework/BundleWriter.h"
#include "tools/content/framework/Source.h"

namespace Content {

class Workspace;

/// What was looked at, each with a fingerprint of how it was found.
using Fingerprints = std::map<std::string, uint64_t>;

/// A file's name without folders and extension.
std::string Stem(std::string_view path);

/// Reads inputs and records that it did. Paths are relative to the source folder, or absolute for system files.
class Reader {
public:
    explicit Reader(Workspace& workspace) : m_workspace(workspace) {}

    bool Exists(const std::string& path);
    std::string Read(const std::string& path);
    Source Yaml(const std::string& path);
    /// The files below a folder, at any depth, whose names end in `suffix`; sorted, and relative to the source folder.
    std::vector<std::string> Find(const std::string& folder, std::string_view suffix);
    /// Every YAML file below a folder, in the order of their paths.
    std::vector<Source> YamlFolder(const std::string& folder);

    /// The same for what earlier stages built. Paths are relative to the output folder, such as "package/depc.txt".
    bool BuiltExists(const std::string& path);
    std::string ReadBuilt(const std::string& path);
    std::vector<std::string> FindBuilt(const std::string& folder);

    /// For what must outlive a rebuild, such as a generated key. Access through it is not recorded.
    const std::filesystem::path& OutputFolder() const;
    const Fingerprints& Inputs() const { return m_inputs; }

protected:
    Workspace& m_workspace;

private:
    template <class T>
    friend class Shared;

    void Record(const std::string& input);

    Fingerprints m_inputs;
};

/// One unit of work. Outputs that it no longer writes are removed.
class Job : public Reader {
public:
    using Reader::Reader;

    /// Writes a bundle, such as "ui/bg/sky.u", into the package and enters its dependencies in the dependency list.
    void WriteBundle(const std::string& path, const BundleWriter& bundle);
    /// Adds a file, such as "Prefabs/Windows/ui_updater.template", to the app's built-in resources.
    void WriteResource(const std::string& file, std::string_view bytes);
    /// Writes any file below the output folder, such as "package/version.dat" or "server/index.json".
    void Write(const std::string& path, std::string_view bytes);

    const Fingerprints& Outputs() const { return m_outputs; }

private:
    Fingerprints m_outputs;
};

/// Something that many jobs need, such as a theme. It is loaded when the first of them runs, and what the loading read
/// counts as an input of each. Copies share the one value.
template <class T>
class Shared {
public:
    explicit Shared(std::function<T(Reader&)> load) : m_state(std::make_shared<State>()) {
        m_state->load = std::move(load);
    }

    const T& Get(Reader& user) const {
        const std::lock_guard lock(m_state->mutex);
        if (!m_state->value) {
            Reader reader(user.m_workspace);
            m_state->value.emplace(m_state->load(reader));
            m_state->inputs = reader.Inputs();
        }
        user.m_inputs.insert(m_state->inputs.begin(), m_state->inputs.end());
        return *m_state->value;
    }

private:
    struct State {
        std::function<T(Reader&)> load;
        std::mutex mutex;
        std::optional<T> value;
        Fingerprints inputs;
    };
    std::shared_ptr<State> m_state;
};

/// The jobs of one step. Reading through the plan is not an input of any job.
class Plan : public Reader {
public:
    using Work = std::function<void(Job&)>;
    using Reader::Reader;

    /// `name` identifies the job within its step from build to build.
    void Add(const std::string& name, Work work);
    /// Adds one job for each file that `Find` gives.
    void ForEach(const std::string& folder, std::string_view suffix,
                 const std::function<void(Job&, const std::string& path)>& work);

    const std::map<std::string, Work>& Jobs() const { return m_jobs; }

private:
    std::map<std::string, Work> m_jobs;
};

/// A stage starts when the one before it has finished, and may read what that built.
enum class Stage {
    Assets,
    /// Windows, which check that the assets they name exist.
    Layouts,
    /// The dependency list and the built-in resources.
    Package,
    /// The package is complete: file lists, the update server's files.
    Publish,
};

struct Step {
    std::string name;
    std::function<void(Plan&)> plan;
    /// The project's files and folders whose code decides the output, such as "tools/content/tables" and "src/data".
    std::vector<std::string> code;
    Stage stage = Stage::Assets;
};

/// Define one at namespace scope to add a step to the builder.
struct StepRegistration {
    explicit StepRegistration(Step step);
    static const std::vector<Step>& All();
};

}  // namespace Content
