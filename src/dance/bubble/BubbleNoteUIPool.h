/// Makes and takes back what the bubble mode shows: the note widgets, the critical rings, the hold effects of long
/// notes and the hit bursts, all under the bubble window's note root.
#pragma once

#include <deque>
#include <map>

#include "dance/bubble/BubbleEvents.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

class EffectAssetBundleItem;
class UITemplateAssetBundleItem;

namespace Engine {
class Atlas;
class Template;
}  // namespace Engine

namespace Modules::UI {
class UI_BubbleNoteBase;
class UI_SingleNote;
class UI_DoubleNote;
class UI_LongNote;
class UI_SlideNote;
}  // namespace Modules::UI

namespace Modules {

/// Parks a hit burst when it has been shown for its life.
class BubbleNoteBoom final : public Component {
    REFLECTED(BubbleNoteBoom, Component)

    /// Seconds on the frame clock.
    double startTime = 0;
    float life = 0.5f;
    Action<eBoomEffectType, Node&> finishCallback;
    bool isNotify = false;
    eBoomEffectType Type = eBoomEffectType::None;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

class BubbleNoteUIPool final : public Object {
public:
    /// The note widgets' templates, which the round loads.
    struct Templates {
        std::shared_ptr<Template> single, slide, doubleNote, longNote;
    };

    /// Compares effect types by their numbers.
    struct BoomEffectEnumComparer {
        bool operator()(eBoomEffectType a, eBoomEffectType b) const {
            return static_cast<int32_t>(a) < static_cast<int32_t>(b);
        }
    };

    /// The bubble window must be open: its first child becomes the note root.
    BubbleNoteUIPool();
    ~BubbleNoteUIPool() override;

    /// Loads the link line, the bursts and the player's note skin. Calls `callback` once, when all have loaded or
    /// failed to; a missing effect is logged, and the dance goes on without it.
    void LoadEffects(Action<> callback);
    /// Before the first bubble.
    void SetTemplates(Templates templates);

    UI::UI_SingleNote& GetSingleNote(eBoomEffectType boomEffect);
    UI::UI_SlideNote& GetSlideNote(eBoomEffectType boomEffect);
    UI::UI_LongNote& GetLongNote(eBoomEffectType boomEffect);
    UI::UI_DoubleNote& GetDoubleNote(int comboLvl, eBoomEffectType boomEffect);
    void DisposeSingleNote(UI::UI_SingleNote& ui_note);
    void DisposeSlideNote(UI::UI_SlideNote& ui_note);
    void DisposeDoubleNote(UI::UI_DoubleNote& ui_note);
    void DisposeLongNote(UI::UI_LongNote& ui_note);

    /// Whether a critical bubble's ring can be shown: without its effect the closing circle stays.
    bool HasCritRound() const { return bool(critRoundTemplate); }
    Node& GetCritRoundObj();
    void DisposeCritRound(Node& obj);
    /// At a place under the note root.
    Node& GetLongHoldObj(float x, float y);
    void DisposeLongHoldObj(Node& obj);
    void DisposeBoomObj(eBoomEffectType type, Node& obj);
    /// Also the objects that are out.
    void Destroy();

    Handle<Node> NoteRoot;
    uint16_t skinID = 0;
    std::shared_ptr<Atlas> skinAtlas;

private:
    /// Answers `BubbleShowBoomEventArgs`.
    void GetBoomObj(const Event::BubbleShowBoomEventArgs& e);
    void loadEffectCallback();
    /// An effect, hidden; an empty node stands in for one that could not be loaded.
    Node& MakeFrom(const Handle<Node>& original);
    template <class Widget>
    Widget& MakeWidget(const std::shared_ptr<Template>& original, eBoomEffectType boomEffect);
    void Park(UI::UI_BubbleNoteBase& widget, std::deque<Handle<Node>>& queue);

    Templates m_templates;
    std::deque<Handle<Node>> singleNoteQueue, slideNoteQueue, doubleNoteQueue, longNoteQueue;
    std::deque<Handle<Node>> longHoldQueue;
    std::unique_ptr<EffectAssetBundleItem> noteLightingAsset;
    std::unique_ptr<EffectAssetBundleItem> boomAsset;
    std::map<eBoomEffectType, Handle<Node>, BoomEffectEnumComparer> boomTemplates;
    std::map<eBoomEffectType, std::deque<Handle<Node>>, BoomEffectEnumComparer> boomObjQueueDic;
    Handle<Node> critRoundTemplate;
    std::deque<Handle<Node>> critRoundQueue;
    /// Everything made, so that nothing outlives the pool.
    std::vector<Handle<Node>> made;
    Action<> loadFinishCallback;
    std::unique_ptr<UITemplateAssetBundleItem> skinAssetItem;
    /// A hidden copy of the skin's template, which holds its atlas.
    Handle<Node> skinGo;
    int32_t totalEffectCount = 0;
    int32_t loadEffectCount = 0;
};

}  // namespace Modules
