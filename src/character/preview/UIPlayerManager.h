/// Keeps the models that windows show. Windows reach it as `AppInterface::UIModule->PlayerManager()`.
#pragma once

#include <map>

#include "character/preview/ShowModelData.h"
#include "engine/scene/Component.h"

namespace Modules {

namespace Client {
class ClientPetData;
}
class PetWorkModelCtrl;
class UIPet;
class UIPlayer;

/// By work position.
using WorkingPets = std::map<uint8_t, std::shared_ptr<Client::ClientPetData>>;

/// The callbacks run inside the call, whether or not the models have loaded. A window keeps a `Handle` to its preview,
/// and ends it by number; unknown numbers are ignored.
class IUIPlayerManager : public Component {
public:
    virtual void ShowUIPlayer(const ShowModelData& playerData, Action<UIPlayer&> complete,
                              std::shared_ptr<Client::ClientPetData> petData = {}) = 0;
    virtual void DestroyUIPlayer(uint32_t number) = 0;
    /// Both stand on one spot, in front of the first one's camera.
    virtual void ShowUICouple(const ShowModelData& player1, const ShowModelData& player2,
                              Action<UIPlayer&, UIPlayer&> callBack) = 0;
    virtual void ShowUIPet(std::shared_ptr<Client::ClientPetData> petData, Action<UIPet&> complete) = 0;
    virtual void DestroyUIPet(uint32_t number) = 0;
    /// Adds the pets to the one workshop view, whose picture has the size that its first caller asked for.
    virtual PetWorkModelCtrl& ShowPetWorkModel(const WorkingPets& datas, Node& assTag, int w, int h) = 0;
    virtual void DestroyPetWorkModel() = 0;
};

class UIPlayerManager final : public IUIPlayerManager {
    REFLECTED(UIPlayerManager, Component)

    /// Replaces any earlier manager, and with it all previews.
    static void Initialize();
    static Handle<UIPlayerManager> CuurUIPlayerManager() { return uiPlayManager; }

    UIPlayerManager();
    ~UIPlayerManager() override;

    void ShowUIPlayer(const ShowModelData& playerData, Action<UIPlayer&> complete,
                      std::shared_ptr<Client::ClientPetData> petData = {}) override;
    void DestroyUIPlayer(uint32_t number) override;
    void ShowUICouple(const ShowModelData& player1, const ShowModelData& player2,
                      Action<UIPlayer&, UIPlayer&> callBack) override;
    void ShowUIPet(std::shared_ptr<Client::ClientPetData> petData, Action<UIPet&> complete) override;
    void DestroyUIPet(uint32_t number) override;
    PetWorkModelCtrl& ShowPetWorkModel(const WorkingPets& datas, Node& assTag, int w, int h) override;
    void DestroyPetWorkModel() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    UIPlayer& AddPlayer(Node& holder, const ShowModelData& data, std::shared_ptr<Client::ClientPetData> petData);
    UIPlayer& AddPlacedPlayer(const ShowModelData& data, std::shared_ptr<Client::ClientPetData> petData);

    static inline Handle<UIPlayerManager> uiPlayManager;

    Handle<Node> m_ModelRoot;
    /// By number, which is also the order of their creation.
    std::map<uint32_t, Owned<UIPlayer>> m_playersDic;
    std::map<uint32_t, Owned<UIPet>> m_petDic;
    Owned<PetWorkModelCtrl> m_petWorkCtrl;
};

}  // namespace Modules
