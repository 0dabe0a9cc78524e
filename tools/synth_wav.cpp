// Renders one sound or music definition to a .wav file, to listen to it.
//   synth_wav CONTENT_DIR NAME OUT.wav [rate]
// NAME is a sound file name ("Throw.mp3") or a music path ("Musics/Map01").
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioContent.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/WavFile.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR NAME OUT.wav [rate]\n", argv[0]);
    return 2;
  }
  const engine::AudioContent content(argv[1]);
  const std::string name = argv[2];
  std::string error;
  std::optional<engine::Pcm> pcm = name.rfind("Musics/", 0) == 0
                                       ? content.RenderMusicFile(name, engine::kSynthRate, error)
                                       : content.RenderSoundFile(name, engine::kSynthRate, error);
  if (!pcm) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (argc == 5) {
    const double rate = std::atof(argv[4]);
    if (!(rate >= 0.5 && rate <= 2.0)) {
      std::fprintf(stderr, "rate must be within 0.5 .. 2\n");
      return 2;
    }
    *pcm = engine::ResamplePcm(*pcm, rate);
  }
  if (!engine::WriteWavFile(argv[3], *pcm)) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("%s: %.3f s, peak %.3f\n", argv[3], static_cast<double>(pcm->Frames()) / pcm->rate, pcm->Peak() / 32767.0);
  return 0;
}
