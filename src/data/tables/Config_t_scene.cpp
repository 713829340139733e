/*
 * Finds scenes by id or type, with a fallback for unknown ids.
 */
#include "data/tables/Config_t_scene.h"

namespace Common {

SceneParam Config_t_scene::GetSceneParamByID(uint32_t id) const {
    const auto scene = GetConfig(id);
    // Resources "hall" give the utility name "hall_utility". An unknown id gives a value equal to
    // `SceneParam()`, with no suffix and an empty `config`.
    return scene ? SceneParam(*scene) : SceneParam();
}

std::string Config_t_scene::GetSceneRes(uint32_t id) const {
    const auto scene = GetConfig(id);
    return scene ? scene->f_Resources : std::string();
}

SceneType Config_t_scene::GetSceneTypeByID(uint32_t id) const {
    const auto scene = GetConfig(id);
    return scene ? scene->f_SceneType : SceneType::None;
}

RowList<Item_t_scene> Config_t_scene::GetSceneListByType(SceneType type) const {
    return ConfigDic().Where([type](const Row& row) { return row.f_SceneType == type; });
}

}  // namespace Common
