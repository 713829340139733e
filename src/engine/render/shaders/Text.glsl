// Glyphs, which take their colour from the tint. An alpha-only texture samples as white.
#pragma name UI/Text
#pragma include Widget

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
void main() {
    vec4 texel = MainTexture(v_uv);
    o_color = vec4(texel.rgb * v_color.rgb, 1.0) * (texel.a * Opacity());
}
#endif
