// Distance fog, worked out at the vertices.
#ifdef FOG
varying float v_fog;
#endif

#ifdef VERTEX
uniform vec3 u_fog;  // Start, end and the mode: 1 linear, 2 exponential, 3 exponential squared.

void PassFog(vec3 worldPosition) {
#ifdef FOG
    float way = max(distance(worldPosition, u_cameraPosition) - u_fog.x, 0.0) / max(u_fog.y - u_fog.x, 0.001);
    v_fog = u_fog.z < 1.5 ? way : 1.0 - exp(-4.0 * (u_fog.z < 2.5 ? way : way * way));
#endif
}
#else
uniform vec3 u_fogColor;

vec3 Fogged(vec3 color) {
#ifdef FOG
    return mix(color, u_fogColor, min(v_fog, 1.0));
#else
    return color;
#endif
}
#endif
