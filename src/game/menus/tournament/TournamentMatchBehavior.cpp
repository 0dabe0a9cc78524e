/*
 * Shows a tournament's ladder, then sends the player into the next duel. The ladder lives in the
 * settings store: opponents, courts and difficulties are strings with one digit per duel, and
 * TournamentOpponent is the duel to play, counted from 1, with 0 for a ladder not yet drawn. Start
 * validates these, has SetTournament draw afresh when needed, and shows the rows. After a delay
 * ContinueTournament copies that duel's digits into the match settings and loads the game. An
 * unusable duel count or difficulty string leads to EndTournament instead.
 */
#include "game/menus/tournament/TournamentMatchBehavior.h"

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Random.h"
#include "game/menus/selection/SelectionHelpers.h"
#include "game/state/CharactersData.h"
#include "game/state/Enums.h"
#include "game/state/GenericHelpers.h"
#include "game/state/Keys.h"
#include "game/state/MapsData.h"

namespace game {

namespace {

constexpr int kCharacters = CharactersData::kPlayableCount;
constexpr int kMaps = MapsData::kPlayableCount;
// everyone but player one can be met once
constexpr int kMostDuels = kCharacters - 1;

int GetInt(const engine::Services& svc, const char* key, int fallback) {
  return svc.store ? svc.store->GetInt(key, fallback) : fallback;
}

std::string GetString(const engine::Services& svc, const char* key) {
  return svc.store ? svc.store->GetString(key, "") : "";
}

// Digit `i` of a ladder string, or -1 past its end or on anything but a digit.
int DigitAt(const std::string& s, int i) {
  if (i < 0 || static_cast<size_t>(i) >= s.size() || s[i] < '0' || s[i] > '9') return -1;
  return s[i] - '0';
}

// True when `s` holds exactly `n` digits from lo to hi, all different when asked.
bool DigitsFit(const std::string& s, int n, int lo, int hi, bool distinct) {
  if (static_cast<int>(s.size()) != n) return false;
  std::set<int> seen;
  for (int i = 0; i < n; ++i) {
    const int d = DigitAt(s, i);
    // DigitAt gives -1 for anything but a digit, which is below each lower bound used here (0 or
    // 1), so stray characters fail this same test.
    if (d < lo || d > hi) return false;
    // The set refuses a digit it already holds, so "121" fails on its third character.
    if (distinct && !seen.insert(d).second) return false;
  }
  return true;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The result serves as an index into a bag of that size. Without a random source it is 0, so draws
// take the front element and the ladder comes out in order.
int Draw(const engine::Services& svc, int size) { return svc.random ? svc.random->Range(0, size) : 0; }

// n elements taken from the bag one by one, each at an even chance among those left.
std::vector<int> DrawFrom(const engine::Services& svc, std::vector<int>& bag, int n) {
  // The caller's bag shrinks with each draw, which is what keeps the results different: {1, 3, 4}
  // with n = 2 and draws at 1 and 1 gives {3, 4} and leaves {1}. An empty bag ends the loop early
  // with fewer than n.
  std::vector<int> drawn;
  for (int i = 0; i < n && !bag.empty(); ++i) {
    const int at = Draw(svc, static_cast<int>(bag.size()));
    drawn.push_back(bag[at]);
    bag.erase(bag.begin() + at);
  }
  return drawn;
}

// {3, 1, 5} becomes "315". This works only for numbers 0 to 9: 10 would be written as ':', which
// DigitAt rejects, so neither characters nor courts may go beyond 9.
std::string Joined(const std::vector<int>& digits) {
  std::string s;
  for (int d : digits) s += static_cast<char>('0' + d);
  return s;
}

void ShowSprite(engine::SceneObject* o, const std::vector<engine::SpriteRef>& sprites, int index) {
  auto* view = o ? o->Get<engine::SpriteRenderer>() : nullptr;
  // An index out of range, such as the -1 of an unreadable digit, leaves the sprite as it was.
  if (!view || index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
  view->Sprite = sprites[static_cast<size_t>(index)];
}

void Play(engine::SceneObject* o, const char* state) {
  if (auto* anim = o ? o->Get<engine::Animator>() : nullptr) anim->Play(state);
}

void SetText(engine::SceneObject* o, const std::string& text) {
  if (auto* label = o ? o->Get<engine::TextLabel>() : nullptr) label->Text = text;
}

// Anything that is neither Easy nor Normal reads as HARD; Start has already limited the digits to
// 0 to 2.
const char* DifficultyName(int d) {
  switch (d) {
    case static_cast<int>(Difficulty::Easy): return "EASY";
    case static_cast<int>(Difficulty::Normal): return "NORMAL";
    default: return "HARD";
  }
}

const engine::Color kBeaten{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void TournamentMatchBehavior::Start() {
  const engine::Services& svc = Svc();
  // The fallback 0 is outside the range below, so a missing store or key ends the tournament at
  // this point.
  const int n = GetInt(svc, keys::NbOpponents, 0);
  if (n < 1 || n > kMostDuels) {
    EndTournament("NbOpponents = " + std::to_string(n) + " is not a ladder of 1 to " + std::to_string(kMostDuels) +
                  " duels");
    return;
  }
  // the difficulties come from the challenges menu: a ladder drawn here cannot mend them
  const std::string difficulties = GetString(svc, keys::TournamentDifficulties);
  // Difficulties may repeat, so no distinct check is asked for: with n = 3, "111" passes while
  // "01" and "013" end the tournament.
  if (!DigitsFit(difficulties, n, 0, 2, false)) {
    EndTournament("TournamentDifficulties = " + Quoted(difficulties) + " is not " + std::to_string(n) +
                  " difficulties");
    return;
  }

  int next = GetInt(svc, keys::TournamentOpponent, 0);
  const int p1 = GetInt(svc, keys::P1Character, 0);
  std::string fault;
  // 0 is let through here because it stands for a character left to chance, which SetTournament
  // settles.
  if (p1 < 0 || p1 > kCharacters)
    fault = "P1Character = " + std::to_string(p1) + " is not a character";
  else if (next != 0)
    fault = LadderFault(n, next);
  if (!fault.empty()) svc.Log("TournamentMatchBehavior: " + fault + ", the ladder is drawn anew");
  if (next == 0 || !fault.empty()) {
    // This must precede DisplayTournament, which reads the character and the opponents back from
    // the store.
    SetTournament();
    next = 1;
  }
  DisplayTournament(next);
  Invoke("ContinueTournament", kWaitSeconds, &TournamentMatchBehavior::ContinueTournament);
}

// An empty result means the stored ladder can be played on. For n = 3 and p1 = 2, with at least
// four characters, "134" passes, "123" contains the player's own character and "131" meets one
// opponent twice.
std::string TournamentMatchBehavior::LadderFault(int n, int next) const {
  const engine::Services& svc = Svc();
  const std::string duels = std::to_string(n);
  if (next < 1 || next > n)
    return "TournamentOpponent = " + std::to_string(next) + " is outside the ladder of " + duels + " duels";
  const int p1 = GetInt(svc, keys::P1Character, 0);
  // SetTournament stores the character it draws, so 0 beside a ladder already under way cannot
  // belong to it.
  if (p1 < 1) return "P1Character = 0 after the ladder was drawn";
  const std::string opponents = GetString(svc, keys::TournamentOpponents);
  if (!DigitsFit(opponents, n, 1, kCharacters, true) ||
      opponents.find(static_cast<char>('0' + p1)) != std::string::npos)
    return "TournamentOpponents = " + Quoted(opponents) + " is not " + duels +
           " different opponents for character " + std::to_string(p1);
  const std::string maps = GetString(svc, keys::TournamentMaps);
  if (!DigitsFit(maps, n, 1, kMaps, true))
    return "TournamentMaps = " + Quoted(maps) + " is not " + duels + " different courts";
  return "";
}

void TournamentMatchBehavior::SetTournament() {
  const engine::Services& svc = Svc();
  engine::SettingsStore* store = svc.store;
  if (store) store->SetInt(keys::TournamentOpponent, 1);

  int p1 = GetInt(svc, keys::P1Character, 0);
  if (p1 < 1 || p1 > kCharacters) {
    // left to chance at the selection: the ladder needs to know whom to leave out
    p1 = Draw(svc, kCharacters) + 1;
    if (store) store->SetInt(keys::P1Character, p1);
  }

  _mapsBag.clear();
  _charactersBag.clear();
  for (int i = 1; i <= kMaps; ++i) _mapsBag.push_back(i);
  for (int i = 1; i <= kCharacters; ++i)
    if (i != p1) _charactersBag.push_back(i);

  const int n = std::clamp(GetInt(svc, keys::NbOpponents, 0), 0, kMostDuels);
  // Without p1 the bag holds exactly kMostDuels characters, so n cannot exhaust it. The courts
  // suffice only while kMaps is at least n; otherwise the string comes out short and LadderFault
  // rejects it next time.
  _opponents = DrawFrom(svc, _charactersBag, n);
  _maps = DrawFrom(svc, _mapsBag, n);
  if (!store) return;
  store->SetString(keys::TournamentOpponents, Joined(_opponents));
  store->SetString(keys::TournamentMaps, Joined(_maps));
}

void TournamentMatchBehavior::DisplayTournament(int tournamentOpponent) {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  const int p1 = GetInt(svc, keys::P1Character, 0);
  const int n = GetInt(svc, keys::NbOpponents, 0);
  const std::string opponents = GetString(svc, keys::TournamentOpponents);

  // Characters is indexed by the character number itself, while FLags below is indexed by the
  // number minus one.
  ShowSprite(scene.Find("P1CharacterSprite"), Characters, p1);
  Play(scene.Find("P1Character"), "CharSelLeftToRight");
  ShowLabels(tournamentOpponent, n);
  if (n <= 0) return;

  engine::SceneObject* canvas = scene.Find("Canvas");
  for (int k = 0; k < n; ++k) {
    engine::SceneObject* row = scene.TryInstantiate(kListItem);
    if (!row) {
      svc.Log(std::string("TournamentMatchBehavior: no template ") + kListItem + ", the ladder shows no rows");
      return;
    }
    // Rows go down by 0.5 from a top that rises with the count: three duels sit at 0.9, 0.4 and
    // -0.1.
    row->SetPosition({0, static_cast<float>(n) * 0.3f - 0.5f * static_cast<float>(k), 0});
    const int opponent = DigitAt(opponents, k);
    // The first three children are told apart by position alone, so the template must keep them in
    // this order.
    engine::SceneObject* marker = row->Child(0);
    engine::SceneObject* ownFlag = row->Child(1);
    engine::SceneObject* theirFlag = row->Child(2);
    // k counts from 0 and tournamentOpponent from 1: at duel 3, rows 0 and 1 are beaten, row 2 is
    // the current one and later rows are still to come.
    const bool beaten = k < tournamentOpponent - 1;
    if (k == tournamentOpponent - 1) {
      ShowSprite(ownFlag, FLags, p1 - 1);
      ShowSprite(scene.Find("P2CharacterSprite"), Characters, opponent);
      Play(scene.Find("P2Character"), "CharSelRightToLeft");
    } else {
      // The marker and the player's own flag stay only on the row of the current duel.
      if (marker) marker->SetActive(false);
      if (ownFlag) ownFlag->SetActive(false);
      if (beaten)
        if (auto* view = theirFlag ? theirFlag->Get<engine::SpriteRenderer>() : nullptr) view->Tint = kBeaten;
    }
    ShowSprite(theirFlag, FLags, opponent - 1);
    if (engine::SceneObject* name = row->FindChild("Name")) {
      SetText(name, opponent >= 1 ? CharactersData::Get(opponent).Name : "");
      if (auto* label = name->Get<engine::TextLabel>(); label && beaten) label->Tint = kBeaten;
    }
    if (canvas) row->SetParent(canvas);
  }
}

void TournamentMatchBehavior::ShowLabels(int next, int n) {
  engine::Scene& scene = GetScene();
  const engine::Services& svc = Svc();
  const int p1 = GetInt(svc, keys::P1Character, 0);
  // next counts from 1 and the string from 0. An unreadable digit gives -1, and the name is then
  // left blank.
  const int p2 = DigitAt(GetString(svc, keys::TournamentOpponents), next - 1);
  SetText(scene.Find("P1CharacterName"), p1 >= 1 ? CharactersData::Get(p1).Name : "");
  SetText(scene.Find("P2CharacterName"), p2 >= 1 ? CharactersData::Get(p2).Name : "");
  SetText(scene.Find("DuelNumber"), "DUEL " + std::to_string(next) + " OF " + std::to_string(n));
  const int difficulty = DigitAt(GetString(svc, keys::TournamentDifficulties), next - 1);
  SetText(scene.Find("P2Difficulty"), difficulty >= 0 ? DifficultyName(difficulty) : "");
  const int level = GetInt(svc, keys::CurrentChallengeDifficulty, 0);
  // Below 1 the label keeps whatever text the scene gave it.
  if (level >= 1) SetText(scene.Find("TournamentLevel"), "LEVEL " + std::to_string(level));
}

void TournamentMatchBehavior::ContinueTournament() {
  const engine::Services& svc = Svc();
  // The store is read again after the delay. A TournamentOpponent of 0 or a missing store makes
  // this -1, for which DigitAt also answers -1, so the check below catches it.
  const int i = GetInt(svc, keys::TournamentOpponent, 0) - 1;
  const int opponent = DigitAt(GetString(svc, keys::TournamentOpponents), i);
  const int map = DigitAt(GetString(svc, keys::TournamentMaps), i);
  const int difficulty = DigitAt(GetString(svc, keys::TournamentDifficulties), i);
  // the start checked all three; only a store changed behind the ladder's back gets here
  if (opponent < 1 || map < 1 || difficulty < 0) {
    EndTournament("the ladder changed while it was shown");
    return;
  }
  if (engine::SettingsStore* store = svc.store) {
    store->SetInt(keys::P2Character, opponent);
    store->SetInt(keys::SelectedMap, map);
    store->SetInt(keys::Difficulty, difficulty);
    // every duel of the ladder is against the computer, whatever else was stored beside it
    store->SetInt(keys::Opponent, static_cast<int>(Opponent::AI));
  }
  selection::LoadIfPresent(*this, "GameLoadingScene");
}

void TournamentMatchBehavior::EndTournament(const std::string& why) {
  Svc().Log("TournamentMatchBehavior: " + why + ", the tournament ends");
  if (engine::SettingsStore* store = Svc().store) {
    // nothing of it may be resumed from the title either
    GenericHelpers::ResetGameInProgress(*store);
    // With 0 stored, the next Start sees no ladder under way and draws a new one.
    store->SetInt(keys::TournamentOpponent, 0);
  }
  selection::LoadIfPresent(*this, "ChallengesMenu");
}

}  // namespace game
