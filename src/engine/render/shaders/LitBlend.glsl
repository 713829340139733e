// Lit surfaces that can be seen through, such as glass and water.
#pragma name Lit/Blend
#pragma queue 3000
#pragma blend on
#pragma depth test
#pragma include Lighting

#ifdef VERTEX
void main() { LightVertex(); }
#else
void main() { o_color = Shade(MainTexture(v_uv) * v_color); }
#endif
