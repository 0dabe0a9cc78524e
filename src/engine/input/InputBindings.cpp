/*
 * Holds one table from names to keys and one list of pad layouts, and answers lookups by name, key
 * or pad slot. The constructor and Bind decide which names exist; Override may only change the
 * keys of those, so binding has to come first. Override collects its changes in a separate map and
 * touches the table only after the last line has passed. Pad layouts come from SetPad and are not
 * affected by the text. Lookups of an unknown name, key or slot return empty results rather than
 * failing.
 */
#include "engine/input/InputBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/InputError.h"

namespace engine {

namespace {

std::string Trim(const std::string& s) {
  // '\r' is in the set so that files with Windows line ends read the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

InputBindings::InputBindings() { keys_[kBack] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}; }

void InputBindings::Bind(const std::string& name, std::vector<SDL_Scancode> keys) { keys_[name] = std::move(keys); }

void InputBindings::SetPad(int slot, PadLayout layout) {
  if (slot < 0 || slot >= kPadSlots) return;
  // The list only grows: SetPad(1, ...) on an empty one makes two entries, and slot 0 stays a
  // blank layout that drives nothing.
  if (static_cast<int>(pads_.size()) <= slot) pads_.resize(static_cast<size_t>(slot) + 1);
  pads_[static_cast<size_t>(slot)] = std::move(layout);
}

void InputBindings::Override(const std::string& text, const std::string& sourceName) {
  // Parse everything first so that a bad file changes nothing.
  std::map<std::string, std::vector<SDL_Scancode>> changes;
  std::map<std::string, int> lineOf;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      throw InputError(sourceName, lineNo, "expected 'Button = Key, Key', got '" + line + "'");
    }
    const std::string name = Trim(line.substr(0, eq));
    if (name.empty()) throw InputError(sourceName, lineNo, "missing button name before '='");
    // Back is in the table from the constructor, so a file may rebind it too.
    if (keys_.find(name) == keys_.end()) throw InputError(sourceName, lineNo, "unknown button '" + name + "'");
    if (auto seen = lineOf.find(name); seen != lineOf.end()) {
      throw InputError(sourceName, lineNo, "'" + name + "' already bound on line " + std::to_string(seen->second));
    }
    lineOf[name] = lineNo;

    std::vector<SDL_Scancode> keys;
    const std::string list = Trim(line.substr(eq + 1));
    if (!list.empty()) {
      std::istringstream items(list);
      std::string item;
      while (std::getline(items, item, ',')) {
        const std::string keyName = Trim(item);
        if (keyName.empty()) throw InputError(sourceName, lineNo, "empty key name in the list for '" + name + "'");
        const SDL_Scancode key = SDL_GetScancodeFromName(keyName.c_str());
        if (key == SDL_SCANCODE_UNKNOWN) throw InputError(sourceName, lineNo, "unknown key '" + keyName + "'");
        // "Space, Up, Space" is stored as Space, Up: a repeated key counts once and keeps its
        // first place.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
      }
      // getline drops a trailing empty item: "Space," must still be an error
      if (list.back() == ',') throw InputError(sourceName, lineNo, "empty key name in the list for '" + name + "'");
    }
    changes[name] = keys;
  }
  // The new list replaces the old one whole; names the text leaves out keep their keys.
  for (auto& [name, keys] : changes) keys_[name] = std::move(keys);
}

void InputBindings::OverrideFromFile(const std::string& path) {
  // a folder opens as an empty file: it would silently keep the defaults
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw InputError(path, 0, "not a file");
  std::ifstream file(path);
  if (!file) throw InputError(path, 0, "cannot open the bindings file");
  std::ostringstream text;
  text << file.rdbuf();
  Override(text.str(), path);
}

std::vector<std::string> InputBindings::ButtonNames() const {
  std::vector<std::string> names;
  for (const auto& [name, keys] : keys_) {
    if (name != kBack) names.push_back(name);
  }
  return names;
}

std::vector<std::string> InputBindings::NamesForKey(SDL_Scancode key) const {
  std::vector<std::string> names;
  // One key may serve several names, so the scan goes on after a hit; names come out in the map's
  // sorted order.
  for (const auto& [name, keys] : keys_) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) names.push_back(name);
  }
  return names;
}

std::vector<SDL_Scancode> InputBindings::KeysFor(const std::string& name) const {
  auto it = keys_.find(name);
  return it == keys_.end() ? std::vector<SDL_Scancode>{} : it->second;
}

std::vector<std::string> InputBindings::NamesForPadButton(int slot, SDL_GameControllerButton button) const {
  // The list may be shorter than kPadSlots, so the test is against its size, not the constant.
  if (slot < 0 || slot >= static_cast<int>(pads_.size())) return {};
  auto it = pads_[slot].buttons.find(button);
  return it == pads_[slot].buttons.end() ? std::vector<std::string>{} : it->second;
}

std::string InputBindings::StickLeftName(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(pads_.size())) return {};
  return pads_[slot].stickLeft;
}

std::string InputBindings::StickRightName(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(pads_.size())) return {};
  return pads_[slot].stickRight;
}

}  // namespace engine
