// Sprites and pictures.
#pragma name UI/Sprite
#pragma include Widget

#ifdef VERTEX
void main() { PlaceVertex(); }
#else
void main() { o_color = SpriteColor() * Opacity(); }
#endif
