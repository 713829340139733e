/// A red dot that shows while a node of a red-dot tree has a count.
///
///     UI_RedPoint::Create(*btnTask, 30, {25, 20, 0}, SystemType::TaskSystem, RedPointType::TaskSystem);
#pragma once

#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/RedPointWidget.h"

namespace Modules::Client {
struct RedPointInfo;
class RedPointSystemBase;
}  // namespace Modules::Client

namespace Modules::UI {

class UI_RedPoint final : public RedPointWidget {
    REFLECTED(UI_RedPoint, RedPointWidget)

    static void LoadTemplate();
    /// These give the dot that the parent already has, if any. They are empty when the template could not be loaded.
    static Handle<UI_RedPoint> Create(Node& parent);
    static Handle<UI_RedPoint> Create(Node& parent, int depth, const Vec3& position, SystemType type,
                                      const std::string& key);

    /// Follows this node in place of the last one.
    void BindFunc(SystemType type, const std::string& key);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Unbind();
    void Func(const Client::RedPointInfo& node);

    // A layout may set these, and the dot then binds itself.
    SystemType curType{};
    std::string curKey;
    FIELDS(curType, curKey)

    Handle<Client::RedPointSystemBase> m_tree;
};

}  // namespace Modules::UI
