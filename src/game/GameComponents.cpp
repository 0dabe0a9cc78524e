/*
 * Fills the component registry with the game's component types and the fields that content may set
 * on them. RegisterGameComponents is the entry point: it runs the three local groups for match,
 * court and controls, then the groups that GameRegistration.h declares. Each Register call starts
 * a chain in which Field ties a content name to a member pointer, and Enum does the same with a
 * table that turns words into values. No state is kept here; the results go into the registry
 * passed by reference.
 */
#include "game/GameComponents.h"
#include "game/GameRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/control/ChangingButtonBehavior.h"
#include "game/control/SPCooldownBehavior.h"
#include "game/control/TouchControlBehavior.h"
#include "game/control/TouchControlerBehavior.h"
#include "game/court/AI.h"
#include "game/court/SuperBehavior.h"
#include "game/court/BallBehavior.h"
#include "game/court/CameraBehavior.h"
#include "game/court/ScreenEdgeBehavior.h"
#include "game/court/EffectBehavior.h"
#include "game/court/GoalBehavior.h"
#include "game/court/MiddleWallBehavior.h"
#include "game/court/MimicShadow.h"
#include "game/court/PlayerBehavior.h"
#include "game/court/PredictionDiscBehavior.h"
#include "game/court/ShadowBehavior.h"
#include "game/court/SideMarkerBehavior.h"
#include "game/court/WallBehavior.h"
#include "game/match/ChangingGoalsBehavior.h"
#include "game/court/ConsecutiveHitBehavior.h"
#include "game/match/GameManagerBehavior.h"
#include "game/court/PunchlineBehavior.h"
#include "game/match/ScoreBackgroundBehavior.h"
#include "game/match/ScoreContainerBehavior.h"
#include "game/match/ScorePanelBehavior.h"
#include "game/state/Enums.h"

