/// The project's own sources and what was built from them, for tests of the builder's languages.
#pragma once

#include "tests/support/Folders.h"
#include "tools/content/framework/Step.h"
#include "tools/content/framework/Workspace.h"

namespace Testing {

struct BuiltContent {
    Content::Workspace workspace{SourceFolder() / "content", ContentFolder(), SourceFolder()};
    Content::Reader reader{workspace};
};

/// The message of the `SourceError` that `action` throws.
template <class Action>
std::string SourceErrorOf(Action action) {
    try {
        action();
    } catch (const Content::SourceError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace Testing
