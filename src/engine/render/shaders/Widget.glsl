// What the interface's shaders share: tinted vertices that fade out at the edges of the panels around them.
#pragma queue 3000
#pragma blend on
#pragma depth test
#pragma cull off

varying vec2 v_uv;
varying vec4 v_color;
#if CLIP_COUNT > 0
varying vec2 v_clipPlaces[CLIP_COUNT];  // From -1 to 1 inside each region.
#endif

#ifdef VERTEX
#if CLIP_COUNT > 0
uniform mat4 u_clipMatrices[CLIP_COUNT];
#endif

void PlaceVertex() {
    vec4 position = vec4(ObjectToWorld() * vec4(a_position, 1.0), 1.0);
    v_uv = MainUv();
    v_color = a_color;
#if CLIP_COUNT > 0
    for (int i = 0; i < CLIP_COUNT; ++i) v_clipPlaces[i] = (u_clipMatrices[i] * position).xy;
#endif
    gl_Position = u_viewProjection * position;
}
#else
#if CLIP_COUNT > 0
uniform vec2 u_clipSharpness[CLIP_COUNT];
#endif

// How bright each primary looks, in thousandths: the weights of broadcast television's luma.
const vec3 kLumaWeights = vec3(299.0, 587.0, 114.0) / 1000.0;

// A pure black tint gives shades of grey.
vec4 SpriteColor() {
    vec4 texel = MainTexture(v_uv);
#ifndef PREMULTIPLIED_TEXTURE
    texel.rgb *= texel.a;
#endif
    bool grey = v_color.r + v_color.g + v_color.b < 0.002;
    vec3 color = grey ? vec3(dot(texel.rgb, kLumaWeights)) : texel.rgb * v_color.rgb;
    return vec4(color, texel.a);
}

float Opacity() {
    float opacity = v_color.a;
#if CLIP_COUNT > 0
    for (int i = 0; i < CLIP_COUNT; ++i) {
        vec2 inside = (1.0 - abs(v_clipPlaces[i])) * u_clipSharpness[i];
        opacity *= clamp(min(inside.x, inside.y), 0.0, 1.0);
    }
#endif
    return opacity;
}
#endif
