// The vertex stage of shaders that are used with Graphics::Blit.
#pragma depth off
#pragma cull off
#pragma place screen

varying vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif
