#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/reflect/Class.h"
#include "features/room/ui/UI_RoomWait.h"
#include "tests/support/Folders.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace {

/// The window class of a layout, named by its top-level `component:` line or as one of its top-level keys.
const Class* WindowOf(const std::filesystem::path& layout) {
    static const std::regex kComponent(R"(^component:\s*(\w+)\s*$)");
    static const std::regex kKey(R"(^(\w+):.*$)");
    std::ifstream file(layout);
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_match(line, match, kComponent)) {
            const Class* type = Class::Find(match[1].str());
            EXPECT_NE(type, nullptr) << layout << " names no class " << match[1];
            if (type && type->IsA(UIPanelBase::StaticClass())) return type;
        } else if (std::regex_match(line, match, kKey)) {
            const Class* type = Class::Find(match[1].str());
            if (type && type->IsA(UIPanelBase::StaticClass())) return type;
        }
    }
    return nullptr;
}

// The content builder refuses a window class declared under another flag than its layout's name; a class with no
// WINDOW line it cannot check, so this sees that every window of the game's layouts has one.
TEST(WindowDeclarations, EveryWindowLayoutIsNamedAfterItsWindowsFlag) {
    int windows = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "content/layouts")) {
        if (entry.path().extension() != ".yaml") continue;
        const Class* type = WindowOf(entry.path());
        if (!type) continue;
        EXPECT_EQ(EnumName(UIPanelBase::DeclaredFlag(*type)), entry.path().stem().string()) << type->Name();
        ++windows;
    }
    EXPECT_GT(windows, 50);  // the layouts were found at all, in both forms
}

class TwinOfRoomWait : public UIPanelBase {
    REFLECTED(TwinOfRoomWait, UIPanelBase)
};
REFLECT(TwinOfRoomWait);

// Its WINDOW line runs before main, so a second class under a taken flag must stop the program there, naming both.
// It runs in a child process, so the declarations of this one stay as they are.
TEST(WindowDeclarationsDeathTest, ASecondClassUnderATakenFlagStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((UIPanelBase::Declaration{TwinOfRoomWait::StaticClass(), UIFlag::ui_room_wait}),
                 "UI_RoomWait and TwinOfRoomWait are both declared as the window ui_room_wait");
    EXPECT_EQ(UIPanelBase::DeclaredFlag(TwinOfRoomWait::StaticClass()), UIFlag::none);
}

// An opener names its window by its class.
TEST(WindowDeclarations, AnOpenerFindsTheFlagOfItsWindowsClass) {
    EXPECT_EQ(FlagOf<UI_RoomWait>(), UIFlag::ui_room_wait);
    EXPECT_EQ(FlagOf<UIPanelBase>(), UIFlag::none);
}

}  // namespace
}  // namespace Modules::UI
