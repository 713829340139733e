#pragma name Effect/Blend
#pragma include Effect
