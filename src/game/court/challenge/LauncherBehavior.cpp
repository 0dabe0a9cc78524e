#include "game/court/challenge/LauncherBehavior.h"

namespace game {

void LauncherBehavior::Start() {}

void LauncherBehavior::Launch(const engine::TemplateRef&) {}

}  // namespace game
