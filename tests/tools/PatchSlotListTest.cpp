/*
 * Runs the patch-slots script on a throwaway source tree and checks its output, its exit status
 * and its edits to the sources. A test writes Kiosk.cpp, lets --fix mark it, and then either lists
 * the slots or records them with --write-list. Later edits are compared with that record by
 * --check-list, so the record has to be written before a check means anything.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>

#include "tests/support/Folders.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A small source tree with its own copy of the slot tool, so that the tool reads and writes only this tree.
class PatchSlotList : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "tools/scripts");
        std::filesystem::create_directories(folder / "src/ui");
        std::filesystem::create_directories(folder / "src/core/script");
        // copy_file carries the file's permissions along, so the copy can be executed directly by
        // Run.
        std::filesystem::copy_file(SourceFolder() / "tools/scripts/patch-slots", folder / "tools/scripts/patch-slots");
        // The header stays the same in both tests. Overload indices follow the order of the
        // definitions in Kiosk.cpp, which is why swapping those alone moves the slots.
        Write("src/ui/Kiosk.h", R"(
namespace Modules::UI {
class Kiosk {
    void Sell(int count);
    void Sell(const std::string& name);
    int Stock() const;
    void SetStock(int stock);
    int Price() const;
    int m_stock = 0;
};
}  // namespace Modules::UI
)");
    }

    // Replaces the whole file, and the temporary stream closes it before the tool can run. It
    // creates no folders, so SetUp has to make them first.
    void Write(const char* name, const std::string& text) const { std::ofstream(folder / name) << text; }

    // The two pieces come ahead of the fixed accessors in the order given; an empty one leaves its
    // definition out.
    static std::string Sources(const std::string& first, const std::string& second) {
        return "#include \"ui/Kiosk.h\"\n\nnamespace Modules::UI {\n" + first + second + R"(
int Kiosk::Stock() const {
    return m_stock;
}
void Kiosk::SetStock(int stock) {
    m_stock = stock;
}
int Kiosk::Price() const {
    return m_stock * 2;
}
}  // namespace Modules::UI
)";
    }

    /// The tool's output, and whether it succeeded.
    std::pair<std::string, bool> Run(const std::string& arguments) const {
        // Complaints on the error stream are joined to the output, so the tests can search both as
        // one text.
        const std::string command = (folder / "tools/scripts/patch-slots").string() + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
        // pclose waits for the tool and gives its exit status, so it comes after the output has
        // been read to its end.
        return {output, pclose(pipe) == 0};
    }

    static constexpr const char* kByCount = "void Kiosk::Sell(int count) {\n}\n";
    static constexpr const char* kByName = "void Kiosk::Sell(const std::string& name) {\n}\n";
    TemporaryFolder folder;
};

TEST_F(PatchSlotList, ListsEachSlotWithItsOverloadIndexAndLeavesTrivialAccessorsOut) {
    Write("src/ui/Kiosk.cpp", Sources(kByCount, kByName));
    ASSERT_TRUE(Run("--fix").second);
    const auto [list, listed] = Run("--list");
    EXPECT_TRUE(listed);
    // The whole output has to match, so a line for Stock or SetStock would fail here. Price gets a
    // slot because it computes something, and Sell(int) gets one although its body is empty.
    EXPECT_EQ(list,
              "Kiosk __Hotfix0_Price()\n"
              "Kiosk __Hotfix0_Sell(int)\n"
              "Kiosk __Hotfix1_Sell(const std::string&)\n");

    std::ifstream fixed(folder / "src/ui/Kiosk.cpp");
    const std::string text{std::istreambuf_iterator<char>(fixed), {}};
    EXPECT_THAT(text, HasSubstr("SCRIPT_CALLABLE(Kiosk::Stock);"));
    EXPECT_THAT(text, HasSubstr("SCRIPT_CALLABLE(Kiosk::SetStock, stock);"));
    EXPECT_THAT(text, HasSubstr("PATCHABLE(Kiosk::Price);"));
}

TEST_F(PatchSlotList, NamesEverySlotThatMovedAppearedOrVanishedAndHowToAccept) {
    Write("src/ui/Kiosk.cpp", Sources(kByCount, kByName));
    ASSERT_TRUE(Run("--fix").second);
    ASSERT_TRUE(Run("--write-list").second);
    // The record now holds Sell(int) at index 0 and Sell(const std::string&) at index 1; the next
    // three checks are all measured against it.
    EXPECT_TRUE(Run("--check-list").second);

    // Swapping the two overloads hands each one's shipped patch to the other.
    Write("src/ui/Kiosk.cpp", Sources(kByName, kByCount));
    // Both slot names still exist after the swap, so only their parameter types give the change
    // away.
    auto [problems, passed] = Run("--check-list");
    EXPECT_FALSE(passed);
    EXPECT_THAT(problems,
                HasSubstr("re-targeted: Kiosk __Hotfix0_Sell(int)  is now  Kiosk __Hotfix0_Sell(const std::string&)"));
    EXPECT_THAT(problems,
                HasSubstr("re-targeted: Kiosk __Hotfix1_Sell(const std::string&)  is now  Kiosk __Hotfix1_Sell(int)"));
    EXPECT_THAT(problems, HasSubstr("tools/scripts/patch-slots --write-list"));

    // A new operation is a new slot, and moves no other.
    Write("src/ui/Kiosk.cpp", Sources(kByCount,
                                      "void Kiosk::Sell(const std::string& name) {\n}\n"
                                      "void Kiosk::Close() {\n}\n"));
    // Close has a name of its own and starts at index 0, leaving both Sell slots where they were.
    std::tie(problems, passed) = Run("--check-list");
    EXPECT_FALSE(passed);
    EXPECT_THAT(problems, HasSubstr("appeared:    Kiosk __Hotfix0_Close()"));
    EXPECT_THAT(problems, Not(HasSubstr("re-targeted")));

    Write("src/ui/Kiosk.cpp", Sources(kByCount, ""));
    std::tie(problems, passed) = Run("--check-list");
    EXPECT_FALSE(passed);
    EXPECT_THAT(problems, HasSubstr("vanished:    Kiosk __Hotfix1_Sell(const std::string&)"));

    // Writing the list again accepts the loss of index 1, so the same sources now pass.
    ASSERT_TRUE(Run("--write-list").second);
    EXPECT_TRUE(Run("--check-list").second);
}

}  // namespace
}  // namespace Testing
