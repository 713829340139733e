#pragma name Effect/Additive
#define ADDITIVE
#pragma include Effect
