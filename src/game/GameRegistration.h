#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Each group of components registers itself from its own folder, so that screens built side
// by side never edit one shared list.
void RegisterUi(engine::ComponentRegistry& r);                // buttons, popups, menu manager, focus
void RegisterBackdropAndSplash(engine::ComponentRegistry& r);  // backdrop, edge magnets, scan lines, splash
void RegisterLoadingScreen(engine::ComponentRegistry& r);      // the screen before every match
void RegisterTitleMenus(engine::ComponentRegistry& r);         // title, duel setup, number pad
void RegisterSelection(engine::ComponentRegistry& r);          // character and map selection
void RegisterTargetPieces(engine::ComponentRegistry& r);       // targets and target walls
void RegisterLauncher(engine::ComponentRegistry& r);           // the catch challenge's launcher
void RegisterBricks(engine::ComponentRegistry& r);             // the breakout challenge's bricks
void RegisterChallengesMenu(engine::ComponentRegistry& r);     // the challenges menu
void RegisterOptionsMenu(engine::ComponentRegistry& r);        // the options screen
void RegisterTournamentLadder(engine::ComponentRegistry& r);   // the tournament's ladder
void RegisterHowToPlay(engine::ComponentRegistry& r);          // the live tutorial
void RegisterAboutAndAds(engine::ComponentRegistry& r);        // the about screen and the suggested games

}  // namespace game
