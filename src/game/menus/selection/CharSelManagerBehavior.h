#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Refs.h"
#include "game/state/Enums.h"

namespace game {

// The character screen, on "$CharSelManager": lays player two's panel out for the kind of
// opponent, keeps each player's choice and confirmation, and moves on once the needed
// confirmations are in.
class CharSelManagerBehavior : public engine::ComponentOf<CharSelManagerBehavior> {
 public:
  static constexpr const char* kTypeName = "CharSelManagerBehavior";

  std::vector<engine::SpriteRef> CharactersSprites;  // portrait per character number, 0 = random
  std::vector<engine::SpriteRef> GameModeSprites;    // [1] stands in for player two in a tournament

  void Start() override;

  // player 1 or 2; character 1..6 from a button, or the stored one when the screen opens.
  void ChangeSelectedCharacter(int player, int character);
  void Confirm(int player);
  engine::Routine InitiateLeft(engine::ObjectId a, engine::ObjectId b, engine::ObjectId c, engine::ObjectId d);
  engine::Routine InitiateRight(engine::ObjectId a, engine::ObjectId b, engine::ObjectId c, engine::ObjectId d);
  engine::Routine ChangeCharacterInfo(CurrentPlayer player, int character);
  void Intro(int player);
  void LoadGameScene();

  bool IsConfirmed(int player) const { return player == 1 ? _p1Confirm : _p2Confirm; }
  int LastCharacter(int player) const { return _lastCharacter[player == 1 ? 0 : 1]; }
  bool IsAgainstAI() const { return _isAgainstAI; }
  bool PlayerTwoChooses() const { return _playerTwoChooses; }

 private:
  // The eleven objects of one player's panel.
  struct Panel {
    engine::ObjectId bannerPlayerName, lightCharacters, mediumCharacters, heavyCharacters;
    engine::ObjectId characterImage, bannerCharacterName, skill, confirmButton;
    engine::ObjectId characterName, characterSkill, characterSprite;
  };
  void LayOutPlayerTwo();
  void OpenPanel(int player);
  void StartRightItems(int player);
  void ShowButton(const std::string& name, bool on);
  Panel& PanelOf(int player) { return player == 1 ? _p1 : _p2; }
  int StoredCharacter(int player) const;

  Panel _p1, _p2;
  bool _p1Confirm = false;
  bool _p2Confirm = false;
  std::array<int, 2> _lastCharacter{-1, -1};
  bool _isAgainstAI = false;
  bool _playerTwoChooses = true;
  bool _isTournament = false;
  Opponent _opponent = Opponent::Player;
};

}  // namespace game
