/*
 * Supplies the bubble dance with note widgets, rings, hold effects and hit bursts, all placed
 * under one note root. LoadEffects starts two or three loads, and loadEffectCallback turns their
 * results into templates once the last has reported, so this and SetTemplates must come before the
 * first request. Rings, hold effects and bursts wait hidden in queues and are handed out again,
 * while a note widget is made anew for each request. A burst starts from an event: GetBoomObj
 * shows it, and its BubbleNoteBoom timer returns it through DisposeBoomObj.
 */
#include "dance/bubble/BubbleNoteUIPool.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "dance/bubble/UI_BubbleNotes.h"
#include "data/tables/Config_t_dance_skin.h"
#include "engine/assets/Template.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/tweens/Tweener.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules {
namespace {

using namespace UI;

/// Out of sight, where returned widgets wait.
constexpr Vec3 kParking{3000, 0, 0};
/// Returned widgets of a kind kept; older ones are destroyed.
constexpr size_t kParkedWidgets = 5;

// Pairs an effect type with the name of its child in the burst asset; the critical types use names
// ending in _b, so Boom_BlueCrit is looked up as Boom_Blue_b. A name that differs from the asset
// leaves that type without a template.
constexpr std::array<std::pair<eBoomEffectType, const char*>, 6> kBoomChildren{{
    {eBoomEffectType::Boom_Blue, "Boom_Blue"},
    {eBoomEffectType::Boom_YellowLoop, "Boom_YellowLoop"},
    {eBoomEffectType::Boom_BlueCrit, "Boom_Blue_b"},
    {eBoomEffectType::Boom_YellowLoopCrit, "Boom_YellowLoop_b"},
    {eBoomEffectType::Boom_Yellow, "Boom_Yellow"},
    {eBoomEffectType::Boom_YellowCrit, "Boom_Yellow_b"},
}};

}  // namespace

// ---- Bursts

REFLECT(BubbleNoteBoom);

// Runs at every activation, so a reused burst gets a fresh start time and replays its tweens from
// the beginning.
void BubbleNoteBoom::OnEnable() {
    startTime = Time::Now();
    isNotify = false;
    for (Tweener* tween : GetNode().GetComponentsInTree<Tweener>()) tween->Replay();
}

void BubbleNoteBoom::OnUpdate() {
    if (isNotify || Time::Now() - startTime <= life) return;
    isNotify = true;
    // The call goes through a copy, so it stays valid even if finishCallback is reassigned while
    // it runs.
    const Action<eBoomEffectType, Node&> callback = finishCallback;
    callback(Type, GetNode());
}

// ---- The pool

