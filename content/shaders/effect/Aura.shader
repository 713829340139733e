// A shell of light that is brightest where its surface turns away from the viewer, for effects that wrap a costume.
#pragma name Effect/Aura
#pragma queue 3000
#pragma blend on
#pragma depth test
#pragma default _TintColor 1 1 1 1
#pragma include Lighting

#ifdef VERTEX
void main() { LightVertex(); }
#else
uniform vec4 _TintColor;

void main() {
    vec4 color = MainTexture(v_uv) * v_color * _TintColor;
    o_color = vec4(color.rgb * color.a * v_angles.y * v_angles.y, 0.0);
}
#endif
