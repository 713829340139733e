/*
 * Turns a YAML layout into a bundle that the game can load: the source is compiled with the theme
 * and packed as a template named after the window.
 */
#include "tests/journeys/harness/SampleLayout.h"

#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "tests/support/Folders.h"
#include "tests/tools/BuiltContent.h"
#include "tools/content/layouts/Compiler.h"
#include "tools/content/layouts/Theme.h"

namespace Testing {

void InstallSampleLayout(std::string_view window, std::string_view file) {
    BuiltContent content;
    const std::string name(window);
    const Content::Source source = content.reader.Yaml(SourceFolder() / "tests/journeys/layouts" / file);
    const auto layout = CompileLayout(source, name, false, Content::Theme::Load(content.reader), content.reader);
    // For a window "ui_sample" this writes "ui/ui_sample.u" holding "ui_sample.template". The
    // write is atomic, so a reader cannot meet half a bundle.
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("ui/" + name + ".u"),
                              Content::BundleWriter().Add(name + ".template", layout.text).Pack());
}

}  // namespace Testing
