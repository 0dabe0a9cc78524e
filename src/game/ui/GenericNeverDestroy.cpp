/*
 * Asks the scene to keep its object as soon as it awakes.
 */
#include "game/ui/GenericNeverDestroy.h"

#include "engine/core/Scene.h"

namespace game {

void GenericNeverDestroy::Awake() { GetScene().DontDestroyOnLoad(&Object()); }

}  // namespace game