namespace game {

namespace {

// The quoted names are a contract with content and are separate from the C++ identifiers. Renaming
// a member needs a change to its pointer only, while changing a string cuts off content that still
// uses the old one. This holds for the chains of the other groups too.
void RegisterMatch(engine::ComponentRegistry& r) {
  r.Register<GameManagerBehavior>()
      .Field("Ball", &GameManagerBehavior::Ball)
      .Field("DistanceWall", &GameManagerBehavior::DistanceWall)
      .Field("IsPaused", &GameManagerBehavior::IsPaused)
      .Field("ScorePlayerOne", &GameManagerBehavior::ScorePlayerOne)
      .Field("ScorePlayerTwo", &GameManagerBehavior::ScorePlayerTwo)
      .Field("SetPlayerOne", &GameManagerBehavior::SetPlayerOne)
      .Field("SetPlayerTwo", &GameManagerBehavior::SetPlayerTwo)
      .Field("PopupPause", &GameManagerBehavior::PopupPause)
      .Field("CharactersSprites", &GameManagerBehavior::CharactersSprites)
      .Field("IsHowToPlay", &GameManagerBehavior::IsHowToPlay);
  // SpriteLoose is the spelling content has to use; correcting the string alone would leave
  // existing content with a name that no longer matches.
  r.Register<ScoreBackgroundBehavior>()
      .Field("SpriteWin", &ScoreBackgroundBehavior::SpriteWin)
      .Field("SpriteLoose", &ScoreBackgroundBehavior::SpriteLoose);
  // Registered without fields: the call makes the type itself known, and content has nothing to
  // set on it.
  r.Register<ScoreContainerBehavior>();
  r.Register<ScorePanelBehavior>()
      .Field("DisplayState", &ScorePanelBehavior::DisplayState)
      .Field("Mirrored", &ScorePanelBehavior::Mirrored);
  r.Register<ChangingGoalsBehavior>()
      .Field("Bot3", &ChangingGoalsBehavior::Bot3)
      .Field("Bot5", &ChangingGoalsBehavior::Bot5)
      .Field("Top3", &ChangingGoalsBehavior::Top3)
      .Field("Top5", &ChangingGoalsBehavior::Top5);
  // _delay keeps its leading underscore in the string, so content writes it that way, here and in
  // the next type. The members must stay reachable from this function, or the member pointers no
  // longer compile.
  r.Register<PunchlineBehavior>().Field("Text", &PunchlineBehavior::Text).Field("_delay", &PunchlineBehavior::_delay);
  r.Register<ConsecutiveHitBehavior>()
      .Field("Number", &ConsecutiveHitBehavior::Number)
      .Field("_delay", &ConsecutiveHitBehavior::_delay);
}

// Several court types have a Player field, and they read it through the shared
// kCurrentPlayerNames, so a side is spelled the same way in all of them. A change to those words
// belongs in that table and reaches each of these types at once.
void RegisterCourt(engine::ComponentRegistry& r) {
  // Direction and LiftDirection share kDirectionNames and so accept the same words, while
  // ControlledAction has a table of its own. A member goes through Enum when content names its
  // value by a word, and through Field when content gives the value directly.
  r.Register<PlayerBehavior>()
      .Enum("Player", &PlayerBehavior::Player, kCurrentPlayerNames)
      .Enum("Direction", &PlayerBehavior::Direction, kDirectionNames)
      .Enum("LiftDirection", &PlayerBehavior::LiftDirection, kDirectionNames)
      .Field("SuperColor", &PlayerBehavior::SuperColor)
      .Field("IsDashing", &PlayerBehavior::IsDashing)
      .Field("HasTheDisc", &PlayerBehavior::HasTheDisc)
      .Field("IsControlledByAI", &PlayerBehavior::IsControlledByAI)
      .Field("IsCastingSP", &PlayerBehavior::IsCastingSP)
      .Field("IsDoingSP", &PlayerBehavior::IsDoingSP)
      .Field("IsEngaging", &PlayerBehavior::IsEngaging)
      .Field("IsMoving", &PlayerBehavior::IsMoving)
      .Enum("ControlledAction", &PlayerBehavior::ControlledAction, kControlledActionNames)
      .Field("WalkDistance", &PlayerBehavior::WalkDistance)
      .Field("DashDistance", &PlayerBehavior::DashDistance)
      .Field("Power", &PlayerBehavior::Power)
      .Field("SPMaxCooldown", &PlayerBehavior::SPMaxCooldown)
      .Field("SPCooldown", &PlayerBehavior::SPCooldown)
      .Field("ConsecutiveHit", &PlayerBehavior::ConsecutiveHit)
      .Field("CharacterNumber", &PlayerBehavior::CharacterNumber)
      .Field("AngleSprites", &PlayerBehavior::AngleSprites)
      .Field("DashSprite", &PlayerBehavior::DashSprite)
      .Field("SPSprite", &PlayerBehavior::SPSprite)
      .Field("DashEffect", &PlayerBehavior::DashEffect)
      .Field("DashEffectParticles", &PlayerBehavior::DashEffectParticles)
      .Field("CatchEffect", &PlayerBehavior::CatchEffect)
      .Field("CastSPEffect", &PlayerBehavior::CastSPEffect)
      .Field("ConsecutiveHitEffect", &PlayerBehavior::ConsecutiveHitEffect);
  // Super is picked by a word from kSuperTypeNames, whereas SuperId in BallBehavior below goes
  // through Field with no table, so content gives its value as it is.
  r.Register<SuperBehavior>()
      .Enum("Super", &SuperBehavior::Super, kSuperTypeNames)
      .Field("Effect", &SuperBehavior::Effect);
  r.Register<AI>()
      .Enum("Player", &AI::Player, kCurrentPlayerNames)
      .Field("HasHitPredictionDisc", &AI::HasHitPredictionDisc);
  // CurrentPlayer, IsThrownBy and LastThrownBy all use the table of sides. Despite its name,
  // IsThrownBy therefore takes a side's word and not a yes or no, unlike IsNextBall and the other
  // plain fields.
  r.Register<BallBehavior>()
      .Field("MapId", &BallBehavior::MapId)
      .Field("Speed", &BallBehavior::Speed)
      .Field("CatchCount", &BallBehavior::CatchCount)
      .Field("NbCol", &BallBehavior::NbCol)
      .Field("SuperId", &BallBehavior::SuperId)
      .Enum("CurrentPlayer", &BallBehavior::CurrentPlayer, kCurrentPlayerNames)
      .Enum("IsThrownBy", &BallBehavior::IsThrownBy, kCurrentPlayerNames)
      .Enum("LastThrownBy", &BallBehavior::LastThrownBy, kCurrentPlayerNames)
      .Field("IsNextBall", &BallBehavior::IsNextBall)
      .Field("HasHitPlayer", &BallBehavior::HasHitPlayer)
      .Field("QuickDisk", &BallBehavior::QuickDisk)
      .Field("LiftEffect", &BallBehavior::LiftEffect)
      .Field("QuickEffect", &BallBehavior::QuickEffect)
      .Field("WallHitEffect", &BallBehavior::WallHitEffect)
      .Field("GoalExplosionEffect", &BallBehavior::GoalExplosionEffect)
      .Field("LastSuperEffect", &BallBehavior::LastSuperEffect);
  r.Register<GoalBehavior>()
      .Enum("Player", &GoalBehavior::Player, kCurrentPlayerNames)
      .Field("Points", &GoalBehavior::Points)
      .Field("IsFrozen", &GoalBehavior::IsFrozen)
      .Field("NormalStateSprite", &GoalBehavior::NormalStateSprite)
      .Field("FrozenStateSprite", &GoalBehavior::FrozenStateSprite);
  // The word table sits in WallBehavior itself, so the words for its sides are changed there,
  // beside the type. Effect in EffectBehavior and Action in TouchControlBehavior are set up the
  // same way.
  r.Register<WallBehavior>().Enum("WallSide", &WallBehavior::WallSide, WallBehavior::kSideNames);
  r.Register<MiddleWallBehavior>()
      .Field("SpriteOn", &MiddleWallBehavior::SpriteOn)
      .Field("SpriteOff", &MiddleWallBehavior::SpriteOff)
      .Field("Order", &MiddleWallBehavior::Order);
  r.Register<ShadowBehavior>().Enum("Player", &ShadowBehavior::Player, kCurrentPlayerNames);
  r.Register<SideMarkerBehavior>()
      .Field("PlayerOneColor", &SideMarkerBehavior::PlayerOneColor)
      .Field("PlayerTwoColor", &SideMarkerBehavior::PlayerTwoColor);
  r.Register<MimicShadow>().Field("IsDoingAction", &MimicShadow::IsDoingAction);
  r.Register<EffectBehavior>()
      .Field("DelayBeforeHide", &EffectBehavior::DelayBeforeHide)
      .Field("DelayBeforeDestroy", &EffectBehavior::DelayBeforeDestroy)
      .Enum("Effect", &EffectBehavior::Effect, EffectBehavior::kEffectTypeNames)
      .Field("VibrateDuration", &EffectBehavior::VibrateDuration);
  // sceneWidth starts with a lower-case letter, unlike its neighbours, and the content name
  // follows it exactly.
  r.Register<CameraBehavior>().Field("sceneWidth", &CameraBehavior::sceneWidth);
  // This table is written in place: the word Bottom stands for 0 and Top for 1. The numbers have
  // to agree with how ScreenEdgeBehavior reads Edge, since no shared table ties the two together.
  r.Register<ScreenEdgeBehavior>()
      .Enum("Edge", &ScreenEdgeBehavior::Edge, {{"Bottom", 0}, {"Top", 1}})
      .Field("LaidOutHalfHeight", &ScreenEdgeBehavior::LaidOutHalfHeight);
  r.Register<PredictionDiscBehavior>();
}

void RegisterControls(engine::ComponentRegistry& r) {
  r.Register<TouchControlBehavior>()
      .Enum("Player", &TouchControlBehavior::Player, kCurrentPlayerNames)
      .Enum("Action", &TouchControlBehavior::Action, TouchControlBehavior::kActionNames)
      .Field("DirectionKeptHolded", &TouchControlBehavior::DirectionKeptHolded);
  // A different type from TouchControlBehavior above, told apart only by the "er" in its name. It
  // has no fields for content to set.
  r.Register<TouchControlerBehavior>();
  // IsThrowLift and IsLeftRight choose the button's role. Both start as false, which makes it a
  // super button; if content sets both, IsThrowLift wins, because Update tests it first.
  r.Register<ChangingButtonBehavior>()
      .Field("HasTheDisc", &ChangingButtonBehavior::HasTheDisc)
      .Field("DoesntHaveTheDisc", &ChangingButtonBehavior::DoesntHaveTheDisc)
      .Field("EmptyButton", &ChangingButtonBehavior::EmptyButton)
      .Enum("Player", &ChangingButtonBehavior::Player, kCurrentPlayerNames)
      .Field("IsThrowLift", &ChangingButtonBehavior::IsThrowLift)
      .Field("IsLeftRight", &ChangingButtonBehavior::IsLeftRight);
  // Beside holds the name of a scene object, which the label looks up while running, so it must
  // match that object's name exactly. Left empty, the label stays where content put it and Offset
  // has no effect.
  r.Register<SPCooldownBehavior>()
      .Enum("Player", &SPCooldownBehavior::Player, kCurrentPlayerNames)
      .Field("Beside", &SPCooldownBehavior::Beside)
      .Field("Offset", &SPCooldownBehavior::Offset);
}

}  // namespace

// Passes the same registry to each group in turn. A new group needs a declaration in
// GameRegistration.h and a call here; without the call it still compiles, but this function leaves
// its types out of the registry.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterMatch(registry);
  RegisterCourt(registry);
  RegisterControls(registry);
  RegisterUi(registry);
  RegisterBackdropAndSplash(registry);
  RegisterLoadingScreen(registry);
  RegisterTitleMenus(registry);
  RegisterSelection(registry);
  RegisterTargetPieces(registry);
  RegisterLauncher(registry);
  RegisterBricks(registry);
  RegisterChallengesMenu(registry);
  RegisterOptionsMenu(registry);
  RegisterTournamentLadder(registry);
  RegisterHowToPlay(registry);
  RegisterAboutAndAds(registry);
}

}  // namespace game
