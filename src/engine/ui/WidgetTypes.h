/// The toolkit's widgets and controls by name only, so that a class that holds handles to them needs no include.
#pragma once

namespace Engine {

class Centering;
class Grid;
class Label;
class Picture;
class PositionTween;
class ProgressBar;
class ScaleTween;
class ScrollView;
class Slider;
class Sprite;
class TextInput;
class Texture;

}  // namespace Engine
