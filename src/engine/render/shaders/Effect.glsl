// Unlit, see-through and two-sided: _MainTex, _Color and _TintColor. ADDITIVE adds light instead of covering;
// CLIP_TO_AREA drops what lies outside _Area (left, bottom, right, top in the world).
#pragma queue 3000
#pragma blend on
#pragma depth test
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _TintColor 1 1 1 1
#pragma default _Area -1e30 -1e30 1e30 1e30

varying vec2 v_uv;
varying vec4 v_color;
#ifdef CLIP_TO_AREA
varying vec2 v_place;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _TintColor;

void main() {
    vec3 position = ObjectToWorld() * vec4(a_position, 1.0);
    v_uv = MainUv();
    v_color = a_color * _Color * _TintColor;
#ifdef CLIP_TO_AREA
    v_place = position.xy;
#endif
    gl_Position = u_viewProjection * vec4(position, 1.0);
}
#else
uniform vec4 _Area;

void main() {
    vec4 color = MainTexture(v_uv) * v_color;
#ifdef CLIP_TO_AREA
    if (any(lessThan(v_place, _Area.xy)) || any(greaterThan(v_place, _Area.zw))) discard;
#endif
#ifdef ADDITIVE
    o_color = vec4(color.rgb * color.a, 0.0);
#else
    o_color = vec4(color.rgb * color.a, color.a);
#endif
}
#endif
