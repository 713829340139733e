/*
 * Runs the content builder on a small project in a temporary folder and checks what it leaves on
 * disk and what it reports. PlanPoems turns each poem into a bundle, and BuilderTest runs that
 * plan repeatedly over the same folders, so what one run leaves for the next is part of what is
 * tested. The later tests need no such project: they feed damaged bytes to the bundle reader, pack
 * bundles on many threads in forked processes, and compare the built package configuration with
 * its key files.
 */
#include "tools/content/framework/Builder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/reflect/ReadJson.h"
#include "platform/Files.h"
#include "resources/update/PackageConfig.h"
#include "tests/support/Folders.h"
#include "tools/content/framework/Workspace.h"

namespace Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Each "poems/<name>.yaml" becomes a bundle, which starts with the shared motto.
void PlanPoems(Plan& plan) {
    // Each job that calls Get takes the motto as an input of its own, so a change of motto.txt
    // redoes both poems in RedoesOnlyWhatAChangeReaches.
    const Shared<std::string> motto([](Reader& reader) { return reader.Read("motto.txt"); });
    plan.ForEach("poems", ".yaml", [motto](Job& job, const std::string& path) {
        const Source poem = job.Yaml(path);
        poem.AllowKeys({"text", "bundle", "needs"});
        BundleWriter bundle;
        bundle.Add("poem.txt", motto.Get(job) + poem["text"].Text());
        if (poem["needs"]) bundle.DependOn(poem["needs"].Text());
        // The name defaults to the stem of the source: poems/One.yaml asks for "One.u", which the
        // tests find as one.u, since bundle names end up in lower case.
        job.WriteBundle(poem["bundle"].Or(Stem(path) + ".u"), bundle);
    });
}

class BuilderTest : public testing::Test {
protected:
    BuilderTest() {
        Put("motto.txt", "Dance: ");
        Put("poems/One.yaml", "text: first");
        Put("poems/two.yaml", "text: second\nneeds: One.u");
    }

    void Put(const std::string& path, std::string_view text) { WriteFileIfChanged(folder / "content" / path, text); }
    std::filesystem::path Built(const std::string& path) const { return folder / "out/package" / path; }

    // Runs of one test share state only through the disk. Files under "code" count as inputs of
    // the step, so a change there redoes its jobs.
    BuildReport Run() {
        return Build({folder / "content", folder / "out", folder.Path(), 4},
                     {{.name = "poems", .plan = PlanPoems, .code = {"code"}}});
    }

    // The report names the jobs that ran, not those that were up to date. Jobs that do not make
    // poems are filtered out.
    std::vector<std::string> PoemsBuilt() {
        const BuildReport report = Run();
        EXPECT_THAT(report.errors, IsEmpty());
        std::vector<std::string> names;
        for (const auto& job : report.jobs) {
            if (job.name.starts_with("poems")) names.push_back(Stem(job.name));
        }
        return names;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(BuilderTest, WritesBundlesThatTheClientReadsAndTheirDependencies) {
    // A job that fails says why here, before the bundle it did not write is looked for.
    ASSERT_THAT(Run().errors, IsEmpty());
    EXPECT_EQ(Engine::Bundle::Open(Built("one.u"))->Read("poem.txt"), "Dance: first");
    EXPECT_EQ(ReadFile(Built("depc.txt")), "dHdvLnU6b25lLnUK");  // "two.u:one.u\n"
    EXPECT_THAT(Engine::Bundle::Open(Built("resources.zip"))->Entries(), IsEmpty());
}

TEST_F(BuilderTest, RedoesOnlyWhatAChangeReaches) {
    EXPECT_THAT(PoemsBuilt(), ElementsAre("One", "two"));
    EXPECT_THAT(Run().jobs, IsEmpty());

    Put("poems/One.yaml", "text: the first");
    // two.u depends on One.u but is not redone: it records the name of the bundle it needs, not
    // its content.
    EXPECT_THAT(PoemsBuilt(), ElementsAre("One"));
    Put("motto.txt", "Sing: ");
    EXPECT_THAT(PoemsBuilt(), ElementsAre("One", "two"));
    WriteFileIfChanged(folder / "code/Poems.cpp", "changed");
    EXPECT_THAT(PoemsBuilt(), ElementsAre("One", "two"));

    // A missing output is made again although no input changed, and it must come out byte for byte
    // the same.
    const std::string bytes = ReadFile(Built("two.u"));
    std::filesystem::remove(Built("two.u"));
    EXPECT_THAT(PoemsBuilt(), ElementsAre("two"));
    EXPECT_EQ(ReadFile(Built("two.u")), bytes);
}

TEST_F(BuilderTest, RemovesWhatIsNoLongerBuilt) {
    Run();
    std::filesystem::remove(folder / "content/poems/two.yaml");
    // One poem loses its source and the other changes its output name, so both one.u and two.u
    // must go.
    Put("poems/One.yaml", "text: first\nbundle: moved.u");
    Run();
    EXPECT_THAT(ListFiles(Built(""), ""), ElementsAre("depc.txt", "moved.u", "resources.zip"));
    EXPECT_EQ(ReadFile(Built("depc.txt")), "Cg==");
}

TEST_F(BuilderTest, ReportsAMistakeUntilItIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"text: a\n\ntxet: b", "content/poems/two.yaml:3: unknown key 'txet'"},
        {"text: a\ntext: b", "content/poems/two.yaml:2: 'text' is given twice"},
        {"needs: one.u", "content/poems/two.yaml:1: 'text' is missing"},
        {"text: a\nneeds: [open", "content/poems/two.yaml:"},
        {"text: a\nneeds: three.u", "two.u depends on three.u, which nothing builds"},
        {"text: a\nbundle: one.u", "package/one.u is written by both"},
        {"text: a\nbundle: ../../up.u", "outside the output folder"},
    };
    for (const auto& [source, error] : cases) {
        Put("poems/two.yaml", source);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error)));
        // The second run has the same input, so a failed job must not be remembered as finished,
        // or its error would vanish. ElementsAre with one matcher also demands exactly one error.
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error)));
    }
    Put("poems/two.yaml", "text: mended");
    EXPECT_THAT(Run().errors, IsEmpty());
    EXPECT_EQ(Engine::Bundle::Open(Built("one.u"))->Read("poem.txt"), "Dance: first");
}

