/*
 * Turns YAML text into a SoundDef or a MusicDef and throws DefinitionError at the first mistake it
 * meets. Both entry points load the root map and reject unknown keys before they read values,
 * which pass through small helpers that check type and range. Sounds and instruments share the
 * same voice reader, so a voice is written alike in both. Music is read in a fixed order: tempo,
 * bar, instruments and patterns come before the tracks, because each track is looked up, parsed
 * and timed against them. Totals are checked last, once the lengths are known.
 */
#include "engine/audio/DefinitionParser.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "engine/audio/DefinitionError.h"
#include "engine/audio/NoteParser.h"

namespace engine {

namespace {

int LineOf(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

void RequireMap(const YAML::Node& n, const std::string& what) {
  if (!n.IsMap()) throw DefinitionError(LineOf(n), what + " must be a map of keys");
}

// Needs a map, so callers run RequireMap or LoadRoot first: the items of a sequence have no key to
// read.
void CheckKeys(const YAML::Node& n, std::initializer_list<const char*> allowed) {
  for (const auto& kv : n) {
    const std::string key = kv.first.Scalar();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      throw DefinitionError(LineOf(kv.first), "unknown key '" + key + "'");
  }
}

// Six significant digits without trailing zeros keep limits readable in messages: 0.05 stays
// "0.05" and 20000 stays "20000".
std::string Shown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

double ToNumber(const YAML::Node& n, const std::string& key, double lo, double hi) {
  double v = 0;
  // YAML can spell infinity and not-a-number, and the latter would slip through both range
  // comparisons below, so they are refused here.
  if (!n.IsScalar() || !YAML::convert<double>::decode(n, v) || !std::isfinite(v))
    throw DefinitionError(LineOf(n), key + " must be a number");
  if (v < lo || v > hi)
    throw DefinitionError(LineOf(n), key + " is " + n.Scalar() + ", it must be within " + Shown(lo) + " .. " + Shown(hi));
  return v;
}

// The fallback is not held to the range, so a default may lie outside what a file can write. A key
// with nothing after its colon counts as present and fails as not a number.
double Number(const YAML::Node& map, const char* key, double fallback, double lo, double hi) {
  const YAML::Node n = map[key];
  return n ? ToNumber(n, key, lo, hi) : fallback;
}

// A count or an offset in semitones: a fraction would be cut off without a word.
double WholeNumber(const YAML::Node& map, const char* key, double fallback, double lo, double hi) {
  const YAML::Node n = map[key];
  if (!n) return fallback;
  const double v = ToNumber(n, key, lo, hi);
  // 2.0 passes and 2.5 throws; the test is on the value, not on how it is written.
  if (v != std::floor(v)) throw DefinitionError(LineOf(n), std::string(key) + " is " + n.Scalar() + ", it must be a whole number");
  return v;
}

bool Flag(const YAML::Node& map, const char* key, bool fallback) {
  const YAML::Node n = map[key];
  if (!n) return fallback;
  bool v = false;
  if (!n.IsScalar() || !YAML::convert<bool>::decode(n, v)) throw DefinitionError(LineOf(n), std::string(key) + " must be true or false");
  return v;
}

std::string Text(const YAML::Node& map, const char* key) {
  const YAML::Node n = map[key];
  // There is no node to point at when the key is absent, so the error carries the line of the map
  // that lacks it.
  if (!n) throw DefinitionError(LineOf(map), std::string("missing '") + key + "'");
  if (!n.IsScalar()) throw DefinitionError(LineOf(n), std::string(key) + " must be text");
  return n.Scalar();
}

constexpr double kMaxHz = 20000;
constexpr double kMaxMusicSeconds = 600;  // a tune is played through once to measure it before it is heard
// Seconds of voices a load may synthesise, every voice of every note counted: a few seconds of
// work at most, far above any real tune or sound, so that a runaway file fails at once.
constexpr double kMaxMusicVoiceSeconds = 10000;
constexpr double kMaxSoundVoiceSeconds = 200;

Waveform ParseWave(const YAML::Node& n) {
  // A list or map becomes an empty name, matches no wave and ends in the error below.
  const std::string w = n.IsScalar() ? n.Scalar() : "";
  if (w == "sine") return Waveform::Sine;
  if (w == "square") return Waveform::Square;
  if (w == "triangle") return Waveform::Triangle;
  if (w == "saw") return Waveform::Saw;
  if (w == "noise") return Waveform::Noise;
  throw DefinitionError(LineOf(n), "unknown wave '" + w + "' (sine, square, triangle, saw or noise)");
}

FilterDef ParseFilter(const YAML::Node& n, const char* key) {
  FilterDef f;
  f.enabled = true;
  // A bare number is a fixed cutoff: "lowpass: 800" sets both ends to 800 and leaves the resonance
  // at FilterDef's own default.
  if (n.IsScalar()) {
    f.from = f.to = ToNumber(n, key, 10, kMaxHz);
    return f;
  }
  RequireMap(n, key);
  CheckKeys(n, {"cutoff", "from", "to", "resonance"});
  // The cutoff is only the fallback for "from", which in turn is the fallback for "to". With
  // cutoff 500 and to 3000 the filter runs from 500 to 3000; with from 2000 alone it stays at
  // 2000.
  const double cutoff = Number(n, "cutoff", 1000, 10, kMaxHz);
  f.from = Number(n, "from", cutoff, 10, kMaxHz);
  f.to = Number(n, "to", f.from, 10, kMaxHz);
  f.resonance = Number(n, "resonance", 0.707, 0.3, 12);
  return f;
}

// Used for listed voices and for an instrument written as a single voice. A field newly read in
// ParseVoiceFields must be named here too, or files using it are rejected.
const std::initializer_list<const char*> kVoiceKeys = {"wave", "duty", "pitch", "slide", "steps", "vibrato", "envelope",
                                                       "lowpass", "highpass", "start", "gain", "pan", "seed"};

// Leaves unknown keys to the caller, since an instrument may hold "gate" beside these fields.
// Expects a fresh VoiceDef: blocks that are absent keep its defaults, and steps are appended.
void ParseVoiceFields(const YAML::Node& n, VoiceDef& v) {
  if (!n["wave"]) throw DefinitionError(LineOf(n), "a voice needs a 'wave'");
  v.wave = ParseWave(n["wave"]);
  v.duty = Number(n, "duty", 0.5, 0.05, 0.95);
  // Kept apart from the value, because a pitch of 440 from the fallback looks the same as one
  // written in the file.
  v.hasPitch = static_cast<bool>(n["pitch"]);
  v.pitch = Number(n, "pitch", 440, 20, kMaxHz);
  if (const YAML::Node s = n["slide"]) {
    RequireMap(s, "slide");
    CheckKeys(s, {"to", "time", "curve"});
    if (!s["to"]) throw DefinitionError(LineOf(s), "a slide needs 'to' (Hz)");
    v.slide.enabled = true;
    v.slide.to = Number(s, "to", 440, 20, kMaxHz);
    v.slide.time = Number(s, "time", 0, 0, 10);
    const std::string curve = s["curve"] ? Text(s, "curve") : "exp";
    if (curve != "exp" && curve != "linear") throw DefinitionError(LineOf(s["curve"]), "curve must be exp or linear");
    v.slide.exponential = curve == "exp";
  }
  if (const YAML::Node s = n["steps"]) {
    RequireMap(s, "steps");
    CheckKeys(s, {"every", "semitones", "repeat"});
    v.steps.every = Number(s, "every", 0.05, 0.005, 10);
    const YAML::Node semis = s["semitones"];
    if (!semis || !semis.IsSequence() || semis.size() == 0)
      throw DefinitionError(LineOf(s), "steps need a list of 'semitones'");
    // Steps may be fractions of a semitone, unlike a track's transpose.
    for (const auto& x : semis) v.steps.semitones.push_back(ToNumber(x, "a step", -48, 48));
    v.steps.repeat = Flag(s, "repeat", false);
  }
  if (const YAML::Node s = n["vibrato"]) {
    RequireMap(s, "vibrato");
    CheckKeys(s, {"rate", "depth", "delay"});
    v.vibrato.rate = Number(s, "rate", 6, 0.1, 100);
    v.vibrato.depth = Number(s, "depth", 0.3, 0, 12);
    v.vibrato.delay = Number(s, "delay", 0, 0, 10);
  }
  if (const YAML::Node e = n["envelope"]) {
    RequireMap(e, "envelope");
    CheckKeys(e, {"attack", "decay", "sustain", "release", "length"});
    // the shortest attack and release still avoid a click at the edges
    v.envelope.attack = Number(e, "attack", 0.002, 0, 10);
    // An attack of 0 is accepted and raised to 0.001 rather than refused; a release of 0 likewise
    // becomes 0.002.
    v.envelope.attack = std::max(v.envelope.attack, 0.001);
    v.envelope.decay = Number(e, "decay", 0.1, 0, 10);
    v.envelope.sustain = Number(e, "sustain", 0, 0, 1);
    v.envelope.release = std::max(Number(e, "release", 0.02, 0, 10), 0.002);
    // A missing length stays -1, which makes Gate() use attack plus decay: 0.102 s with the
    // defaults above. A file cannot write -1 itself.
    v.envelope.length = Number(e, "length", -1, 0, 30);
  }
  if (const YAML::Node f = n["lowpass"]) v.lowpass = ParseFilter(f, "lowpass");
  if (const YAML::Node f = n["highpass"]) v.highpass = ParseFilter(f, "highpass");
  v.start = Number(n, "start", 0, 0, 10);
  v.gain = Number(n, "gain", 1, 0, 4);
  v.pan = Number(n, "pan", 0, -1, 1);
  // The upper limit is the largest 32-bit unsigned value, which a double holds exactly, so the
  // cast neither overflows nor rounds.
  v.seed = static_cast<uint32_t>(WholeNumber(n, "seed", 1, 1, 4294967295.0));
}

VoiceDef ParseVoice(const YAML::Node& n) {
  RequireMap(n, "a voice");
  CheckKeys(n, kVoiceKeys);
  VoiceDef v;
  ParseVoiceFields(n, v);
  return v;
}

std::vector<VoiceDef> ParseVoiceList(const YAML::Node& map) {
  const YAML::Node voices = map["voices"];
  if (!voices) throw DefinitionError(LineOf(map), "missing 'voices'");
  if (!voices.IsSequence() || voices.size() == 0) throw DefinitionError(LineOf(voices), "'voices' must be a list of at least one voice");
  std::vector<VoiceDef> out;
  for (const auto& v : voices) out.push_back(ParseVoice(v));
  return out;
}

YAML::Node LoadRoot(const std::string& text) {
  YAML::Node root;
  try {
    root = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    throw DefinitionError(e.mark.line >= 0 ? e.mark.line + 1 : 0, "not valid YAML: " + e.msg);
  }
  // Empty text loads as a null node, so it is refused here as well.
  if (!root.IsMap()) throw DefinitionError(1, "the file must be a map of keys");
  return root;
}

Instrument ParseInstrument(const YAML::Node& n) {
  RequireMap(n, "an instrument");
  Instrument inst;
  inst.gate = Number(n, "gate", 0.9, 0.05, 4);
  // An instrument has two forms: a "voices" list, where only "gate" may stand beside it, or the
  // fields of one voice written directly in the instrument.
  if (n["voices"]) {
    CheckKeys(n, {"voices", "gate"});
    inst.voices = ParseVoiceList(n);
  } else {
    std::vector<const char*> keys(kVoiceKeys);
    for (const auto& kv : n) {
      const std::string key = kv.first.Scalar();
      if (key != "gate" && std::find(keys.begin(), keys.end(), key) == keys.end())
        throw DefinitionError(LineOf(kv.first), "unknown key '" + key + "'");
    }
    VoiceDef v;
    ParseVoiceFields(n, v);
    inst.voices.push_back(v);
  }
  return inst;
}

// Seconds of voices the notes take to synthesise: every voice of every pitch of a chord,
// release included.
double VoiceSeconds(const Instrument& inst, const std::vector<NoteEvent>& notes, double tempo) {
  double seconds = 0;
  for (const NoteEvent& note : notes) {
    // A chord of 3 pitches lasting 2 beats at tempo 120, with gate 0.9 and release 0.02, costs 3 *
    // (1 * 0.9 + 0.02) = 2.76 s for each voice.
    const double pitches = static_cast<double>(note.midi.size()) + (note.hit ? 1 : 0);
    for (const VoiceDef& v : inst.voices) seconds += pitches * (note.beats * 60.0 / tempo * inst.gate + v.envelope.release);
  }
  return seconds;
}

// First line of a scalar's text: a block scalar ('|' or '>') starts on the next line.
int TextLine(const YAML::Node& n, const std::string& source) {
  const int pos = n.Mark().pos;
  const bool block = pos >= 0 && static_cast<size_t>(pos) < source.size() && (source[pos] == '|' || source[pos] == '>');
  return LineOf(n) + (block ? 1 : 0);
}

}  // namespace

SoundDef ParseSoundDefinition(const std::string& yamlText) {
  const YAML::Node root = LoadRoot(yamlText);
  CheckKeys(root, {"voices", "peak"});
  SoundDef def;
  def.peak = Number(root, "peak", 0.8, 0.2, 0.89);
  def.voices = ParseVoiceList(root);
  double seconds = 0;
  for (size_t i = 0; i < def.voices.size(); ++i) {
    // Testing the running sum inside the loop lets the error name the voice that crosses the
    // limit. Five voices of 30 s plus 10 s release reach exactly 200 and pass; a sixth throws.
    seconds += def.voices[i].envelope.Gate() + def.voices[i].envelope.release;
    if (seconds > kMaxSoundVoiceSeconds)
      throw DefinitionError(LineOf(root["voices"][i]), "the voices last " + Shown(seconds) + " s in all, more than " +
                                                           Shown(kMaxSoundVoiceSeconds) + " s to synthesise");
  }
  return def;
}

MusicDef ParseMusicDefinition(const std::string& yamlText) {
  const YAML::Node root = LoadRoot(yamlText);
  CheckKeys(root, {"tempo", "bar", "loop", "peak", "instruments", "patterns", "tracks"});
  MusicDef def;
  def.tempo = Number(root, "tempo", 120, 20, 400);
  const double bar = Number(root, "bar", 4, 0, 32);
  def.loop = Flag(root, "loop", true);
  def.peak = Number(root, "peak", 0.8, 0.2, 0.89);

  const YAML::Node instruments = root["instruments"];
  if (!instruments || !instruments.IsMap() || instruments.size() == 0)
    throw DefinitionError(instruments ? LineOf(instruments) : 1, "'instruments' must map names to instruments");
  for (const auto& kv : instruments) def.instruments[kv.first.Scalar()] = ParseInstrument(kv.second);

  std::map<std::string, PatternText> patterns;
  if (const YAML::Node p = root["patterns"]) {
    RequireMap(p, "patterns");
    for (const auto& kv : p) {
      if (!kv.second.IsScalar()) throw DefinitionError(LineOf(kv.second), "a pattern must be text of notes");
      // The notes are only stored here, with their first line in the file.
      patterns[kv.first.Scalar()] = {kv.second.Scalar(), TextLine(kv.second, yamlText)};
    }
  }
  const NoteParser notes(patterns, bar);

  const YAML::Node tracks = root["tracks"];
  if (!tracks || !tracks.IsSequence() || tracks.size() == 0)
    throw DefinitionError(tracks ? LineOf(tracks) : 1, "'tracks' must be a list of at least one track");
  double voiceSeconds = 0;
  for (const auto& t : tracks) {
    RequireMap(t, "a track");
    CheckKeys(t, {"instrument", "notes", "transpose", "gain", "pan"});
    TrackDef track;
    track.line = LineOf(t);
    track.instrument = Text(t, "instrument");
    // Checked before the notes are read, so the lookup by name further down cannot fail.
    if (!def.instruments.count(track.instrument))
      throw DefinitionError(LineOf(t["instrument"]), "unknown instrument '" + track.instrument + "'");
    track.transpose = static_cast<int>(WholeNumber(t, "transpose", 0, -48, 48));
    track.gain = Number(t, "gain", 1, 0, 4);
    track.pan = Number(t, "pan", 0, -1, 1);
    const std::string text = Text(t, "notes");
    track.notes = notes.Parse(text, TextLine(t["notes"], yamlText), track.beats);
    // At tempo 120, 1200 beats make 600 s, the longest tune accepted.
    const double seconds = track.beats * 60.0 / def.tempo;
    if (seconds > kMaxMusicSeconds)
      throw DefinitionError(track.line, "the tune lasts " + Shown(seconds) + " s, more than " + Shown(kMaxMusicSeconds));
    voiceSeconds += VoiceSeconds(def.instruments.at(track.instrument), track.notes, def.tempo);
    if (voiceSeconds > kMaxMusicVoiceSeconds)
      throw DefinitionError(track.line, "the notes up to this track last " + Shown(voiceSeconds) + " s of voices, more than " +
                                            Shown(kMaxMusicVoiceSeconds) + " s to synthesise");
    // Beats are doubles, so tiny rounding differences are let through. This check is what allows
    // Beats() to answer from the first track alone.
    if (!def.tracks.empty() && std::abs(track.beats - def.tracks.front().beats) > 1e-6)
      throw DefinitionError(track.line, "this track lasts " + std::to_string(track.beats) + " beats but the first lasts " +
                                            std::to_string(def.tracks.front().beats));
    def.tracks.push_back(std::move(track));
  }
  if (def.Beats() <= 0) throw DefinitionError(LineOf(tracks), "the tracks hold no notes");
  return def;
}

double MusicDef::Beats() const { return tracks.empty() ? 0 : tracks.front().beats; }

}  // namespace engine
