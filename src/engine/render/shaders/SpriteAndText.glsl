// Sprites and glyphs in one draw call. Vertices whose u is 2 or more read the glyph sheet, which is never greyed.
#pragma name UI/SpriteAndText
#pragma include Widget

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
uniform sampler2D _GlyphTex;

void main() {
    vec4 glyph = texture(_GlyphTex, v_uv - vec2(2.0, 0.0));
    vec4 color = vec4(glyph.rgb * v_color.rgb, 1.0) * glyph.a;
#ifdef TEXTURED
    color = mix(SpriteColor(), color, step(1.5, v_uv.x));
#endif
    o_color = color * Opacity();
}
#endif
