/*
 * Takes the stages in order and, within each, plans the jobs, skips those whose recorded
 * fingerprints still match, runs the rest on several threads and deletes files that no job claims
 * any more. The journal ties this together: it is loaded on construction, consulted and changed
 * only between the parallel runs, and saved at the end even after errors. Worker threads fill in
 * only the task they have taken, though they share the workspace. A stage with errors ends the
 * run, since later stages build on its output.
 */
#include "tools/content/framework/Builder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "tools/content/framework/Journal.h"
#include "tools/content/framework/Package.h"
#include "tools/content/framework/Workspace.h"

namespace Content {
namespace {

// Lies within the output folder, so clearing that folder also clears the journal and leads to a
// full rebuild.
constexpr const char* kJournalFile = "staging/journal.txt";

// A planned job and, once RunTask is through with it, its result; an empty `error` means success.
// `step` points into Builder::m_steps, which must not change while tasks exist.
struct Task {
    std::string name;
    const Step* step = nullptr;
    Plan::Work work;
    JobRecord record;
    std::string error;
    double seconds = 0;
};

/// Runs `action` and returns what went wrong, if anything. Errors without a place of their own are put down to `doer`.
template <class Action>
std::string Attempt(const std::string& doer, Action action) {
    // SourceError has to be caught first: it is a std::runtime_error too, and the second handler
    // would put `doer` in front of a message that already starts with its file and line.
    try {
        action();
        return {};
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", doer, error.what());
    }
}

class Builder {
public:
    // A thread count of 0 is raised to 1; with 0, RunInParallel would start no worker and the
    // tasks would never run.
    Builder(const BuildOptions& options, std::vector<Step> steps)
        : m_workspace(options.source, options.output, options.project),
          m_threads(std::max(1u, options.threads)),
          m_steps(std::move(steps)),
          m_journal(LoadJournal(m_workspace.OutputFolder() / kJournalFile)) {}

    BuildReport Run() {
        for (const Stage stage : {Stage::Assets, Stage::Layouts, Stage::Package, Stage::Publish}) {
            RunStage(stage);
            if (!m_report.errors.empty()) break;
        }
        // Also reached after a failed stage, so the jobs that succeeded need not run again next
        // time.
        SaveJournal(m_journal, m_workspace.OutputFolder() / kJournalFile);
        return m_report;
    }

private:
    void RunStage(Stage stage) {
        // What one stage builds can be input to the next, so fingerprints remembered from before
        // must not answer for files that have been rewritten since.
        m_workspace.ForgetBuiltFingerprints();
        std::vector<Task> tasks = PlanStage(stage);
        // Must come before the journal is touched. A step whose planning failed may have listed
        // too few jobs; the others would then look abandoned, and their files would be deleted.
        if (!m_report.errors.empty()) return;

        // Collected before records are dropped or replaced, as this is the only trace of files
        // whose job is gone or no longer writes them.
        const std::set<std::string> formerOutputs = OutputsOf(stage);
        // Needs the complete list of tasks. After the next line has removed the up-to-date ones,
        // their records would be thrown away as well.
        ForgetJobsNotIn(tasks, stage);
        std::erase_if(tasks, [this](const Task& task) { return IsUpToDate(task.name); });
        RunInParallel(tasks);
        // All workers have ended by now, so the journal and the report need no lock, and errors
        // come in the order of planning whichever job finished first.
        for (Task& task : tasks) Enter(task);
        RemoveUnclaimed(formerOutputs, stage);
    }

    // Job names get their step's name in front, so equal names in two steps stay apart in the
    // journal. Jobs added before a plan failed are still returned; RunStage discards them.
    std::vector<Task> PlanStage(Stage stage) {
        std::vector<Task> tasks;
        for (const Step& step : m_steps) {
            if (step.stage != stage) continue;
            Plan plan(m_workspace);
            Report(Attempt(step.name, [&] { step.plan(plan); }));
            for (const auto& [name, work] : plan.Jobs()) {
                Task& task = tasks.emplace_back();
                task.name = fmt::format("{}: {}", step.name, name);
                task.step = &step;
                task.work = work;
            }
        }
        return tasks;
    }

    std::set<std::string> OutputsOf(Stage stage) const {
        std::set<std::string> outputs;
        for (const auto& [name, record] : m_journal) {
            if (record.stage != stage) continue;
            for (const auto& output : record.outputs) outputs.insert(output.first);
        }
        return outputs;
    }

    // Leaves the records of other stages alone, because `tasks` lists the jobs of this stage only.
    void ForgetJobsNotIn(const std::vector<Task>& tasks, Stage stage) {
        std::set<std::string_view> planned;
        for (const Task& task : tasks) planned.insert(task.name);
        std::erase_if(m_journal,
                      [&](const auto& entry) { return entry.second.stage == stage && !planned.contains(entry.first); });
    }

