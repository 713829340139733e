// Solid surfaces that give their own light, such as screens and neon: _MainTex and _Color.
#pragma name Unlit
#pragma include Fog
#pragma default _Color 1 1 1 1

varying vec2 v_uv;
varying vec3 v_color;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = ObjectToWorld() * vec4(a_position, 1.0);
    v_uv = MainUv();
    v_color = a_color.rgb * _Color.rgb;
    PassFog(position);
    gl_Position = u_viewProjection * vec4(position, 1.0);
}
#else
void main() { o_color = vec4(Fogged(MainTexture(v_uv).rgb * v_color), 1.0); }
#endif
