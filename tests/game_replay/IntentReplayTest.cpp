// The wishes the characters act on are a record of the match: a computer match played again
// from them, with both computers switched off, is the same match frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "game/court/IntentTrack.h"
#include "support/IntentReplay.h"

namespace {

using game::CharacterIntent;
using game::CurrentPlayer;
using game::IntentTrack;
using testing_support::ComputerMatchSetup;
using testing_support::IntentRun;
using testing_support::PlayIntents;
using Wish = CharacterIntent::Wish;

int FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

// Three courts, pairings and strengths, one of two sets; characters five and six carry the
// longer dash the computer gives them, which the replay's sides must have too.
TEST(IntentReplay, AComputerMatchPlaysAgainFromItsWishesAlone) {
  const ComputerMatchSetup setups[] = {
      {.seed = 3, .map = 1, .p1Character = 1, .p2Character = 2, .p1Level = 0, .p2Level = 2, .maxScore = 5, .maxSets = 1},
      {.seed = 8, .map = 5, .p1Character = 5, .p2Character = 3, .p1Level = 1, .p2Level = 2, .maxScore = 4, .maxSets = 2},
      {.seed = 21, .map = 4, .p1Character = 6, .p2Character = 4, .p1Level = 2, .p2Level = 1, .maxScore = 6, .maxSets = 1},
  };
  for (const ComputerMatchSetup& s : setups) {
    SCOPED_TRACE(testing_support::Describe(s));
    const IntentRun recorded = PlayIntents(s, DD_CONTENT_DIR_TEST);
    ASSERT_TRUE(recorded.ended);
    ASSERT_GT(recorded.track.Count(CurrentPlayer::PlayerOne), 0u);
    ASSERT_GT(recorded.track.Count(CurrentPlayer::PlayerTwo), 0u);

    // through the text form, as a record kept in a file would be
    IntentTrack track;
    std::string error;
    ASSERT_TRUE(IntentTrack::FromText(recorded.track.ToText(), track, &error)) << error;
    EXPECT_EQ(track, recorded.track);

    const IntentRun replayed = PlayIntents(s, DD_CONTENT_DIR_TEST, &track);
    const int parted = FirstDifference(recorded.hashes, replayed.hashes);
    EXPECT_EQ(parted, -1) << "the replay parts from the match at frame " << parted;
    EXPECT_TRUE(replayed.ended);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.winner, recorded.winner);
    EXPECT_EQ(replayed.scoreP1, recorded.scoreP1);
    EXPECT_EQ(replayed.scoreP2, recorded.scoreP2);
    EXPECT_EQ(replayed.setsP1, recorded.setsP1);
    EXPECT_EQ(replayed.setsP2, recorded.setsP2);
    EXPECT_EQ(replayed.track, recorded.track) << "the characters acted on the same wishes";
  }
}

// Without the record the switched-off computers leave the characters standing: the match no
// longer goes the same way, so the replay above owes nothing to them.
TEST(IntentReplay, SwitchedOffComputersPlayNothingOfTheirOwn) {
  ComputerMatchSetup s{.seed = 3, .map = 1, .p1Level = 0, .p2Level = 2, .maxScore = 3, .maxSets = 1};
  const IntentRun recorded = PlayIntents(s, DD_CONTENT_DIR_TEST);
  s.frameBound = 900;
  const IntentTrack nothing;
  const IntentRun idle = PlayIntents(s, DD_CONTENT_DIR_TEST, &nothing);
  EXPECT_NE(FirstDifference(recorded.hashes, idle.hashes), -1);
  EXPECT_EQ(idle.track.Count(CurrentPlayer::PlayerOne) + idle.track.Count(CurrentPlayer::PlayerTwo), 0u);
  EXPECT_EQ(idle.scoreP1 + idle.scoreP2 + idle.setsP1 + idle.setsP2, 0) << "nobody serves";
}

TEST(IntentTrack, TextFormKeepsOrderAndSidesAndNamesTheBadLine) {
  IntentTrack track;
  CharacterIntent both;
  both.Add(Wish::WalkLeft);
  both.Add(Wish::WalkRight);
  both.Add(Wish::Throw);
  CharacterIntent lob;
  lob.Add(Wish::Lift);
  lob.Add(Wish::WalkRight);
  track.Record(CurrentPlayer::PlayerTwo, 4, lob);
  track.Record(CurrentPlayer::PlayerOne, 7, both);
  track.Record(CurrentPlayer::PlayerOne, 8, CharacterIntent{});  // nothing asked: not kept
  track.Record(CurrentPlayer::PlayerTwo, 7, lob);
  const std::string text = track.ToText();
  EXPECT_EQ(text, "# frame side wishes\n4 P2 Lift WalkRight\n7 P1 WalkLeft WalkRight Throw\n7 P2 Lift WalkRight\n");
  IntentTrack back;
  std::string error;
  ASSERT_TRUE(IntentTrack::FromText(text + "\n  # a comment\n", back, &error)) << error;
  EXPECT_EQ(back, track);
  EXPECT_EQ(back.At(CurrentPlayer::PlayerOne, 7), both);
  EXPECT_TRUE(back.At(CurrentPlayer::PlayerOne, 4).Empty());
  EXPECT_TRUE(back.At(CurrentPlayer::PlayerTwo, 100).Empty());

  struct Bad {
    const char* text;
    const char* error;
  } bad[] = {
      {"x P1 Throw", "line 1: bad frame 'x'"},
      {"-1 P1 Throw", "line 1: bad frame '-1'"},
      {"3 P3 Throw", "line 1: unknown side 'P3' (P1 or P2)"},
      {"3 P1", "line 1: a frame, a side (P1 or P2) and at least one wish"},
      {"3 P1 Throw\n3 P2 Lift\n\n2 P2 Lift", "line 4: frames of a side must go up"},
      {"3 P1 Thorw", "line 1: unknown wish 'Thorw'"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    IntentTrack out = track;
    EXPECT_FALSE(IntentTrack::FromText(b.text, out, &error));
    EXPECT_EQ(error, b.error);
    EXPECT_EQ(out, track) << "a bad record changes nothing";
  }
}

}  // namespace
