/// The one way in to the game's functions, for icons, banners, tasks and interaction points alike.
///
///     FunctionOpen::Instance().OpenFunction("hud_charge");
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "core/module/IFunctionOpenModule.h"
#include "types/SceneType.h"

namespace Common {
struct SceneParam;
}

namespace Modules {

/// The local player's VIP level, which some functions require. The VIP feature answers as the program starts; until
/// then it reads 0.
uint8_t LocalVipLevel();
void AnswerLocalVipLevel(uint8_t (*answer)());

/// What a function that leads to a scene needs of the scenes and the rooms. Tests put their own in its place. The
/// room feature defines the operations that ask the room.
class SceneTravel {
public:
    virtual ~SceneTravel() = default;
    virtual SceneParam CurrentScene() const;
    /// May first ask the player. It ends in `OnSceneChanged` or in `ChangeGotoSceneState`.
    virtual void SendMsgEnterRoom(SceneType type);
    virtual bool IsInTargetRoom(SceneType type) const;
};

class FunctionOpen final : public IFunctionOpenModule, public Singleton<FunctionOpen> {
public:
    bool IsFuncOpen(const std::string& key, bool ShowTips) override;
    /// One row of `Config_t_function_open`. 0 always holds, and an id without a row never does.
    bool IsFuncOpen(uint32_t key, bool showTip);
    void OpenFunction(const std::string& key, UI::UIFlag preID, UI::UIFlag hide,
                      const FunctionArgs& args = {}) override;
    void OpenFunction(const std::string& key, const FunctionArgs& args = {}) override;

    void OnSceneChanged() override;
    void ChangeGotoSceneState() override;

    std::shared_ptr<SceneTravel> travel = std::make_shared<SceneTravel>();

private:
    void OpenUI(std::string_view param, const FunctionArgs& args, UI::UIFlag hide, UI::UIFlag pre);
    void EnterScene(std::string_view param, UI::UIFlag preID, UI::UIFlag hide);

    // The travel under way: whether there is one, where it leads, and the function to open there.
    bool gotoScene = false;
    SceneType TheEndEnter = SceneType::None;
    std::string Wait4OpenUI;
};

}  // namespace Modules
