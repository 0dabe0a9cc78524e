#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/time/Routine.h"

namespace game {

// The about screen: who makes the game, what it is and why, each heading with its text
// sliding in after the one above. A touch on the band at the top opens the game's page.
class AboutMenuManagerBehavior : public engine::ComponentOf<AboutMenuManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "AboutMenuManagerBehavior";
  static constexpr const char* kDefaultPageUrl = "https://example.org/discduel";
  static constexpr float kTopBandY = 2.3f;  // world y above which a touch opens the page

  void Start() override;
  void Update() override;

  // Hands the stored page to the device, which refuses anything but https:// and store links.
  void OpenPage() const;

 private:
  engine::Routine InitiateLeft();

  engine::ObjectId _who;
  engine::ObjectId _what;
  engine::ObjectId _why;
  engine::ObjectId _whoContent;
  engine::ObjectId _whatContent;
  engine::ObjectId _whyContent;
};

}  // namespace game
