/// The functions that icons, banners and tasks open by name.
#pragma once

#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(FunctionOpenType, int32_t, None, OpenUI, EnterScene, PlayAnimation, Max);

struct Item_t_functions {
    uint32_t f_ID = 0;
    std::string f_Key;
    FunctionOpenType f_Type{};
    /// "window|argument|..." or "scene id|function to open on arrival".
    std::string f_Param;
    /// The conditions (`Config_t_function_open`) that must all hold.
    std::string f_FuncID;
    FIELDS(f_ID, f_Key, f_Type, f_Param, f_FuncID)
};

class Config_t_functions : public KeyedTable<Config_t_functions, &Item_t_functions::f_Key> {
public:
    const Index& Dict() const { return ConfigDic(); }
    Found<const Row> GetConfigByKey(const std::string& key) const { return GetConfig(key); }
};

}  // namespace Common
