#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/reflect/Class.h"
#include "tests/support/Folders.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {
namespace {

std::string ComponentOf(const std::filesystem::path& layout) {
    static const std::regex kComponent(R"(^component:\s*(\w+)\s*$)");
    std::ifstream file(layout);
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_match(line, match, kComponent)) return match[1];
    }
    return {};
}

// The window manager loads a window by its flag's name, so a layout whose window has another flag is never found.
TEST(WindowDeclarations, EveryWindowLayoutIsNamedAfterItsWindowsFlag) {
    int windows = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / "content/layouts")) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string component = ComponentOf(entry.path());
        if (component.empty()) continue;
        const Class* type = Class::Find(component);
        ASSERT_NE(type, nullptr) << entry.path() << " names no class " << component;
        if (!type->IsA(UIPanelBase::StaticClass())) continue;
        EXPECT_EQ(EnumName(UIPanelBase::DeclaredFlag(*type)), entry.path().stem().string()) << component;
        ++windows;
    }
    EXPECT_GT(windows, 30);  // the layouts were found at all
}

}  // namespace
}  // namespace Modules::UI