BubbleNoteUIPool::BubbleNoteUIPool() {
    NoteRoot = UIManager::GetUIWnd(UIFlag::ui_dance_bubble)->GetNode().Child(0);
    noteLightingAsset =
        std::make_unique<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_DoubleLine");
    boomAsset = std::make_unique<EffectAssetBundleItem>(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_Boom_Bubble");
    for (const auto& [type, name] : kBoomChildren) boomObjQueueDic[type];
    Events().Subscribe(Bind(this, &BubbleNoteUIPool::GetBoomObj));
}

BubbleNoteUIPool::~BubbleNoteUIPool() = default;

void BubbleNoteUIPool::LoadEffects(Action<> callback) {
    loadFinishCallback = std::move(callback);
    totalEffectCount = 2;
    loadEffectCount = 0;
    if (Clients().CPlayer().RoleInfo()) skinID = static_cast<uint16_t>(Clients().CPlayer().Beautify().DanceSkinID);
    const auto skin = Config_t_dance_skin::Instance()->GetConfig(skinID);
    const bool hasAtlas = skin && skin->f_BubbleAtlas != 0;
    // The total has to be final before the first Load below: were it still 2, two loads that
    // finish at once would complete the count without the skin.
    if (hasAtlas) totalEffectCount = 3;

    noteLightingAsset->Load(Bind(this, &BubbleNoteUIPool::loadEffectCallback));
    boomAsset->Load(Bind(this, &BubbleNoteUIPool::loadEffectCallback));
    if (!hasAtlas) return;
    skinAssetItem = std::make_unique<UITemplateAssetBundleItem>("bubble_skin_" + std::to_string(skinID));
    skinAssetItem->Load(Bind(this, &BubbleNoteUIPool::loadEffectCallback));
}

// Shared by all the loads and counts failures too. With a skin the total is 3, so the first two
// calls return here and the third does the work.
void BubbleNoteUIPool::loadEffectCallback() {
    if (++loadEffectCount != totalEffectCount) return;
    if (skinAssetItem && skinAssetItem->Template) {
        skinGo = SceneObjectExtensionMethods::AddChild(NoteRoot, *skinAssetItem->Template);
        skinGo->SetActive(false);
        if (const Handle<Sprite> sprite = skinGo->GetComponentInTree<Sprite>()) skinAtlas = sprite->GetAtlas();
    } else if (skinAssetItem) {
        Log::Error("Note skin {} has no bubble atlas; its bubbles keep their own", skinID);
    }

    // Without the burst asset all templates become null, and MakeFrom then hands out empty nodes,
    // so callers need no check of their own.
    const Handle<Node> effects = boomAsset->Template ? Handle<Node>(boomAsset->Template->Root()) : nullptr;
    if (!effects) Log::Error("The bubble mode has no bursts");
    for (const auto& [type, name] : kBoomChildren) {
        boomTemplates[type] = effects ? effects->Find(name) : nullptr;
        if (effects && !boomTemplates[type]) Log::Error("The bubble bursts have no {}", name);
    }
    critRoundTemplate = effects ? effects->Find("CritJudgeCircle") : nullptr;
    if (!noteLightingAsset->Template) Log::Error("The bubble mode has no link line");
    const Action<> finished = loadFinishCallback;
    finished();
}

void BubbleNoteUIPool::SetTemplates(Templates templates) {
    m_templates = std::move(templates);
}

// The node comes back inactive when it is copied from a template; callers place it first and then
// activate it.
Node& BubbleNoteUIPool::MakeFrom(const Handle<Node>& original) {
    Node& node = original ? InstantiateInactive(*original, NoteRoot) : Node::Create("Missing", NoteRoot);
    // Named like its template, without the suffix that copies get.
    if (original) node.SetName(original->Name());
    // Drawn by the interface's camera, as its parent is.
    node.SetLayerOfTree(NoteRoot->Layer());
    node.AddComponent<UIParticlesEffectAutoSort>();
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    // Destroy finds nodes through this list, so whatever is made under the note root has to be
    // entered here.
    made.emplace_back(node);
    return node;
}

// Throws when SetTemplates has not supplied this kind. The template must carry the Widget
// component, since the result is dereferenced unchecked. Burst type and skin are set before the
// final activation; skin 0 leaves the widget's own look.
template <class Widget>
Widget& BubbleNoteUIPool::MakeWidget(const std::shared_ptr<Template>& original, eBoomEffectType boomEffect) {
    if (!original) throw Error("a bubble note has no template");
    Node& node = SceneObjectExtensionMethods::AddChild(NoteRoot, *original);
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    made.emplace_back(node);
    Widget& widget = *node.GetComponent<Widget>();
    widget.BoomType = boomEffect;
    if (skinID != 0) widget.SetSkin(skinID, skinAtlas);
    node.SetActive(true);
    return widget;
}

UI_SingleNote& BubbleNoteUIPool::GetSingleNote(eBoomEffectType boomEffect) {
    return MakeWidget<UI_SingleNote>(m_templates.single, boomEffect);
}

UI_SlideNote& BubbleNoteUIPool::GetSlideNote(eBoomEffectType boomEffect) {
    return MakeWidget<UI_SlideNote>(m_templates.slide, boomEffect);
}

UI_LongNote& BubbleNoteUIPool::GetLongNote(eBoomEffectType boomEffect) {
    return MakeWidget<UI_LongNote>(m_templates.longNote, boomEffect);
}

UI_DoubleNote& BubbleNoteUIPool::GetDoubleNote(int /*comboLvl*/, eBoomEffectType boomEffect) {
    UI_DoubleNote& widget = MakeWidget<UI_DoubleNote>(m_templates.doubleNote, boomEffect);
    if (noteLightingAsset->Template) {
        Node& line = SceneObjectExtensionMethods::AddChild(widget.GetNode(), *noteLightingAsset->Template);
        line.AddComponent<UIParticlesEffectAutoSort>();
        widget.lineObj = line;
    }
    // Replaces the zero position from MakeWidget, which gives double notes a different depth from
    // the other kinds.
    widget.GetNode().SetLocalPosition({0, 0, 1});
    return widget;
}

// Moves a returned widget out of sight and clears it. A widget already queued is ignored,
// otherwise one node could hold two places and be destroyed while still listed. The sixth parked
// widget pushes out the first, never the one just returned.
void BubbleNoteUIPool::Park(UI_BubbleNoteBase& widget, std::deque<Handle<Node>>& queue) {
    const Handle<Node> node = widget.GetNode();
    if (std::ranges::count(queue, node) > 0) return;
    node->SetLocalPosition(kParking);
    widget.ClearData();
    queue.push_back(node);
    if (queue.size() <= kParkedWidgets) return;
    if (const Handle<Node> oldest = queue.front()) oldest->Destroy();
    queue.pop_front();
}

void BubbleNoteUIPool::DisposeSingleNote(UI_SingleNote& ui_note) {
    Park(ui_note, singleNoteQueue);
    // The exchange empties the field before the ring is queued, so disposing of the same note
    // twice cannot queue its ring twice.
    if (ui_note.critRound) DisposeCritRound(*std::exchange(ui_note.critRound, nullptr));
}

void BubbleNoteUIPool::DisposeSlideNote(UI_SlideNote& ui_note) {
    Park(ui_note, slideNoteQueue);
    if (ui_note.critRound) DisposeCritRound(*std::exchange(ui_note.critRound, nullptr));
}

void BubbleNoteUIPool::DisposeDoubleNote(UI_DoubleNote& ui_note) {
    Park(ui_note, doubleNoteQueue);
    if (ui_note.critRound_1) DisposeCritRound(*std::exchange(ui_note.critRound_1, nullptr));
    if (ui_note.critRound_2) DisposeCritRound(*std::exchange(ui_note.critRound_2, nullptr));
}

void BubbleNoteUIPool::DisposeLongNote(UI_LongNote& ui_note) {
    Park(ui_note, longNoteQueue);
    if (ui_note.critRound) DisposeCritRound(*std::exchange(ui_note.critRound, nullptr));
}

Node& BubbleNoteUIPool::GetCritRoundObj() {
    Node* ring = nullptr;
    // Handles whose node has since been destroyed yield null and are dropped until a living ring
    // turns up or the queue is empty.
    while (!ring && !critRoundQueue.empty()) {
        ring = critRoundQueue.front().Get();
        critRoundQueue.pop_front();
    }
    if (!ring) ring = &MakeFrom(critRoundTemplate);
    ring->SetActive(true);
    return *ring;
}

void BubbleNoteUIPool::DisposeCritRound(Node& obj) {
    // Back under the note root, the ring no longer depends on the bubble it was attached to and
    // survives when Park destroys that widget.
    obj.SetParent(NoteRoot);
    obj.SetActive(false);
    critRoundQueue.emplace_back(obj);
}

Node& BubbleNoteUIPool::GetLongHoldObj(float x, float y) {
    Node* hold = nullptr;
    while (!hold && !longHoldQueue.empty()) {
        hold = longHoldQueue.front().Get();
        longHoldQueue.pop_front();
    }
    if (!hold) hold = &MakeFrom(boomTemplates[eBoomEffectType::Boom_YellowLoop]);
    hold->SetLocalPosition({x, y, 0});
    hold->SetActive(true);
    return *hold;
}

void BubbleNoteUIPool::DisposeLongHoldObj(Node& obj) {
    obj.SetActive(false);
    longHoldQueue.emplace_back(obj);
}

// Handles the burst event: takes a waiting node of that type or makes one with a timer. Type and
// callback are set again on each use, before the timer can run.
void BubbleNoteUIPool::GetBoomObj(const Event::BubbleShowBoomEventArgs& e) {
    std::deque<Handle<Node>>& queue = boomObjQueueDic[e.EffectType];
    Node* boom = nullptr;
    while (!boom && !queue.empty()) {
        boom = queue.front().Get();
        queue.pop_front();
    }
    if (!boom) {
        boom = &MakeFrom(boomTemplates[e.EffectType]);
        boom->AddComponent<BubbleNoteBoom>();
    }
    boom->SetLocalPosition({e.PosX, e.PosY, 0});
    BubbleNoteBoom& timer = *boom->GetComponent<BubbleNoteBoom>();
    timer.Type = e.EffectType;
    timer.finishCallback = Bind(this, &BubbleNoteUIPool::DisposeBoomObj);
    // Switching off and on guarantees a real activation, which is what makes OnEnable restart the
    // timer and tweens.
    boom->SetActive(false);
    boom->SetActive(true);
}

void BubbleNoteUIPool::DisposeBoomObj(eBoomEffectType type, Node& obj) {
    obj.SetActive(false);
    boomObjQueueDic[type].emplace_back(obj);
}

// Unsubscribes first so that no event can make a burst during the teardown. Nothing may be
// requested afterwards, as GetDoubleNote reads noteLightingAsset, which is null from here on.
void BubbleNoteUIPool::Destroy() {
    Events().Unsubscribe(Bind(this, &BubbleNoteUIPool::GetBoomObj));
    for (const Handle<Node>& node : made) {
        // Widgets that Park has already destroyed are still listed, but their handles are null.
        if (node) node->Destroy();
    }
    made.clear();
    for (auto* queue :
         {&singleNoteQueue, &slideNoteQueue, &doubleNoteQueue, &longNoteQueue, &longHoldQueue, &critRoundQueue}) {
        queue->clear();
    }
    boomObjQueueDic.clear();
    boomTemplates.clear();
    noteLightingAsset.reset();
    boomAsset.reset();
    // The skin copy was never entered in the list of made nodes, so it needs its own removal.
    if (skinGo) skinGo->Destroy();
    skinAtlas = nullptr;
    skinAssetItem.reset();
}

}  // namespace Modules
