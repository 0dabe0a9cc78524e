#include "engine/physics/BoxCollider2D.h"

namespace engine {

std::string BoxCollider2D::BuildShapes(Vec2 scale, std::vector<ShapeDesc>& out) const {
  if (!(Size.x > 0) || !(Size.y > 0)) return "BoxCollider2D needs a positive Size";
  float hx = Size.x * 0.5f, hy = Size.y * 0.5f;
  // a box scaled to nothing simply has no shape until it grows again
  AddPolygon({Place({-hx, -hy}, scale), Place({hx, -hy}, scale), Place({hx, hy}, scale), Place({-hx, hy}, scale)}, out);
  return "";
}

}  // namespace engine
