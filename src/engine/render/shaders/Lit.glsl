// Lit surfaces: _MainTex, _Color, _EmissionColor and _RimColor.
#pragma name Lit
#pragma include Lighting

#ifdef VERTEX
void main() { LightVertex(); }
#else
void main() { o_color = Shade(vec4(MainTexture(v_uv).rgb * v_color.rgb, 1.0)); }
#endif
