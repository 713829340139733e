// Pass 0 samples down, and pass 1 blurs along _BlurDirection, (0, 1) for vertically and (1, 0) for horizontally: the
// two directions share one program, which a software driver builds once. _DownSampleValue is the spread in texels.
#pragma name Blur/RapidBlurEffect
#pragma include FullScreen

#ifdef FRAGMENT
uniform float _DownSampleValue;
uniform vec2 _BlurDirection;

vec4 BothSides(vec2 offset) { return MainTexture(v_uv + offset) + MainTexture(v_uv - offset); }

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
#if PASS == 0
    o_color = (BothSides(texel) + BothSides(vec2(texel.x, -texel.y))) * 0.25;
#else
    vec2 stride = texel * _DownSampleValue * _BlurDirection;
    o_color = MainTexture(v_uv) * 0.36 + BothSides(stride) * 0.23 + BothSides(stride * 2.0) * 0.09;
#endif
}
#endif
