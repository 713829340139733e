#include "app/FirstScene.h"

#include <fmt/format.h>

#include "app/GameEnter.h"
#include "core/GameConfig.h"
#include "engine/app/Host.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/UiRoot.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "resources/AssetFolders.h"
#include "resources/loaders/UILoaders.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/Updater.h"
#include "scene/SceneStepHook.h"
#include "scene/SceneTree.h"

using namespace Engine;

namespace {

Platform::Path ResourcesFile() {
    return Platform::PackageFolder() / "resources.zip";
}

/// Opened before the window, until the first scene takes it.
std::shared_ptr<Bundle>& PreparedResources() {
    static std::shared_ptr<Bundle> resources;
    return resources;
}

/// By the time a scene has loaded, the window that shows while the game updates is gone; its pictures are let go, and
/// what other built-in windows need is read again when they open.
const Modules::SceneStepHook kLetGoOfStartUp =
    Modules::SceneStepHook::On(Modules::SceneStep::Loaded, [] { Resources::LetGoOfUnused(); });

/// The atlas that all windows share, the login window too.
constexpr const char* kSharedAtlas = "atlas_common";

/// Opened before the window, until the login window has loaded.
std::shared_ptr<Bundle>& SharedAtlasAhead() {
    static std::shared_ptr<Bundle> atlas;
    return atlas;
}

/// Of its first page, until the device has it.
DecodeAhead& SharedAtlasDecode() {
    static DecodeAhead decode;
    return decode;
}

std::string SharedAtlasPage() {
    return fmt::format("{}_texture", kSharedAtlas);
}

/// From the file that the loads would read, unless an update replaces it, whose new picture then decodes as it loads.
void StartDecodingTheSharedAtlas() {
    SharedAtlasAhead() = nullptr;
    SharedAtlasDecode() = {};
    const std::string bundle = UIAtlasAssetBundleItem(kSharedAtlas, false).FullPath();
    for (const Platform::Path& file : {AssetFolders::GetSaveFilePath(bundle), AssetFolders::GetBaseFilePath(bundle)}) {
        if (!Platform::FileExists(file)) continue;
        try {
            std::shared_ptr<Bundle> atlas = Bundle::Open(file);
            // Its first page: the others are read as a window draws one of their sprites, which the login window
            // does not.
            SharedAtlasDecode() = atlas->StartDecoding<Texture>(SharedAtlasPage());
            SharedAtlasAhead() = std::move(atlas);
        } catch (const std::exception&) {
            // The login window's load reads it again, and says what is wrong with it.
        }
        return;
    }
}

}  // namespace

// Every picture of the bundle belongs to the window that shows while the game updates, which its first frame makes. The
// shared atlas's page decodes beside them, on the cores that the window's opening leaves idle.
void PrepareFirstScene() {
    PreparedResources() = nullptr;
    try {
        std::shared_ptr<Bundle> resources = Bundle::Open(ResourcesFile());
        for (const std::string& entry : resources->Entries()) resources->StartDecoding<Texture>(entry);
        PreparedResources() = std::move(resources);
    } catch (const std::exception&) {
        // The first scene opens the file again, and stops the start with the reason.
    }
    StartDecodingTheSharedAtlas();
}

// Once it has gone, the bundle holds the page, and the device has it: a later call finds both.
bool SendTheSharedAtlasToTheDevice() {
    if (!SharedAtlasDecode().IsDone()) return false;
    SharedAtlasDecode() = {};
    const std::shared_ptr<Bundle> atlas = SharedAtlasAhead();
    if (!atlas) return true;
    try {
        // Its pixels go once the device has them, as those of the window's own load do.
        if (const auto page = atlas->Load<Texture>(SharedAtlasPage())) Graphics::Upload(*page);
    } catch (const std::exception&) {
        // The login window's load reads it again, and says what is wrong with it.
        SharedAtlasAhead() = nullptr;
    }
    return true;
}

void LetGoOfTheDecodesAhead() {
    SharedAtlasAhead() = nullptr;
    SharedAtlasDecode() = {};
}

void LoadFirstScene() {
    Host::Current().frameCap = Service<Platform::Preferences>().GetInt("FrameCap", Host::Current().frameCap);
    std::shared_ptr<Bundle> resources = std::exchange(PreparedResources(), nullptr);
    Resources::Use(resources ? std::move(resources) : Bundle::Open(ResourcesFile()));
    // The package's own font files, which updates never replace. The windows of start-up draw with them as they
    // stand; from the UI module's start, labels share the font of its bundle, which names these files too and so is
    // this font.
    SetFontFolder(Platform::PackageFolder() / "fonts");
    SetDefaultFont(std::make_shared<Font>(Platform::PackageFolder() / "fonts"));
    UiRoot::Create();
    Modules::SceneTree::Create();

    Node& entry = Node::Create("GameEnter");
    entry.AddComponent<GameConfig>();
    // Read now, so that a bad configuration stops the start with its message.
    PackageConfig::Current();
    entry.AddComponent<Updater>();
    entry.AddComponent<GameEnter>();
}