TEST_F(BuilderTest, JobsThatWriteOneFileAtOnceAreToldSoAndNothingElse) {
    // Each writes its own draft of the file and reads what it opened to its end, so that none of them fails midway.
    constexpr int kWriters = 8;
    const auto plan = [](Plan& plan) {
        for (int i = 0; i < kWriters; ++i) {
            // The lengths differ, from 1000 to 1007 bytes, so no two writers agree on the content.
            plan.Add(fmt::format("writer {}", i),
                     [i](Job& job) { job.Write("package/same.u", std::string(1000 + i, 'x')); });
        }
    };
    for (int round = 0; round < 20; ++round) {
        // Emptying the output makes the writers run again in each round. How far they overlap
        // depends on timing, hence the many rounds and no fixed count of errors.
        std::filesystem::remove_all(folder / "out");
        const BuildReport report =
            Build({folder / "content", folder / "out", folder.Path(), kWriters}, {{.name = "writers", .plan = plan}});
        ASSERT_THAT(report.errors, Not(IsEmpty()));
        for (const std::string& error : report.errors) EXPECT_THAT(error, HasSubstr("is written by both")) << round;
    }
}

TEST(DamagedBundle, IsRefusedByNameAndSoIsADamagedPictureInAGoodOne) {
    const std::string packed = BundleWriter().Add("poem.txt", std::string(4000, 'x')).Pack();
    // A zip keeps its directory at the end, so the first half of one has lost it.
    for (const std::string& bytes :
         {packed.substr(0, packed.size() / 2), std::string("not a zip at all"), std::string()}) {
        EXPECT_THAT([&] { Engine::Bundle::FromBytes("cut.u", bytes); },
                    testing::ThrowsMessage<Engine::Error>(HasSubstr("cut.u")));
    }
    // The archive is whole, so FromBytes accepts it. The picture holds only the start of a PNG
    // signature and fails when LoadAll decodes it.
    const auto bundle = Engine::Bundle::FromBytes("good.u", BundleWriter().Add("Stage.png", "\x89PNG\r\n").Pack());
    EXPECT_THAT([&] { bundle->LoadAll(); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("Stage.png")));
}

TEST(BundleWriterOnThreads, PacksOnSeveralAtOnceFromTheFirstBundleOfAProcess) {
    // Only a process's first packing could be refused, so each round is a fresh process whose threads all start
    // packing at once; one round in a hundred or so failed before.
    constexpr int kRounds = 400, kThreads = 8;
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::barrier start(kThreads);
            std::atomic<bool> failed = false;
            std::vector<std::jthread> packers;
            for (int thread = 0; thread < kThreads; ++thread) {
                packers.emplace_back([&] {
                    start.arrive_and_wait();
                    // An exception that left the thread's function would terminate the process.
                    // Caught here, it becomes exit code 1.
                    try {
                        std::ignore = BundleWriter().Add("poem.txt", "Dance").Pack();
                    } catch (const std::exception&) {
                        failed = true;
                    }
                });
            }
            // Destroying the jthreads joins them, so `failed` is final before it is read.
            packers.clear();
            // _exit skips the exit handlers and the stream buffers copied from the parent, so the
            // child does not print or finish anything on the parent's behalf.
            _exit(failed ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++refused;
    }
    EXPECT_EQ(refused, 0) << "of " << kRounds << " processes";
}

TEST(Deployment, MakesThePatchKeyAndTheSdkPasswordForItsBuildAndCommitsNeither) {
    const std::string committed =
        Platform::ReadText(Testing::SourceFolder() / "content/deployment/packages.yaml").value();
    EXPECT_THAT(committed, Not(HasSubstr("patchKey")));
    EXPECT_THAT(committed, Not(HasSubstr("sdkPassword")));

    const Platform::Path built = Testing::ContentFolder();
    const std::string patchKey = Platform::ReadText(built / "patch.key").value();
    const std::string sdkPassword = Platform::ReadText(built / "sdk-password").value();
    EXPECT_EQ(patchKey.size(), 16u);
    // The expression must match the whole text, so a line break at the end of the file would fail.
    EXPECT_THAT(sdkPassword, testing::MatchesRegex("[A-Z]{7}"));
    const Engine::Json config =
        Engine::ParseJson(Platform::ReadText(built / "package" / PackageConfig::kPackagedFile).value());
    for (const Engine::Json& record : config.at("list")) {
        EXPECT_EQ(record.at("patchKey"), patchKey);
        EXPECT_EQ(record.at("sdkPassword"), sdkPassword);
    }
}

}  // namespace
}  // namespace Content
