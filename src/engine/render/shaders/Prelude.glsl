// Put in front of every shader. `varying` is an output of the vertex stage and an input of the fragment stage.
// The renderer defines VERTEX or FRAGMENT, PASS, CLIP_COUNT, POINT_LIGHT_COUNT and, where they apply, TEXTURED,
// PREMULTIPLIED_TEXTURE, SKINNED, LIGHTMAPPED and FOG.
precision highp float;

uniform sampler2D _MainTex;

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec2 a_lightmapUv;
layout(location = 5) in vec4 a_joints;
layout(location = 6) in vec4 a_weights;

uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec4 _MainTex_ST;

#ifdef SKINNED
uniform mat3x4 u_bones[MAX_BONES];  // Transposed, so that each takes three vectors.

mat4x3 ObjectToWorld() {
    ivec4 joint = ivec4(a_joints);
    return transpose(u_bones[joint.x] * a_weights.x + u_bones[joint.y] * a_weights.y +
                     u_bones[joint.z] * a_weights.z + u_bones[joint.w] * a_weights.w);
}
#else
uniform mat4 u_model;

mat4x3 ObjectToWorld() { return mat4x3(u_model); }
#endif

vec2 MainUv() { return a_uv * _MainTex_ST.xy + _MainTex_ST.zw; }

#else
#define varying in

out vec4 o_color;  // Blending shaders write premultiplied alpha.

vec4 MainTexture(vec2 uv) {
#ifdef TEXTURED
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}
#endif
