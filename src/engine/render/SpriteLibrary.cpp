/*
 * Gathers sprites from YAML files under ids and finds their pixels by whichever way each sprite
 * has them. LoadDir lists the files, fills a small library for each from baked pictures, the index
 * or the parser, then joins these in file order. Every sprite has a source at the same position in
 * a second list, and Pixels, Pending and DrawingOf choose by it. Sprites known only from the index
 * share one deferred file, which is parsed when one of them is first needed.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/ContentError.h"
#include "engine/render/ParallelFor.h"
#include "engine/render/SpritePack.h"
#include "engine/render/SpriteIndex.h"
#include "engine/render/SpriteParser.h"
#include "engine/render/VectorCanvas.h"

namespace engine {

namespace fs = std::filesystem;

// A path that is not a directory gives an empty list, while a failure during listing or reading
// throws.
std::vector<SpriteFile> SpriteLibrary::ListDir(const std::string& spritesDir) {
  std::vector<SpriteFile> out;
  std::error_code ec;
  if (!fs::is_directory(spritesDir, ec)) return out;
  std::vector<fs::path> files;
  std::string at = spritesDir;  // the last entry reached, for the message when listing fails
  for (auto it = fs::recursive_directory_iterator(spritesDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    at = it->path().string();
    // Kept apart from ec, so one entry whose type cannot be read is passed over without ending the
    // whole listing.
    std::error_code typeError;
    if (it->is_regular_file(typeError) && it->path().extension() == ".yaml") files.push_back(it->path());
  }
  if (ec) throw ContentError(at, 0, "cannot list the sprites: " + ec.message());
  // Directory order is unspecified; sorting makes the ids handed out later the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    SpriteFile file;
    file.path = f.string();
    file.stem = f.stem().string();
    std::ifstream in(f);
    if (!in) throw ContentError(file.path, 0, "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    file.text = text.str();
    std::error_code relError;
    // For ui/button.yaml below the sprites directory this gives the folder "ui/" and the stem
    // "button"; a file at the top gets an empty folder.
    std::string folder = fs::relative(f.parent_path(), spritesDir, relError).generic_string();
    if (relError) throw ContentError(file.path, 0, "cannot name it from its folder: " + relError.message());
    file.folder = (folder.empty() || folder == ".") ? "" : folder + "/";
    // the names depend on where the file lies, so that goes into the key too
    file.key = SpritePack::Hash(file.folder + file.stem + "\n" + file.text);
    out.push_back(std::move(file));
  }
  return out;
}

SpriteLibrary SpriteLibrary::LoadDir(const std::string& spritesDir, const std::string& packDir, Drawing drawing) {
  const std::vector<SpriteFile> files = ListDir(spritesDir);
  // Drawing is the slow part: files without baked pictures are drawn side by side, one
  // library each, then joined in file order so ids and errors do not depend on the threads.
  SpritePack pack(packDir);
  // Only WhenWanted may use the index, since its entries bring no pixels; otherwise it stays empty
  // and Find misses below.
  const SpriteIndex index = drawing == Drawing::WhenWanted && !packDir.empty()
                                ? SpriteIndex::Read(packDir + "/" + SpriteIndex::kFileName)
                                : SpriteIndex{};
  std::vector<SpriteLibrary> parts(files.size());
  // each drawing holds a float canvas (16 bytes a pixel): four at once keep the peak modest
  auto errors = ParallelFor(files.size(), std::min(std::thread::hardware_concurrency(), 4u), [&](size_t i) {
    // Each call writes only to parts[i], so the threads share no library while they fill them.
    const SpriteFile& f = files[i];
    if (auto baked = pack.Index(f.key)) {
      for (auto& p : *baked) parts[i].AddPacked(std::move(p));
      return;
    }
    if (const auto* listed = index.Find(f.key)) {
      // One object for all sprites of the file, so its text is parsed once however many of them
      // are shown.
      auto deferred = std::make_shared<DeferredSprites>(f);
      for (PackedSprite p : *listed) {
        p.pixels.deferred = deferred;
        parts[i].AddPacked(std::move(p));
      }
      return;
    }
    parts[i].LoadText(f.text, f.path, f.folder, f.stem, drawing);
  });
  SpriteLibrary lib;
  for (size_t i = 0; i < files.size(); ++i) {
    // Errors surface in file order: if files 2 and 5 both fail, file 2 is reported, whichever
    // thread finished first.
    if (errors[i]) std::rethrow_exception(errors[i]);
    SpriteLibrary& part = parts[i];
    for (size_t k = 0; k < part.sprites_.size(); ++k) {
      const std::string& name = part.sprites_[k].name;
      // AddPacked would silently replace a sprite of the same name, so clashes between files must
      // be caught before it.
      if (lib.ids_.count(name)) throw ContentError(files[i].path, 1, "sprite '" + name + "' is defined twice");
      lib.AddPacked({std::move(part.sprites_[k]), std::move(part.sources_[k])});
    }
  }
  return lib;
}

// Takes two forms: a "sprites" map holding many sprites, or a whole document that is one sprite.
// In ui/icons.yaml, a map key "close" becomes "ui/close", without the stem, while the single form
// becomes "ui/icons". Sprites are collected first and added at the end, so an error leaves the
// library as it was.
void SpriteLibrary::LoadText(const std::string& yamlText, const std::string& file, const std::string& folder,
                             const std::string& stem, Drawing drawing) {
  YAML::Node root;
  try {
    root = YAML::Load(yamlText);
  } catch (const YAML::Exception& e) {
    throw YamlError(file, e);
  }
  SpriteParser parser(file, drawing == Drawing::AtLoad);
  std::vector<PackedSprite> made;
  if (root.IsMap() && root["sprites"]) {
    // YAML marks count lines from zero, messages from one.
    if (root.size() != 1) throw ContentError(file, root.Mark().line + 1, "a file with sprites: holds nothing else");
    const YAML::Node list = root["sprites"];
    if (!list.IsMap()) throw ContentError(file, list.Mark().line + 1, "sprites must be a map of name: sprite");
    for (const auto& kv : list) {
      const std::string key = kv.first.Scalar();
      std::string name = folder + key;
      // Both places are searched because sprites of this file are not in ids_ until the end.
      if (ids_.count(name) ||
          std::any_of(made.begin(), made.end(), [&](const PackedSprite& s) { return s.sprite.name == name; }))
        throw ContentError(file, kv.first.Mark().line + 1, "sprite '" + name + "' is defined twice");
      made.push_back(parser.Parse(name, key, kv.second));
    }
  } else {
    std::string name = folder + stem;
    if (ids_.count(name)) throw ContentError(file, 1, "sprite '" + name + "' is defined twice");
    made.push_back(parser.Parse(name, stem, root));
  }
  for (auto& s : made) AddPacked(std::move(s));
}

int SpriteLibrary::Add(Sprite sprite) { return AddPacked({std::move(sprite), PixelSource{}}); }

// A known name keeps its id and has its sprite and source replaced, so ids already handed out stay
// good. A new name gets the next position in both lists, which must grow together.
int SpriteLibrary::AddPacked(PackedSprite packed) {
  auto it = ids_.find(packed.sprite.name);
  if (it != ids_.end()) {
    sprites_[static_cast<size_t>(it->second)] = std::move(packed.sprite);
    sources_[static_cast<size_t>(it->second)] = std::move(packed.pixels);
    return it->second;
  }
  int id = static_cast<int>(sprites_.size());
  // The name has to be read before the sprite is moved away below.
  ids_[packed.sprite.name] = id;
  sprites_.push_back(std::move(packed.sprite));
  sources_.push_back(std::move(packed.pixels));
  return id;
}

// A drawing or deferred source is drawn anew on each call and nothing is kept here, so a caller
// that needs the picture again should hold on to it. With no source at all, the sprite's own image
// is returned.
Image SpriteLibrary::Pixels(int id) const {
  const Sprite* s = Get(id);
  if (!s) return {};
  const PixelSource& at = sources_[static_cast<size_t>(id)];
  if (at.drawing) return at.drawing->Draw();
  if (at.deferred) return at.deferred->Draw(s->name);
  if (at.file.empty()) return s->image;
  Image out;
  SpritePack::ReadPixels(at, out);
  return out;
}

Image SpriteDrawing::Draw() const {
  VectorCanvas canvas(size, resolution);
  // Order matters: shapes go onto the canvas in the order they are listed.
  for (const auto& sh : shapes) canvas.Draw(sh);
  return canvas.Finish();
}

// Tells how much work Pixels would have to do, without doing it. Baked pictures and images already
// held count as not pending.
SpriteLibrary::PendingWork SpriteLibrary::Pending(int id) const {
  if (!Get(id)) return {};
  const PixelSource& at = sources_[static_cast<size_t>(id)];
  if (!at.drawing && !at.deferred) return {};
  PendingWork work;
  work.pending = true;
  // Negative sides count as 0, and widening before the multiplication keeps large sizes exact:
  // 70000 x 70000 is 4,900,000,000, too big for 32 bits.
  work.pixels = static_cast<uint64_t>(std::max(at.width, 0)) * static_cast<uint64_t>(std::max(at.height, 0));
  // The text counts only until the first parse; after that, the other sprites of the same file
  // cost just their pixels.
  if (at.deferred && !at.deferred->Parsed()) work.unparsedText = at.deferred->file.text.size();
  return work;
}

// Does the parsing part of the work early, leaving the drawing to Pixels; sprites without a
// deferred source are untouched.
void SpriteLibrary::ReadAhead(int id) const {
  if (!Get(id)) return;
  const PixelSource& at = sources_[static_cast<size_t>(id)];
  if (at.deferred) at.deferred->Parse();
}

std::shared_ptr<const SpriteDrawing> SpriteLibrary::DrawingOf(int id) const {
  if (!Get(id)) return nullptr;
  const PixelSource& at = sources_[static_cast<size_t>(id)];
  if (at.deferred) return at.deferred->DrawingOf(sprites_[static_cast<size_t>(id)].name);
  return at.drawing;
}

void DeferredSprites::Parse() const {
  if (parsed_) return;
  // Set before loading, so a text that fails is not tried again on each call.
  parsed_ = std::make_shared<SpriteLibrary>();
  try {
    parsed_->LoadText(file.text, file.path, file.folder, file.stem, SpriteLibrary::Drawing::WhenWanted);
  } catch (const std::exception&) {
    // the build read this very text, so only a changed parser gets here: no pictures then
    *parsed_ = SpriteLibrary{};
  }
}

Image DeferredSprites::Draw(const std::string& name) const {
  Parse();
  // Looked up by name because this private library numbers only its own file's sprites. After a
  // failed parse Id gives -1, and Pixels turns that into an empty image.
  return parsed_->Pixels(parsed_->Id(name));
}

std::shared_ptr<const SpriteDrawing> DeferredSprites::DrawingOf(const std::string& name) const {
  Parse();
  return parsed_->DrawingOf(parsed_->Id(name));
}

int SpriteLibrary::Id(const std::string& name) const {
  auto it = ids_.find(name);
  return it == ids_.end() ? -1 : it->second;
}

// The range check the other lookups lean on: an unknown name's -1 ends here as null.
const Sprite* SpriteLibrary::Get(int id) const {
  if (id < 0 || id >= Count()) return nullptr;
  return &sprites_[static_cast<size_t>(id)];
}

// In id order, so the entry at position i names the sprite with id i.
std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> r;
  for (const auto& s : sprites_) r.push_back(s.name);
  return r;
}

}  // namespace engine
