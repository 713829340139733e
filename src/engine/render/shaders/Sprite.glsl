// Sprites and pictures. A pure black tint draws them in shades of grey.
#pragma name UI/Sprite
#pragma include Widget

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
void main() {
    vec4 texel = MainTexture(v_uv);
#ifndef PREMULTIPLIED_TEXTURE
    texel.rgb *= texel.a;
#endif
    bool grey = v_color.r + v_color.g + v_color.b < 0.002;
    vec3 color = grey ? vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))) : texel.rgb * v_color.rgb;
    o_color = vec4(color, texel.a) * Opacity();
}
#endif
