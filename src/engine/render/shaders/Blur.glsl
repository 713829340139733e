// Pass 0 samples down, pass 1 blurs vertically and pass 2 horizontally. _DownSampleValue is the spread in texels.
#pragma name Blur/RapidBlurEffect
#pragma include FullScreen

#ifdef FRAGMENT
uniform float _DownSampleValue;

vec4 BothSides(vec2 offset) { return MainTexture(v_uv + offset) + MainTexture(v_uv - offset); }

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
#if PASS == 0
    o_color = (BothSides(texel) + BothSides(vec2(texel.x, -texel.y))) * 0.25;
#else
    vec2 stride = texel * _DownSampleValue * (PASS == 1 ? vec2(0.0, 1.0) : vec2(1.0, 0.0));
    o_color = MainTexture(v_uv) * 0.36 + BothSides(stride) * 0.23 + BothSides(stride * 2.0) * 0.09;
#endif
}
#endif
