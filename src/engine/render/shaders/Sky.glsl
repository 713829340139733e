// A gradient behind everything: _TopColor overhead, _HorizonColor all round and _BottomColor underfoot.
#pragma name Sky
#pragma depth test
#pragma cull off
#pragma place screen
#pragma default _TopColor 0.25 0.45 0.9 1
#pragma default _HorizonColor 0.85 0.9 1 1
#pragma default _BottomColor 0.45 0.5 0.65 1

varying vec3 v_direction;

#ifdef VERTEX
void main() {
    vec4 farPoint = inverse(u_viewProjection) * vec4(a_position.xy, 1.0, 1.0);
    v_direction = farPoint.xyz / farPoint.w - u_cameraPosition;
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
}
#else
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;

void main() {
    float height = normalize(v_direction).y;
    float nearHorizon = 1.0 - abs(height);
    vec3 pole = height > 0.0 ? _TopColor.rgb : _BottomColor.rgb;
    o_color = vec4(mix(pole, _HorizonColor.rgb, nearHorizon * nearHorizon * nearHorizon), 1.0);
}
#endif
