#pragma once
#include <string>
#include <vector>

namespace game {

// The tutorial's pages, in the order they are shown.
struct TutorialData {
  struct Tutorial {
    std::string Title;
    std::string Content;  // "\n" breaks the line, "\t" lines up the control names
  };

  // Which controls the pages name: the on-screen buttons, the keyboard or a game controller.
  enum class Controls { Touch, Keys, Pad };

  // The pages as a touch player reads them.
  static const std::vector<Tutorial>& Tutorials();
  // Page `index` (from 0) worded for those controls; only the pages that name a control differ.
  static Tutorial Page(int index, Controls controls);
  static int Count() { return static_cast<int>(Tutorials().size()); }
};

}  // namespace game
