#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/MusicScore.h"
#include "engine/audio/VoiceStream.h"

namespace engine {

// Plays a score from its start, a block at a time, keeping only the voices that sound now.
// Every frame is the sum of its voices added in the score's order, so the blocks hold the
// very numbers of the whole-tune mix. A loop's last tails sound over its start, the first
// time round too; a tune told to go again starts over each time it ends.
class MusicSequencer {
 public:
  // The score must outlive the sequencer.
  MusicSequencer(const MusicScore& score, bool again);

  // Writes the next `frames` frames of the mix, before scaling; zeros once it has ended.
  void Render(float* stereo, long frames);
  bool Ended() const { return !again_ && position_ >= score_->frames; }

 private:
  struct Sounding {
    uint32_t note;
    long round;  // the time round the tune this copy of the note belongs to
    long start;  // its first frame, counted from the start of the playback
    VoiceStream voice;
  };
  void Begin();
  Sounding& Sound(uint32_t note, long round);

  const MusicScore* score_;
  bool again_;
  bool begun_ = false;
  long position_ = 0;
  size_t next_ = 0;  // the next note to begin, in score_->byStart
  long round_ = 0;
  std::vector<Sounding> sounding_;  // by note, a later round of the same note first
};

}  // namespace engine
