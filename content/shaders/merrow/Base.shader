// Clothes, hair and faces: _MainTex, _Color, _EmissionColor and _RimColor.
#pragma name Merrow/Merrow-Base
#pragma cull off
#pragma untextured white
#pragma default _RimColor 1 0.85 1 0.16
#define PORTRAIT_LIGHT
#pragma include Lighting

#ifdef VERTEX
void main() { LightVertex(); }
#else
void main() { o_color = Shade(vec4(MainTexture(v_uv).rgb * v_color.rgb, 1.0)); }
#endif
