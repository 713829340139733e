/*
 * Builds the window's template item in a local and keeps it only if its template loads; every
 * early return leaves the object empty.
 */
#include "resources/ui/WindowAhead.h"

#include "core/utility/Strings.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "platform/Files.h"
#include "resources/BundleLoader.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/UILoaders.h"
#include "resources/ui/UIAssetAutoLoader.h"

WindowAhead::WindowAhead(std::string_view uiName) {
    auto window = std::make_unique<UITemplateAssetBundleItem>(uiName);
    if (!Platform::FileExists(BundleLoader::GetAssetPathBySyncLoad(Common::ToLower(window->FullPath())))) return;
    window->Load();
    if (!window->Template) return;
    if (const auto loader = window->Template->Root().GetComponent<UIAssetAutoLoader>())
        m_pictures = loader->DecodePicturesAhead();
    m_window = std::move(window);
}

// Defined here because `unique_ptr` needs the complete types, which the header only
// forward-declares; the pictures are destroyed before the window.
WindowAhead::~WindowAhead() = default;
