/*
 * Checks the YAML of a sprite and turns it into pixels or into a list of shapes. Parse picks one
 * of two routes: rows of characters are looked up in a palette and become an image at once, while
 * a vector sprite starts from an optional base, adds its own shapes, and is drawn now or kept for
 * later. Both routes charge their size to totals shared by the whole file, so one parser must
 * serve one file, its sprites in order. The code after a check relies on ctx_.Fail not returning.
 */
#include "engine/render/SpriteParser.h"

#include <cmath>
#include <set>

#include "engine/render/VectorCanvas.h"

namespace engine {

namespace {

// Real pictures are a few world units across with a few hundred shapes; these bounds are far
// above that, and low enough that a file cannot ask for gigabytes or hours of drawing.
constexpr float kMaxUnits = 1000;             // any length or coordinate, world units
// Bounds both pixels_per_unit of pixel art and resolution of vector sprites.
constexpr float kMaxPixelsPerUnit = 4096;
constexpr size_t kMaxPixelArtSide = 1024;     // rows, and characters a row
constexpr size_t kMaxShapes = 4096;           // of one sprite, its base's included
constexpr size_t kMaxPoints = 1024;           // of one polygon or line
constexpr uint64_t kMaxFilePixels = 1u << 22;  // every picture of one file together
constexpr uint64_t kMaxFileParts = 1u << 16;   // shapes and their points; the biggest file has 3650
constexpr uint64_t kMaxFileCost = 1ull << 28;  // distance samples: seconds; the costliest picture so far takes 1/15

// Fails at the first key outside `allowed`, pointing at the key itself, so a misspelt key is an
// error rather than a setting quietly ignored.
void CheckKeys(const YAML::Node& node, const std::set<std::string>& allowed, const LoadContext& ctx,
               const std::string& what) {
  for (const auto& kv : node) {
    const std::string key = kv.first.Scalar();
    if (!allowed.count(key)) ctx.Fail(kv.first, "unknown key '" + key + "' of " + what);
  }
}

// Sets no range of its own. It reads pivots, which are fractions of the size and not world units;
// lengths go through UnitsVec2.
Vec2 ReadVec2(const YAML::Node& n, const LoadContext& ctx) {
  Vec2 v;
  fields::Read(n, v, ctx);
  return v;
}

// One range, -1000 to 1000, serves coordinates and lengths alike, so a minus sign passes here;
// ParseVector checks for itself that a size is above 0.
float Units(const YAML::Node& n, const LoadContext& ctx, const char* what) {
  return fields::Bounded(n, ctx, what, -kMaxUnits, kMaxUnits);
}

// A point or extent in world units, each coordinate checked where it is written.
Vec2 UnitsVec2(const YAML::Node& n, const LoadContext& ctx, const char* what) {
  if (!n.IsSequence() || n.size() != 2) ctx.Fail(n, std::string(what) + " must be [x, y]");
  return {Units(n[0], ctx, what), Units(n[1], ctx, what)};
}

}  // namespace

// The totals are never reset, so many modest sprites can reach a limit together. Reaching it
// exactly is allowed: four pixel-art pictures of 1024 by 1024 make 4194304 pixels and pass, and
// one more pixel fails.
void SpriteParser::Spend(const YAML::Node& at, uint64_t pixels, uint64_t parts, uint64_t cost) {
  filePixels_ += pixels;
  fileParts_ += parts;
  fileCost_ += cost;
  if (filePixels_ > kMaxFilePixels)
    ctx_.Fail(at, "the pictures of this file hold more than " + std::to_string(kMaxFilePixels) + " pixels");
  if (fileParts_ > kMaxFileParts)
    ctx_.Fail(at, "this file's sprites hold more than " + std::to_string(kMaxFileParts) + " shapes and points");
  if (fileCost_ > kMaxFileCost) ctx_.Fail(at, "this file's shapes take too long to draw (too many, too big)");
}

// Any one of the three pixel-art keys chooses that route, so a sprite with only a palette is told
// that it needs pixels_per_unit. Pixel art is drawn at once whatever drawNow_ says, and it is not
// entered in defs_, so it cannot serve as a base.
PackedSprite SpriteParser::Parse(const std::string& name, const std::string& key, const YAML::Node& node) {
  if (!node.IsMap()) ctx_.Fail(node, "sprite '" + name + "' must be a map");
  if (node["rows"] || node["palette"] || node["pixels_per_unit"]) return {ParsePixelArt(name, node), {}};
  return ParseVector(name, key, node);
}

Sprite SpriteParser::ParsePixelArt(const std::string& name, const YAML::Node& node) {
  CheckKeys(node, {"pixels_per_unit", "palette", "rows", "pivot"}, ctx_, "a pixel-art sprite");
  if (!node["pixels_per_unit"]) ctx_.Fail(node, "pixel-art sprite '" + name + "' needs pixels_per_unit");
  if (!node["rows"]) ctx_.Fail(node, "pixel-art sprite '" + name + "' needs rows");
  // The lower bound of 1 also keeps the division that gives the size away from zero.
  float ppu = fields::Bounded(node["pixels_per_unit"], ctx_, "pixels_per_unit", 1.0f, kMaxPixelsPerUnit);

  // Dot and space are transparent from the start, but the palette can give them another colour
  // because its entries overwrite these.
  std::map<char, Color> palette{{'.', Color{0, 0, 0, 0}}, {' ', Color{0, 0, 0, 0}}};
  if (const YAML::Node pal = node["palette"]) {
    if (!pal.IsMap()) ctx_.Fail(pal, "palette must be a map of character: colour");
    for (const auto& kv : pal) {
      const std::string ch = kv.first.Scalar();
      // The size counts bytes, so a character that UTF-8 writes in several bytes is refused; the
      // pixel loop looks up one char at a time.
      if (ch.size() != 1) ctx_.Fail(kv.first, "palette key '" + ch + "' must be one character");
      Color c;
      fields::Read(kv.second, c, ctx_);
      palette[ch[0]] = c;
    }
  }

  const YAML::Node rows = node["rows"];
  if (!rows.IsSequence() || rows.size() == 0) ctx_.Fail(rows, "rows must be a list of texts");
  if (rows.size() > kMaxPixelArtSide)
    ctx_.Fail(rows, "at most " + std::to_string(kMaxPixelArtSide) + " rows, found " + std::to_string(rows.size()));
  std::vector<std::string> lines;
  for (const auto& r : rows) {
    if (!r.IsScalar()) ctx_.Fail(r, "each row must be a text");
    lines.push_back(r.Scalar());
    if (lines.back().size() > kMaxPixelArtSide)
      ctx_.Fail(r, "a row is at most " + std::to_string(kMaxPixelArtSide) + " characters long");
    // Equal lengths make the picture a rectangle: the image takes its width from the first row,
    // and a longer row would write outside it.
    if (lines.back().size() != lines.front().size())
      ctx_.Fail(r, "row is " + std::to_string(lines.back().size()) + " characters long, the first row " +
                       std::to_string(lines.front().size()));
  }
  if (lines.front().empty()) ctx_.Fail(rows, "rows must not be empty");
  // Charged before the image is allocated, so a file over the limit fails without claiming that
  // memory.
  Spend(rows, lines.front().size() * lines.size(), 0, 0);

  Sprite s;
  s.name = name;
  s.pixelArt = true;
  s.image = Image(static_cast<int>(lines.front().size()), static_cast<int>(lines.size()));
  for (size_t y = 0; y < lines.size(); ++y)
    for (size_t x = 0; x < lines[y].size(); ++x) {
      auto it = palette.find(lines[y][x]);
      if (it == palette.end())
        ctx_.Fail(rows[y], std::string("character '") + lines[y][x] + "' is not in the palette");
      uint8_t* p = s.image.At(static_cast<int>(x), static_cast<int>(y));
      const Color& c = it->second;
      // Scales 0 to 1 up to 0 to 255, rounding to the nearest: 0.5 becomes 128, where a bare cast
      // would give 127.
      p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
      p[3] = static_cast<uint8_t>(std::lround(c.a * 255));
    }
  // The size follows from the pixels: 16 characters at 32 pixels per unit are 0.5 units wide.
  s.size = {static_cast<float>(s.image.width) / ppu, static_cast<float>(s.image.height) / ppu};
  if (node["pivot"]) s.pivot = ReadVec2(node["pivot"], ctx_);
  return s;
}

// Works on its own copy of the definition: base first, then the keys given here on top, then the
// limits, and only then the drawing. Size, resolution and pivot replace the base's, while shapes
// are added after the base's shapes.
PackedSprite SpriteParser::ParseVector(const std::string& name, const std::string& key, const YAML::Node& node) {
  CheckKeys(node, {"size", "resolution", "pivot", "shapes", "base"}, ctx_, "a vector sprite");
  VectorDef def;
  if (const YAML::Node base = node["base"]) {
    std::string b = base.IsScalar() ? base.Scalar() : "";
    auto it = defs_.find(b);
    if (it == defs_.end()) ctx_.Fail(base, "unknown base '" + b + "' (a vector sprite defined earlier in this file)");
    // A copy, so later changes leave the base as it was. The base must come earlier because a
    // definition enters defs_ only at the end of this method, which also rules out a sprite based
    // on itself.
    def = it->second;
  } else if (!node["size"]) {
    ctx_.Fail(node, "sprite '" + name + "' needs a size [w, h] (or rows for pixel art)");
  }
  if (const YAML::Node sz = node["size"]) {
    def.drawing.size = UnitsVec2(sz, ctx_, "size");
    // Written as a negated test so that a NaN fails as well.
    if (!(def.drawing.size.x > 0 && def.drawing.size.y > 0)) ctx_.Fail(sz, "size must be above 0");
  }
  if (node["resolution"])
    def.drawing.resolution = fields::Bounded(node["resolution"], ctx_, "resolution", 1.0f, kMaxPixelsPerUnit);
  // Checked on the merged values, since a sprite may take its size from the base and change only
  // the resolution. A side of 4 units at the default 128 gives 512 pixels. The error points at the
  // resolution if written here, else the size, else the sprite.
  for (float side : {def.drawing.size.x, def.drawing.size.y})
    if (std::round(side * def.drawing.resolution) > static_cast<float>(VectorCanvas::kMaxSide))
      ctx_.Fail(node["resolution"] ? node["resolution"] : node["size"] ? node["size"] : node,
                "the picture would be " + std::to_string(std::lround(side * def.drawing.resolution)) +
                    " pixels across, at most " + std::to_string(VectorCanvas::kMaxSide) + " (size x resolution)");
  if (node["pivot"]) def.pivot = ReadVec2(node["pivot"], ctx_);
  if (const YAML::Node shapes = node["shapes"]) {
    if (!shapes.IsSequence()) ctx_.Fail(shapes, "shapes must be a list");
    if (def.drawing.shapes.size() + shapes.size() > kMaxShapes)
      ctx_.Fail(shapes, "a sprite has at most " + std::to_string(kMaxShapes) + " shapes, its base's included");
    for (const auto& sh : shapes) def.drawing.shapes.push_back(ParseShape(sh));
  }

  // Nothing is drawn on this canvas; it only supplies the pixel size and the cost of each shape.
  VectorCanvas canvas(def.drawing.size, def.drawing.resolution);
  // the whole bill before any drawing: a file over it fails at once, not after minutes
  uint64_t cost = 0, parts = 0;
  // A circle counts as 1 part and a triangle as 4, the shape and its three points. Inherited
  // shapes are charged again for each sprite that uses them, because each picture draws them anew.
  for (const auto& sh : def.drawing.shapes) cost += canvas.Cost(sh), parts += 1 + sh.points.size();
  Spend(node, static_cast<uint64_t>(canvas.Width()) * static_cast<uint64_t>(canvas.Height()), parts, cost);
  PackedSprite out;
  out.sprite.name = name;
  out.sprite.size = def.drawing.size;
  out.sprite.pivot = def.pivot;
  // Drawn now, the sprite holds its image and `pixels` stays empty. Otherwise the image stays
  // empty and `pixels` carries the size and its own copy of the shapes.
  if (drawNow_) {
    out.sprite.image = def.drawing.Draw();
  } else {
    out.pixels.width = canvas.Width();
    out.pixels.height = canvas.Height();
    out.pixels.drawing = std::make_shared<const SpriteDrawing>(def.drawing);
  }
  // Must stay last: the move empties `def`, which the lines above still read. A repeated key
  // replaces the earlier definition.
  defs_[key] = std::move(def);
  return out;
}

// Each kind sets which keys it allows and which it requires. Once those are checked, the reading
// below is common to all kinds, as a key that does not fit has already failed. Keys left out keep
// the defaults of VectorShape.
VectorShape SpriteParser::ParseShape(const YAML::Node& node) {
  if (!node.IsMap() || node.size() != 1) ctx_.Fail(node, "a shape is one kind with its keys, e.g. circle: {radius: 0.1}");
  const YAML::Node kindNode = node.begin()->first;
  const YAML::Node p = node.begin()->second;
  const std::string kind = kindNode.Scalar();
  if (!p.IsMap()) ctx_.Fail(p, "the keys of a " + kind + " must be a map");

  VectorShape s;
  std::set<std::string> keys{"fill", "outline", "outline_width", "center"};
  std::vector<std::string> required;
  // Both names make the same kind of shape; roundrect only insists on the radius that rect may
  // leave out.
  if (kind == "rect" || kind == "roundrect") {
    s.kind = VectorShape::Kind::Rect;
    keys.insert({"size", "radius", "rotation"});
    required = {"size"};
    if (kind == "roundrect") required.push_back("radius");
  } else if (kind == "circle") {
    s.kind = VectorShape::Kind::Circle;
    keys.insert("radius");
    required = {"radius"};
  } else if (kind == "ellipse") {
    s.kind = VectorShape::Kind::Ellipse;
    keys.insert({"radii", "rotation"});
    required = {"radii"};
  } else if (kind == "ring") {
    s.kind = VectorShape::Kind::Ring;
    keys.insert({"radius", "width"});
    required = {"radius", "width"};
  } else if (kind == "polygon") {
    s.kind = VectorShape::Kind::Polygon;
    // Assigned rather than inserted, which drops center: a polygon is placed by its points alone.
    // Lines do the same.
    keys = {"fill", "outline", "outline_width", "points"};
    required = {"points"};
  } else if (kind == "line" || kind == "polyline") {
    s.kind = VectorShape::Kind::Polyline;
    keys = {"fill", "outline", "outline_width", "points", "width", "closed"};
    required = {"points", "width"};
  } else {
    ctx_.Fail(kindNode, "unknown shape '" + kind +
                            "' (one of: rect, roundrect, circle, ellipse, ring, polygon, line, polyline)");
  }
  CheckKeys(p, keys, ctx_, "a " + kind);
  for (const auto& r : required)
    if (!p[r]) ctx_.Fail(p, "a " + kind + " needs " + r);

  if (p["center"]) s.center = UnitsVec2(p["center"], ctx_, "center");
  if (p["size"]) s.size = UnitsVec2(p["size"], ctx_, "size");
  if (p["radius"]) s.radius = Units(p["radius"], ctx_, "radius");
  if (p["radii"]) s.radii = UnitsVec2(p["radii"], ctx_, "radii");
  if (p["rotation"]) fields::Read(p["rotation"], s.rotation, ctx_);
  if (p["width"]) s.width = Units(p["width"], ctx_, "width");
  if (p["closed"]) fields::Read(p["closed"], s.closed, ctx_);
  if (const YAML::Node pts = p["points"]) {
    if (!pts.IsSequence()) ctx_.Fail(pts, "points must be a list of [x, y]");
    // Three points are the fewest that enclose an area; a line needs two, even when closed.
    size_t least = s.kind == VectorShape::Kind::Polygon ? 3 : 2;
    if (pts.size() < least) ctx_.Fail(pts, "a " + kind + " needs at least " + std::to_string(least) + " points");
    if (pts.size() > kMaxPoints) ctx_.Fail(pts, "a " + kind + " has at most " + std::to_string(kMaxPoints) + " points");
    for (const auto& pt : pts) s.points.push_back(UnitsVec2(pt, ctx_, "a point"));
  }
  if (p["fill"]) {
    Color c;
    fields::Read(p["fill"], c, ctx_);
    s.fill = c;
  }
  if (p["outline"]) {
    Color c;
    fields::Read(p["outline"], c, ctx_);
    s.outline = c;
    // Default width for an outline given without one, about 2.6 pixels at resolution 128. Set
    // before outline_width is read, so a written width wins.
    s.outlineWidth = 0.02f;
  }
  if (p["outline_width"]) s.outlineWidth = Units(p["outline_width"], ctx_, "outline_width");
  return s;
}

}  // namespace engine
