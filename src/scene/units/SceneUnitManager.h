/// Knows the current scene's interaction points, answers taps on the scene, and puts pooled models at points.
#pragma once

#include <map>

#include "scene/units/SceneFlagBase.h"

namespace Engine {
struct RayHit;
}

namespace Modules {

class ModulePoolManager;

class SceneUnitManager final : public Object {
public:
    SceneUnitManager();
    ~SceneUnitManager() override;

    /// Indexes the points of the scene that has just loaded.
    void OnEnterScene();
    /// Forgets everything about the scene that is being left.
    void Clean();
    void OnQuitScene() { Clean(); }

    Handle<SceneFlagBase> GetSceneFlagBase(FlagType type, const std::string& funckey) const;
    Handle<Node> UnitActionRoot() const { return m_unitActionRoot; }
    /// Only the club has furniture.
    Handle<Node> SceneFurnitureRoot() const { return m_sceneFurnitureRoot; }
    /// Makes `node` act as `point` does.
    static void CopyFlagBase(Node& node, const SceneFlagBase& point);

    void DoClickUnit(const RayHit& hit);
    /// Walks to the point, and acts on arrival.
    void OnUnitClicked(SceneFlagBase& point);

    // ---- Models at points. A scene without points has no pools, and these do nothing there.

    void AddSingleModule(const std::string& name, FlagType type, const std::string& funckey, Action<Node&> onLoaded);
    void LoadSingleModule(const std::string& name, Node& parent, Action<Node&> onLoaded);
    bool TryDestroyModule(const std::string& name, Node& instance);
    bool TryDestroyModule(const std::string& name, uint32_t pointID, FlagType type);

private:
    static constexpr const char* RootPathSuffix = "_Utility(Clone)";
    static constexpr const char* ActionRootPathSuffix = "_Utility(Clone)/UnitAction";

    static void OnGroundClicked(const Vec3& point);
    static void ShowInvitation(std::string_view roleID, const Vec3& screenPosition);
    void OnFinishMove();
    static void OpenPoint(const SceneFlagBase& point);
    static void PlayActionAt(const SceneFlagBase& point);

    Handle<Node> m_unitActionRoot;
    Handle<Node> m_sceneFurnitureRoot;
    std::map<std::pair<FlagType, std::string>, Handle<SceneFlagBase>> UnitCollection;
    Owned<ModulePoolManager> mModulePoolManager;
    /// The point that the player is walking to.
    Handle<SceneFlagBase> tempFlagBase;
};

}  // namespace Modules
