#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <map>
#include <string>
#include <vector>

namespace engine {

// Which keys and pad controls drive which named button. Keys can be
// overridden from a text file; pads use a fixed layout per pad slot.
class InputBindings {
 public:
  // The name that binds keys to the back key instead of a button.
  static constexpr const char* kBack = "Back";
  // Pads past this many are ignored.
  static constexpr int kPadSlots = 2;

  // What one pad slot drives: names per button, and the names of the stick's two sides.
  struct PadLayout {
    std::map<SDL_GameControllerButton, std::vector<std::string>> buttons;
    std::string stickLeft;
    std::string stickRight;
  };

  // Only the back key (Escape, the phone's back button); the program binds the rest.
  InputBindings();
  // Makes `name` a button, driven by `keys`.
  void Bind(const std::string& name, std::vector<SDL_Scancode> keys);
  void SetPad(int slot, PadLayout layout);

  // Replaces the keys of every bound button named in `text`. One binding a line:
  //   Fire = Space, Up     (key names as SDL names them; empty unbinds)
  // '#' starts a comment. Throws InputError naming `sourceName` and the line
  // for unknown buttons, unknown keys, bad syntax or a button bound twice.
  void Override(const std::string& text, const std::string& sourceName = "bindings");
  // Same from a file; a missing file is an error too.
  void OverrideFromFile(const std::string& path);

  // Button names the game can query (Back not included).
  std::vector<std::string> ButtonNames() const;

  // Names bound to the key; may include kBack.
  std::vector<std::string> NamesForKey(SDL_Scancode key) const;
  std::vector<SDL_Scancode> KeysFor(const std::string& name) const;
  // Names bound to a pad button in a pad slot (0 = first pad).
  std::vector<std::string> NamesForPadButton(int slot, SDL_GameControllerButton button) const;
  // Names the left stick drives when pushed left or right in a pad slot.
  std::string StickLeftName(int slot) const;
  std::string StickRightName(int slot) const;

 private:
  std::map<std::string, std::vector<SDL_Scancode>> keys_;  // every known name, Back included
  std::vector<PadLayout> pads_;
};

}  // namespace engine
