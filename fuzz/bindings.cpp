// A key bindings file over the defaults; a file with an error must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/InputBindings.h"
#include "engine/input/InputError.h"
#include "game/control/KeyBindings.h"

// Applies the input to a copy of the default bindings and, if that throws InputError, compares the
// copy's keys with the untouched defaults and aborts on a difference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::InputBindings defaults = game::KeyBindings();
  engine::InputBindings b = defaults;
  try {
    b.Override(text, "fuzz.bindings");
  } catch (const engine::InputError&) {
    for (const std::string& name : defaults.ButtonNames())
      if (b.KeysFor(name) != defaults.KeysFor(name)) std::abort();
    // Compared separately, so the check on kBack does not depend on ButtonNames() listing it.
    if (b.KeysFor(engine::InputBindings::kBack) != defaults.KeysFor(engine::InputBindings::kBack)) std::abort();
  }
  return 0;
}
