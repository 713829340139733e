#pragma name Copy
#pragma include FullScreen

#ifdef FRAGMENT
void main() { o_color = MainTexture(v_uv); }
#endif
