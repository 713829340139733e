// Lays one colour of premultiplied alpha, its vertices', over what was drawn before it: the parts of a still picture
// that hold a single colour throughout, as a dimming shade does, without sampling the picture.
#pragma name ComposeColour
#pragma depth off
#pragma cull off
#pragma place screen
#pragma blend on

flat varying vec4 v_color;

#ifdef VERTEX
void main() {
    v_color = a_color;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#else
void main() { o_color = v_color; }
#endif
