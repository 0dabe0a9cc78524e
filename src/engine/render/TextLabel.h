#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A line (or lines, "\n") of text in one of the project's bitmap fonts, laid out in a rectangle
// centred on the object's position (before its transform); "\t" advances to the next tab stop.
class TextLabel : public ComponentOf<TextLabel> {
 public:
  static constexpr const char* kTypeName = "TextLabel";
  enum class Align { Left = 0, Center = 1, Right = 2 };
  enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };
  std::string Text;
  Color Tint{1, 1, 1, 1};
  // A rim one font pixel wide around every glyph, drawn under it so that pale text reads on
  // pale ground; an alpha of 0 draws none. It fades with the Tint's alpha.
  Color Outline{0, 0, 0, 0};
  std::string Font = "Default";   // content/Fonts/<Font>.yaml
  float Size = 0.2f;              // height of a capital letter in world units
  Align Alignment = Align::Center;
  VAlign VerticalAlignment = VAlign::Middle;
  Vec2 Rect{4, 1};                // layout rectangle (width, height), world units
  bool Wrap = false;              // break lines at the rectangle's width
  std::string Layer = "UI";
  int Order = 0;
};

}  // namespace engine
