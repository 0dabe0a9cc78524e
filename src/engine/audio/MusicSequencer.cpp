#include "engine/audio/MusicSequencer.h"

#include <algorithm>

namespace engine {

MusicSequencer::MusicSequencer(const MusicScore& score, bool again) : score_(&score), again_(again) {
  sounding_.reserve(64);
}

MusicSequencer::Sounding& MusicSequencer::Sound(uint32_t note, long round) {
  const MusicScore::Note& n = score_->notes[note];
  // the mix adds a note's samples in its own order, so of two copies of one note that
  // overlap, the later one (further from its end) comes first
  auto before = [](const Sounding& s, std::pair<uint32_t, long> key) {
    return s.note < key.first || (s.note == key.first && s.round > key.second);
  };
  auto at = std::lower_bound(sounding_.begin(), sounding_.end(), std::pair{note, round}, before);
  return *sounding_.insert(at, Sounding{note, round, n.at + round * score_->frames,
                                        VoiceStream(score_->voices[n.voice], n.place, score_->rate)});
}

void MusicSequencer::Begin() {
  // the tails from the rounds before, as far back as a long release reaches
  for (uint32_t note : score_->byStart) {
    const MusicScore::Note& n = score_->notes[note];
    for (long round = -1; n.at + round * score_->frames + n.frames > 0; --round) {
      Sounding& s = Sound(note, round);
      s.voice.Skip(-s.start);
    }
  }
}

void MusicSequencer::Render(float* stereo, long frames) {
  std::fill(stereo, stereo + 2 * frames, 0.0f);
  if (!begun_) {
    Begin();
    begun_ = true;
  }
  const long from = position_;
  const long to = again_ ? from + frames : std::min(from + frames, score_->frames);
  position_ += frames;
  const std::vector<uint32_t>& order = score_->byStart;
  while (!order.empty()) {
    const uint32_t note = order[next_];
    if (score_->notes[note].at + round_ * score_->frames >= to) break;
    Sound(note, round_);
    if (++next_ == order.size()) {
      next_ = 0;
      ++round_;
    }
  }
  for (auto it = sounding_.begin(); it != sounding_.end();) {
    const long made = it->start + it->voice.Made();
    const long end = std::min(to, it->start + it->voice.Frames());
    if (end > made) it->voice.AddTo(stereo + 2 * (made - from), end - made);
    it = it->voice.Made() >= it->voice.Frames() ? sounding_.erase(it) : it + 1;
  }
  if (Ended()) sounding_.clear();
}

}  // namespace engine
