/*
 * Keeps player and pet previews in two maps by number, and at most one workshop view, and updates
 * them all from its own `OnUpdate`. Showing a preview creates a holder node, stores the preview,
 * places it by its number, starts its load and then hands it to the caller. Ending one takes it
 * out of its map before destroying it. `Initialize` must run first, since it finds the node under
 * which the holders are made.
 */
#include "character/preview/UIPlayerManager.h"

#include "character/preview/PetWorkModelCtrl.h"
#include "character/preview/UIPet.h"
#include "character/preview/UIPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

/// Previews stand in rows, too far apart for one's camera to see another.
constexpr float kSpacing = 20;
// Pets and players are numbered separately, so pet 3 and player 3 both stand at x = 60; the height
// keeps them apart.
constexpr float kPetRowHeight = 100;

template <class Preview>
using Previews = std::map<uint32_t, Owned<Preview>>;

/// An update may call a window back, which may show or end previews.
template <class Preview>
void UpdateAll(const Previews<Preview>& previews) {
    // The next entry is looked up by number after the update, because an iterator kept across it
    // could point to a preview that has ended. With 3, 5 and 7 in the map, if updating 3 ends 5,
    // the search goes on to 7.
    for (auto next = previews.begin(); next != previews.end();) {
        const uint32_t number = next->first;
        next->second->Update();
        next = previews.upper_bound(number);
    }
}

template <class Preview>
void DestroyOne(Previews<Preview>& previews, uint32_t number) {
    // An unknown number extracts nothing. A known one has left the map by the time `Destroy` runs,
    // so asking again for the same number does nothing.
    if (const auto entry = previews.extract(number)) entry.mapped()->Destroy();
}

template <class Preview>
void DestroyAll(Previews<Preview>& previews) {
    while (!previews.empty()) DestroyOne(previews, previews.begin()->first);
}

}  // namespace

REFLECT(UIPlayerManager);

void UIPlayerManager::Initialize() {
    if (uiPlayManager) uiPlayManager->GetNode().Destroy();
    Node& node = Resources::Load<Template>("Prefabs/UIPlayerManager")->Instantiate();
    node.SetName("UIPlayerManager");
    node.SetPersistent(true);
    uiPlayManager = node.GetComponent<UIPlayerManager>();
    uiPlayManager->m_ModelRoot = node.Find("Root/PlayerPosRoot");
}

UIPlayerManager::UIPlayerManager() = default;
UIPlayerManager::~UIPlayerManager() = default;

void UIPlayerManager::OnUpdate() {
    UpdateAll(m_playersDic);
    UpdateAll(m_petDic);
    if (m_petWorkCtrl) m_petWorkCtrl->Update();
}

void UIPlayerManager::OnDestroy() {
    DestroyAll(m_playersDic);
    DestroyAll(m_petDic);
    DestroyPetWorkModel();
}

UIPlayer& UIPlayerManager::AddPlayer(Node& holder, const ShowModelData& data,
                                     std::shared_ptr<Client::ClientPetData> petData) {
    Owned<UIPlayer> preview = MakeOwned<UIPlayer>(holder, data, std::move(petData));
    // The number is read before the move, which leaves `preview` empty.
    const uint32_t number = preview->Number();
    return *(m_playersDic[number] = std::move(preview));
}

UIPlayer& UIPlayerManager::AddPlacedPlayer(const ShowModelData& data, std::shared_ptr<Client::ClientPetData> petData) {
    Node& holder = Node::Create("Player", m_ModelRoot);
    UIPlayer& preview = AddPlayer(holder, data, std::move(petData));
    // The place can be set only now, since the preview draws its number in its constructor. Number
    // 3 gives x = 60.
    holder.SetLocalPosition({static_cast<float>(preview.Number()) * kSpacing, 0, 0});
    return preview;
}

void UIPlayerManager::ShowUIPlayer(const ShowModelData& playerData, Action<UIPlayer&> complete,
                                   std::shared_ptr<Client::ClientPetData> petData) {
    UIPlayer& preview = AddPlacedPlayer(playerData, std::move(petData));
    preview.LoadModel();
    // The preview is already in the map, so the callback may end it by number. What the callback
    // asks of a model still loading is queued.
    complete(preview);
}

void UIPlayerManager::DestroyUIPlayer(uint32_t number) {
    DestroyOne(m_playersDic, number);
}

void UIPlayerManager::ShowUICouple(const ShowModelData& player1, const ShowModelData& player2,
                                   Action<UIPlayer&, UIPlayer&> callBack) {
    UIPlayer& first = AddPlacedPlayer(player1, nullptr);
    first.LoadModel();
    // The partner hangs from the first avatar's root, so turns and offsets of that root move both.
    // It still has its own number and entry, and is updated and ended separately.
    UIPlayer& second = AddPlayer(Node::Create("Partner", first.PlayerModelTrans()), player2, nullptr);
    second.LoadModel();
    callBack(first, second);
}

void UIPlayerManager::ShowUIPet(std::shared_ptr<Client::ClientPetData> petData, Action<UIPet&> complete) {
    Node& holder = Node::Create("Pet", m_ModelRoot);
    Owned<UIPet> created = MakeOwned<UIPet>(holder, std::move(petData));
    UIPet& preview = *created;
    m_petDic[preview.Number()] = std::move(created);
    holder.SetLocalPosition({static_cast<float>(preview.Number()) * kSpacing, kPetRowHeight, 0});
    preview.LoadModel();
    complete(preview);
}

void UIPlayerManager::DestroyUIPet(uint32_t number) {
    DestroyOne(m_petDic, number);
}

PetWorkModelCtrl& UIPlayerManager::ShowPetWorkModel(const WorkingPets& datas, Node& assTag, int w, int h) {
    if (!m_petWorkCtrl) m_petWorkCtrl = MakeOwned<PetWorkModelCtrl>();
    m_petWorkCtrl->Show(datas, assTag, w, h);
    return *m_petWorkCtrl;
}

void UIPlayerManager::DestroyPetWorkModel() {
    // The view leaves the member first, so a second call finds nothing to destroy and
    // `ShowPetWorkModel` makes a new one.
    if (const Owned<PetWorkModelCtrl> view = std::move(m_petWorkCtrl)) view->Destroy();
}

}  // namespace Modules