    // A job is skipped only if it succeeded last time and neither its inputs nor its outputs
    // differ from the record. Outputs are checked on disk, so a deleted or edited file is built
    // again.
    bool IsUpToDate(const std::string& name) {
        const auto found = m_journal.find(name);
        if (found == m_journal.end() || !found->second.succeeded) return false;

        const auto inputIsUnchanged = [this](const auto& input) {
            return m_workspace.Fingerprint(input.first) == input.second;
        };
        const auto outputIsUnchanged = [this](const auto& output) {
            return FingerprintOf(m_workspace.OutputFolder() / output.first) == output.second;
        };
        return std::ranges::all_of(found->second.inputs, inputIsUnchanged) &&
               std::ranges::all_of(found->second.outputs, outputIsUnchanged);
    }

    // Each worker takes the next free index from the atomic counter until it passes the end, so no
    // task runs twice. There are never more workers than tasks: 8 threads and 3 tasks make 3
    // workers.
    void RunInParallel(std::vector<Task>& tasks) {
        std::atomic<size_t> next = 0;
        // Declared after `next` so that it is destroyed first: the destructor of each jthread
        // joins it while the counter still exists. This is also what makes the function wait for
        // all tasks.
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<size_t>(m_threads, tasks.size())) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < tasks.size(); index = next++) RunTask(tasks[index]);
            });
        }
    }

    void RunTask(Task& task) {
        const auto start = std::chrono::steady_clock::now();
        Job job(m_workspace);
        task.error = Attempt(task.name, [&] { task.work(job); });
        task.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // Inputs and outputs are recorded after a failure too, as far as the job got.
        task.record = {task.step->stage, task.error.empty(), job.Inputs(), job.Outputs()};
        // The step's code counts as an input like the files that were read, so changing it makes
        // the job out of date.
        for (const std::string& code : task.step->code) {
            const std::string input = InputName(InputKind::Code, code);
            task.record.inputs.emplace(input, m_workspace.Fingerprint(input));
        }
    }

    void Enter(Task& task) {
        JobRecord& record = m_journal[task.name];
        // merge adds only names that the new record lacks. If a job once wrote a and b and now
        // fails after writing a, it keeps the new fingerprint of a and the old one of b, and
        // RemoveUnclaimed leaves b in place.
        if (!task.record.succeeded) task.record.outputs.merge(record.outputs);
        record = std::move(task.record);
        m_report.jobs.push_back({task.name, task.seconds});
        Report(task.error);
    }

    /// Also refuses a file that two jobs wrote. Later stages' records are ignored: they may be out of date still.
    void RemoveUnclaimed(std::set<std::string> outputs, Stage stage) {
        // Pointers into the journal stay valid because a std::map does not move its entries.
        std::map<std::string_view, Journal::value_type*> owners;
        for (auto& entry : m_journal) {
            if (entry.second.stage > stage) continue;
            for (const auto& output : entry.second.outputs) {
                // Comes before the test below, since a failed job still claims its files but may
                // list old ones that another job has taken over, which is no clash.
                outputs.erase(output.first);
                if (!entry.second.succeeded) continue;
                const auto [owner, isFirst] = owners.emplace(output.first, &entry);
                if (!isFirst) ReportClash(output.first, *owner->second, entry);
            }
        }
        // What is left was written before and belongs to no job now. remove does not mind a file
        // that is missing already.
        for (const std::string& output : outputs) std::filesystem::remove(m_workspace.OutputFolder() / output);
    }

    void ReportClash(const std::string& output, Journal::value_type& first, Journal::value_type& second) {
        Report(fmt::format("{} is written by both '{}' and '{}'", output, first.first, second.first));
        // Marking both as failed makes both run again in the next build, so the clash is reported
        // until it is resolved rather than skipped as up to date.
        first.second.succeeded = false;
        second.second.succeeded = false;
    }

    void Report(const std::string& error) {
        // Many jobs can fail over the same mistake in a file they share, and their messages are
        // then identical; one is enough.
        if (error.empty() || std::ranges::find(m_report.errors, error) != m_report.errors.end()) return;
        m_report.errors.push_back(error);
    }

    // Declared before m_journal, whose initialiser asks it for the output folder.
    Workspace m_workspace;
    unsigned m_threads;
    std::vector<Step> m_steps;
    Journal m_journal;
    BuildReport m_report;
};

}  // namespace

BuildReport Build(const BuildOptions& options, std::vector<Step> steps) {
    // Its place in the list does not matter for when it runs, as RunStage picks steps by their
    // stage.
    steps.push_back(PackageStep());
    return Builder(options, std::move(steps)).Run();
}

}  // namespace Content
