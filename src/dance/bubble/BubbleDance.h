/// A round of the bubble mode: numbered bubbles appear at places of the screen, each with a ring that closes on it, and
/// are tapped, held or swiped as the ring closes.
#pragma once

#include "dance/DanceBase.h"

class UITemplateAssetBundleItem;

namespace Engine {
class Template;
}

namespace Modules {

namespace Event {
struct BubbleChangeNumbActiveEventArgs;
}

class BubbleNoteController;
class BubbleNoteUIPool;

class BubbleDance final : public DanceBase {
public:
    BubbleDance();
    ~BubbleDance() override;

    void Update() override;
    void Dispose() override;
    void OnEndDance() override;

    Handle<BubbleNoteController> Controller() const { return noteCtrl.get(); }

private:
    void RegisterMessenger() override;
    Routine LoadOther() override;
    void BeginDance() override;
    void OnChangeNumbActive(const Event::BubbleChangeNumbActiveEventArgs& event);
    /// By the order of the templates' names.
    std::shared_ptr<Template>* TemplateField(size_t index);

    Owned<BubbleNoteController> noteCtrl;
    Owned<BubbleNoteUIPool> notePool;
    /// The loaders of the four note templates.
    std::vector<std::unique_ptr<UITemplateAssetBundleItem>> m_assets;
    std::shared_ptr<Template> singleNote, slideNote, doubleNote, longNote;
};

}  // namespace Modules
