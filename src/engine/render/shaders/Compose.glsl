// Lays a picture of premultiplied colours over what was drawn before it, texel for pixel.
#pragma name Compose
#pragma include FullScreen
#pragma blend on

#ifdef FRAGMENT
void main() { o_color = MainTexture(v_uv); }
#endif
