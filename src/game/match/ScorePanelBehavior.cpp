/*
 * Works on the panel's child objects: the first two are the numbers, each a stack of text layers
 * showing one score. Children and components are looked up afresh on each call and absent ones are
 * skipped, so a partly built panel still shows the rest.
 */
#include "game/match/ScorePanelBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "game/match/ScoreBackgroundBehavior.h"
#include "game/match/ScoreContainerBehavior.h"

namespace game {

void ScorePanelBehavior::Play(const std::string& state) {
  if (auto* a = Object().Get<engine::Animator>()) a->Play(state);
}

engine::SceneObject* ScorePanelBehavior::Number(bool second) const { return Object().Child(second ? 1 : 0); }

void ScorePanelBehavior::MarkPoint(bool wonByThisSide) {
  auto* background = Object().GetInChildren<ScoreBackgroundBehavior>();
  if (!background) return;
  if (wonByThisSide)
    background->Win();
  else
    background->Loose();
}

void ScorePanelBehavior::ShowNumbers(int playerOne, int playerTwo) {
  // Layer i writes the same digits from its own run of characters: a score of 12 is "12" from '0'
  // and "BC" from 'A'. The order here has to match the order of the number's children.
  static const char kBases[] = {'0', 'A', 'K', 'a', 'k'};
  for (bool second : {false, true}) {
    engine::SceneObject* number = Number(second);
    if (!number) continue;
    for (size_t i = 0; i < 5; ++i)
      if (engine::SceneObject* layer = number->Child(i))
        if (auto* label = layer->Get<engine::TextLabel>())
          label->Text = FormatNumber(second ? playerTwo : playerOne, kBases[i]);
  }
}

void ScorePanelBehavior::PlaceSecondNumber(float x) {
  if (engine::SceneObject* number = Number(true)) {
    engine::Vec3 p = number->Position();
    p.x = Mirrored ? -x : x;
    number->SetPosition(p);
  }
}

void ScorePanelBehavior::StretchNumber(bool second) {
  if (engine::SceneObject* number = Number(second))
    if (auto* c = number->Get<ScoreContainerBehavior>()) c->Stretch();
}

std::string ScorePanelBehavior::FormatNumber(int score, char baseCharacter) {
  // digits from the least significant end; the loop stops once one digit is left
  std::string digits;
  int rest = score;
  while (rest > 9 || rest < -9) {
    const int d = rest % 10;
    // In C++ the remainder takes the score's sign, so each digit is made positive by itself: -12
    // gives 2, then 1, and reads as 12 does.
    digits.insert(digits.begin(), static_cast<char>(baseCharacter + (d < 0 ? -d : d)));
    rest /= 10;
  }
  digits.insert(digits.begin(), static_cast<char>(baseCharacter + (rest < 0 ? -rest : rest)));
  return digits;
}

}  // namespace game
