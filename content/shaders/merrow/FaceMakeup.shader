// Paints a face: the base picture, tinted by _SkinColor where _ChannlTex is red, under the face detail (part 4), the
// lips (3), the eyes (1) and the eyebrows (2).
// A part's _Offset is where its centre goes, from (0, 0) at the top left of the face to (1024, 1024). Its _RotScale
// holds degrees counter-clockwise and two scales; at scale 1 a picture of 512 pixels is as large as the face.
#pragma name Custom/FaceMakeup
#pragma include FullScreen
#pragma default _SkinColor 0.588 0.588 0.588 1
#define SKIN_GAIN (255.0 / 150.0)  // A skin colour of 150 grey leaves the picture as it is.
#pragma default _Part1_Tex clear
#pragma default _Part2_Tex clear
#pragma default _Part3_Tex clear
#pragma default _Part4_Tex clear

#ifdef FRAGMENT
uniform vec4 _SkinColor;
uniform sampler2D _ChannlTex, _Part1_Tex, _Part2_Tex, _Part3_Tex, _Part4_Tex;
uniform vec4 _Part1_Offset, _Part2_Offset, _Part3_Offset, _Part4_Offset;
uniform vec4 _Part1_RotScale, _Part2_RotScale, _Part3_RotScale, _Part4_RotScale;

vec3 Lay(vec3 face, sampler2D part, vec4 offset, vec4 rotScale) {
    vec2 size = vec2(textureSize(part, 0)) * rotScale.yz / 512.0;
    if (size.x * size.y == 0.0) return face;

    vec2 fromCentre = v_uv - vec2(offset.x, 1024.0 - offset.y) / 1024.0;
    float turn = radians(rotScale.x);
    vec2 uv = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * fromCentre / size + 0.5;
    vec4 paint = textureLod(part, uv, 0.0);
    return uv == clamp(uv, 0.0, 1.0) ? mix(face, paint.rgb, paint.a) : face;
}

void main() {
    vec3 face = MainTexture(v_uv).rgb * mix(vec3(1.0), _SkinColor.rgb * SKIN_GAIN, texture(_ChannlTex, v_uv).r);
    face = Lay(face, _Part4_Tex, _Part4_Offset, _Part4_RotScale);
    face = Lay(face, _Part3_Tex, _Part3_Offset, _Part3_RotScale);
    face = Lay(face, _Part1_Tex, _Part1_Offset, _Part1_RotScale);
    face = Lay(face, _Part2_Tex, _Part2_Offset, _Part2_RotScale);
    o_color = vec4(face, 1.0);
}
#endif
