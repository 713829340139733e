// Soft two-tone lighting with a rim. Nearly all of it is done at the vertices, which keeps software rendering quick.
// With PORTRAIT_LIGHT the key light comes from over the viewer's shoulder, so that faces read from every side.
#pragma include Fog
#pragma default _Color 1 1 1 1

varying vec2 v_uv;
varying vec4 v_color;
varying vec3 v_fill;
varying vec2 v_angles;  // How squarely the surface faces the key light, and how far it turns from the viewer.
#ifdef LIGHTMAPPED
varying vec2 v_lightmapUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 u_keyDirection;
uniform vec3 u_portraitDirection;
uniform vec3 u_skyLight;
uniform vec3 u_groundLight;
uniform vec4 u_lightmapScaleOffset;

#if POINT_LIGHT_COUNT > 0
uniform vec4 u_pointPlaces[POINT_LIGHT_COUNT];  // Position and range.
uniform vec3 u_pointColors[POINT_LIGHT_COUNT];
#endif

vec3 FillLight(vec3 position, vec3 normal) {
    vec3 light = mix(u_groundLight, u_skyLight, normal.y * 0.5 + 0.5);
#if POINT_LIGHT_COUNT > 0
    for (int i = 0; i < POINT_LIGHT_COUNT; ++i) {
        vec3 toLight = u_pointPlaces[i].xyz - position;
        float reach = max(1.0 - length(toLight) / u_pointPlaces[i].w, 0.0);
        light += u_pointColors[i] * reach * reach * max(dot(normal, normalize(toLight)) * 0.7 + 0.3, 0.0);
    }
#endif
    return light;
}

// Places the vertex, lights it and returns its position in the world.
vec3 LightVertex() {
    mat4x3 toWorld = ObjectToWorld();
    vec3 position = toWorld * vec4(a_position, 1.0);
    vec3 normal = normalize(toWorld * vec4(a_normal, 0.0));
#ifdef PORTRAIT_LIGHT
    vec3 toKey = u_portraitDirection;
#else
    vec3 toKey = u_keyDirection;
#endif
    v_uv = MainUv();
    v_color = a_color * _Color;
    v_fill = FillLight(position, normal);
    v_angles = vec2(dot(normal, toKey), 1.0 - abs(dot(normal, normalize(u_cameraPosition - position))));
#ifdef LIGHTMAPPED
    v_lightmapUv = a_lightmapUv * u_lightmapScaleOffset.xy + u_lightmapScaleOffset.zw;
#endif
    PassFog(position);
    gl_Position = u_viewProjection * vec4(position, 1.0);
    return position;
}
#else
uniform vec4 _RimColor;
uniform vec4 _EmissionColor;
uniform vec3 u_keyColor;
uniform sampler2D u_lightmap;

vec4 Shade(vec4 surface) {
#if defined(LIGHTMAPPED)
    vec3 light = texture(u_lightmap, v_lightmapUv).rgb * 2.0;  // Mid grey leaves the surface as it is.
#elif defined(PORTRAIT_LIGHT)
    const vec3 kShadowTone = vec3(0.82, 0.71, 0.8);
    vec3 tone = mix(kShadowTone, vec3(1.0), smoothstep(0.0, 0.45, v_angles.x));
    vec3 light = tone * mix(vec3(1.0), min(v_fill + u_keyColor, 1.4), 0.25);
#else
    vec3 light = v_fill + u_keyColor * smoothstep(-0.2, 0.9, v_angles.x);
#endif
    vec3 rim = _RimColor.rgb * (_RimColor.a * smoothstep(0.55, 0.95, v_angles.y));
    return vec4(Fogged(surface.rgb * light + rim + _EmissionColor.rgb) * surface.a, surface.a);
}
#endif
