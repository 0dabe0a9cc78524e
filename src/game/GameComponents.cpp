// Registration of the game's components is filled in as they are written.
namespace game {
void RegisterNothingYet() {}
}  // namespace game
