#include "resources/ui/CommonFontLoader.h"

#include "core/module/AppCoroutine.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Routine.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFont.h"
#include "resources/loaders/UILoaders.h"

REFLECT(CommonFontLoader);

using namespace Engine;

namespace {

// Drawing two large, dense characters once reads in the faces' outlines, so that a window that first shows such
// characters does not wait for them. It waits until the frame that shows the first window, the login window, has been
// drawn: that window would read them itself where it shows such characters, and where it shows none it need not wait
// for the drawing, some 15 ms.
constexpr const char* kPrerenderedText = "囧凸";
constexpr float kPrerenderSize = 1000;
constexpr int kFramesBeforePrerendering = 2;

Routine PrerenderOnceTheFirstWindowIsDrawn(Handle<LabelFont> font) {
    for (int frame = 0; frame < kFramesBeforePrerendering; ++frame) co_await NextFrame();
    if (font) font->Prerender(kPrerenderedText, kPrerenderSize);
}

/// The loader of a font that loaded lives as long as the world, and holds the font's bundle open.
struct SharedFont {
    std::unique_ptr<UITemplateAssetBundleItem> loader;
    Handle<Node> copy;
};

bool TakeFont(const UITemplateAssetBundleItem& loader) {
    const std::string bundle = loader.FullPath();
    if (!loader.Template) {
        Log::Error("CommonFontLoader Initialize, {} has no {}; labels keep the font of start-up", bundle,
                   CommonFontLoader::CommonFontName);
        return false;
    }
    Node& copy = InstantiateInactive(loader.Template->Root());
    copy.SetPersistent(true);
    const Handle<LabelFont> font = copy.GetComponent<LabelFont>();
    if (!font || !font->DynamicFont()) {
        copy.Destroy();
        Log::Error("CommonFontLoader Initialize, {} in {} has no font; labels keep the font of start-up",
                   CommonFontLoader::CommonFontName, bundle);
        return false;
    }
    Service<SharedFont>().copy = copy;
    CommonFontLoader::s_font = font;
    // The font's copy is inactive, and hosts no routines.
    Common::AppCoroutine::Coroutine().StartRoutine(PrerenderOnceTheFirstWindowIsDrawn(font));
    SetDefaultFont(font->DynamicFont());
    return true;
}

}  // namespace

Handle<LabelFont> CommonFontLoader::s_font;

void CommonFontLoader::Initialize() {
    SharedFont& shared = Service<SharedFont>();
    if (shared.copy) shared.copy->Destroy();
    s_font = nullptr;

    // The old loader goes first and closes the bundle, so that a restart after an update reads the new one.
    shared.loader = std::make_unique<UITemplateAssetBundleItem>(CommonFontName);
    shared.loader->Load();
    // Loads complete inside `Load`. A bundle without a font is not held, so that the next start tries it again.
    if (!TakeFont(*shared.loader)) shared.loader.reset();
}

void CommonFontLoader::TryInitFont() {
    if (!m_label) m_label = GetNode().GetComponent<Label>();
    if (m_label && !m_label->OwnFont() && s_font) m_label->SetFont(s_font->DynamicFont());
}
