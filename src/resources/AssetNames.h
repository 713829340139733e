/// The names of effect and stage templates.
#pragma once

namespace EffectNameDefine {
// In "Login_UI/".
inline constexpr char UI_LoginPlay[] = "Play";
inline constexpr char UI_Login[] = "DengLuJieMian";
// In "LuckyClub_UI/".
inline constexpr char UI_StartTurn[] = "Choujiang";
inline constexpr char UI_StopTurn[] = "Choujiang_chixu";
inline constexpr char UI_MagicBookAnimation[] = "MoFaShu_choujiang";
inline constexpr char UI_TurnItem[] = "WuPin_xy";
// In "Task_UI/".
inline constexpr char UI_RandomTask1[] = "SuiJiRenWu_standby";
inline constexpr char UI_RandomTask2[] = "SuiJiRenWu_play";
// In "Dance_UI/".
inline constexpr char UI_FunctionTips[] = "ZhiYin";
// In "Icon_UI/".
inline constexpr char UI_LevelUP[] = "Shengji_UI";
// No window shows this one.
inline constexpr char UI_DaTing[] = "UI_DaTing";
}  // namespace EffectNameDefine

namespace StageDefine {
inline constexpr char BaBanHua[] = "BaBanHua";
inline constexpr char FengShuYeXia[] = "FengShuYeXia";
inline constexpr char HeFengHongSan[] = "HeFengHongSan";
inline constexpr char htys[] = "htys";
inline constexpr char kejiyinyue[] = "kejiyinyue";
inline constexpr char LaoHuJi[] = "LaoHuJi";
inline constexpr char XiaoYuanLanQiu[] = "XiaoYuanLanQiu";
inline constexpr char TestStage[] = "TestStage";
}  // namespace StageDefine
