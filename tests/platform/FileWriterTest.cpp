/*
 * Queues writes on a FileWriter and checks what reaches the disk, in which order, and what its
 * outcomes are told. A first write whose outcome blocks holds the writer's thread, so the writes
 * queued behind it stay queued until the test lets them go. The order is then read from a log of
 * flushed paths, and the contents from the files themselves. Wait, or the writer's end, must come
 * before the files are looked at.
 */
#include "platform/FileWriter.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>

#include "tests/support/Folders.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SyncLog.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class FileWriterTest : public testing::Test {
protected:
    /// An outcome that keeps the writer's thread, and so every write queued after it, until `Open`.
    FileWriter::Outcome Closed() {
        // Captures a copy of the shared future, so the outcome does not depend on the fixture's
        // member while it blocks.
        return [open = m_open](const Path&, const std::exception*) { open.wait(); };
    }
    // Works once in a test, since a promise takes one value; a test that needs a second gate
    // brings its own promise.
    void Open() { m_opening.set_value(); }

    /// The first letters of the names of the files written since the last call, in the order they reached the disk.
    std::vector<std::string> Written() {
        std::vector<std::string> names;
        for (const std::string& flushed : m_syncs.Take()) {
            // A flushed folder ends in a slash and is passed over. A file is flushed under a
            // temporary name that begins with its own, so one letter is enough to tell which it
            // was.
            if (!flushed.ends_with("/")) names.push_back(Path(flushed).filename().string().substr(0, 1));
        }
        return names;
    }

    Testing::LogWatch log;
    Testing::TemporaryFolder folder;

private:
    std::promise<void> m_opening;
    // Must follow m_opening, as members are initialised in the order of their declaration and this
    // one takes its future.
    std::shared_future<void> m_open = m_opening.get_future().share();
    Testing::SyncLog m_syncs;
};

TEST_F(FileWriterTest, WritesAreMadeInTheirOrderAndANewerWriteOfAQueuedPathTakesItsPlace) {
    FileWriter writer;
    writer.Write(folder / "g", "gate", FileAccess::Shared, Closed());
    writer.Write(folder / "a", "a1", FileAccess::Shared, nullptr);
    writer.Write(folder / "b", "b1", FileAccess::Shared, nullptr);
    // Replaces the queued a1 and goes behind b, so the order is g, b, a, c and not g, a, b, c.
    writer.Write(folder / "a", "a2", FileAccess::OwnerOnly, nullptr);
    writer.Write(folder / "c", "c1", FileAccess::Shared, nullptr);
    Open();
    writer.Wait();
    EXPECT_THAT(Written(), ElementsAre("g", "b", "a", "c")) << "the first a was never written";
    EXPECT_EQ(ReadText(folder / "a"), "a2");
    // The access is that of the newer write too, not the Shared of the one it replaced.
    EXPECT_EQ(std::filesystem::status(folder / "a").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Once a write has begun, a newer one of its path is made after it.
    writer.Write(folder / "a", "a3", FileAccess::Shared, [&](const Path&, const std::exception*) {
        // Queued from inside an outcome, so Write must not wait for the writer's thread here, and
        // the Wait below must cover this write as well.
        writer.Write(folder / "a", "a4", FileAccess::Shared, nullptr);
    });
    writer.Wait();
    EXPECT_THAT(Written(), ElementsAre("a", "a"));
    EXPECT_EQ(ReadText(folder / "a"), "a4");
}

TEST_F(FileWriterTest, AFailureIsToldToItsOutcomeAndTheWritesAfterItAreMade) {
    // A file stands where the next write needs a folder, so "taken/inside" cannot be made.
    WriteAtomically(folder / "taken", "a file");
    std::vector<std::optional<std::string>> outcomes;
    const auto note = [&](const Path& file, const std::exception* error) {
        // The first call must be for "inside" and the second for "fine", which checks the order as
        // well as the names.
        EXPECT_EQ(file.filename(), outcomes.empty() ? "inside" : "fine");
        outcomes.emplace_back(error ? std::optional<std::string>(error->what()) : std::nullopt);
    };
    FileWriter writer;
    writer.Write(folder / "taken/inside", "x", FileAccess::Shared, note);
    writer.Write(folder / "thrower", "y", FileAccess::Shared,
                 [](const Path&, const std::exception*) { throw std::runtime_error("outcome broke"); });
    writer.Write(folder / "fine", "z", FileAccess::Shared, note);
    writer.Wait();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_THAT(outcomes[0], testing::Optional(testing::HasSubstr("taken")));
    EXPECT_EQ(outcomes[1], std::nullopt);
    EXPECT_TRUE(log.TakeError("outcome broke")) << "logged on the writer's thread, which goes on";
    // The outcome runs after its file is written, so its exception does not undo the write.
    EXPECT_EQ(ReadText(folder / "thrower"), "y");
    EXPECT_EQ(ReadText(folder / "fine"), "z");
}

TEST_F(FileWriterTest, WaitingAndTheEndLoseNothingQueued) {
    constexpr int kFiles = 40;
    const auto name = [](int i) { return "f" + std::to_string(i); };
    // Outlives both the writer and the opener, which still use it while the block below ends.
    std::promise<void> opening;
    // Made before the writer, so that it lets the writer's thread go on while the writer ends.
    std::jthread opener;
    {
        FileWriter writer;
        writer.Write(folder / "gate", "", FileAccess::Shared, Closed());
        for (int i = 0; i < kFiles; ++i) writer.Write(folder / name(i), name(i), FileAccess::Shared, nullptr);
        auto waiting = std::async(std::launch::async, [&] { writer.Wait(); });
        // The gate is still shut, so a Wait that returned within these 20 ms would have left
        // writes undone.
        EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
        Open();
        waiting.get();
        for (int i = 0; i < kFiles; ++i) EXPECT_EQ(ReadText(folder / name(i)), name(i));

        writer.Write(folder / "gate", "", FileAccess::Shared,
                     [open = opening.get_future().share()](const Path&, const std::exception*) { open.wait(); });
        for (int i = 0; i < kFiles; ++i) writer.Write(folder / name(i), "again", FileAccess::Shared, nullptr);
        // The delay gives the writer's destructor time to start while its queue is still full.
        opener = std::jthread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            opening.set_value();
        });
    }
    for (int i = 0; i < kFiles; ++i) EXPECT_EQ(ReadText(folder / name(i)), "again") << i;
}

}  // namespace
}  // namespace Platform
