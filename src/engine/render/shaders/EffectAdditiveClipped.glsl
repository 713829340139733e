#pragma name Effect/Additive 1
#define ADDITIVE
#define CLIP_TO_AREA
#pragma include Effect
