#pragma name Effect/Blend 1
#define CLIP_TO_AREA
#pragma include Effect
