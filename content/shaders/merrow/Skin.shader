// Bare skin. _SkinColor tints _MainTex as far as the red of _ChannlTex says, so that socks keep their own colour.
#pragma name Merrow/Merrow-Skin
#pragma default _SkinColor 0.588 0.588 0.588 1
#define SKIN_GAIN (255.0 / 150.0)  // A skin colour of 150 grey leaves the picture as it is.
#pragma default _RimColor 1 0.8 0.85 0.12
#define PORTRAIT_LIGHT
#pragma include Lighting

#ifdef VERTEX
void main() { LightVertex(); }
#else
uniform vec4 _SkinColor;
uniform sampler2D _ChannlTex;

void main() {
    vec3 tint = mix(vec3(1.0), _SkinColor.rgb * SKIN_GAIN, texture(_ChannlTex, v_uv).r);
    o_color = Shade(vec4(MainTexture(v_uv).rgb * v_color.rgb * tint, 1.0));
}
#endif
