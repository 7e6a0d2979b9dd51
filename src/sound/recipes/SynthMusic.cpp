/*
 * Synthesizes the jingles and the two background loops from notes written in beats. A
 * SynthSequence holds the notes of one voice at one tempo, and Render mixes them into a shared
 * buffer with one SynthKit instrument, so each voice has a sequence of its own. The loops start
 * from a buffer already sized to 16 beats and keep that length; the jingles start empty and grow
 * to their last sound. A change of tempo or timing can therefore change the length listed in the
 * recipe table.
 */
#include "sound/recipes/SynthMusic.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/audio/SynthKit.h"
#include "platform/audio/SynthSequence.h"
#include "platform/audio/SynthVoice.h"

namespace sound {

using namespace engine::synth;  // the synthesizer's voices, envelopes and filters

namespace {

using K = SynthKit;
using V = SynthVoice;
using Chord = std::vector<int>;

constexpr float kJingle = 0.7f;
constexpr float kMusic = 0.45f;  // music sits under the effects
// Four bars of four beats. The chord tables have one entry per bar, and both melodies end exactly
// here (14.5 + 1.5 and 14.75 + 1.25 beats).
constexpr float kLoopBeats = 16.0f;

std::vector<Note> ChordNotes(float beat, float beats, const Chord& chord, float velocity) {
  std::vector<Note> notes;
  for (int midi : chord) notes.push_back({beat, beats, midi, velocity});
  return notes;
}

// Notes of a line where each entry is {beat, beats, midi}.
std::vector<Note> Line(std::initializer_list<std::array<float, 3>> entries, float velocity) {
  std::vector<Note> notes;
  // The pitch travels as a float beside the beats; whole MIDI numbers survive the cast exactly, a
  // fraction would be cut off.
  for (const auto& e : entries) notes.push_back({e[0], e[1], static_cast<int>(e[2]), velocity});
  return notes;
}

SynthBuffer Crash(float gain) {
  return V::Noise({.duration = 1.2f, .env = {.attack = 0.001f, .decay = 0.35f, .release = 0.3f}, .mode = FilterMode::HighPass,
                   .cutoff = 5000.0f, .gain = gain, .seed = 211});
}

// A drum pattern on the loop grid: a hit wherever the bar pattern has one.
void Drums(SynthBuffer& loop, const SynthSequence& grid, const SynthBuffer& hit, std::initializer_list<float> beatsInBar, float gain) {
  // MixWrapped takes a sample index where Mix takes seconds, so the beat is converted and rounded:
  // beat 2.5 at 92 BPM is 1.630 s, sample 71902.
  for (float bar = 0.0f; bar < kLoopBeats; bar += 4.0f)
    for (float b : beatsInBar) loop.MixWrapped(hit, std::llround(grid.Seconds(bar + b) * kSampleRate), gain);
}

SynthBuffer MenuLoop() {
  // The grid holds no notes and only turns beats into seconds: 16 beats at 92 BPM last 10.435 s,
  // the 460174 samples in the table.
  SynthSequence grid(92.0f);
  SynthBuffer loop(grid.Seconds(kLoopBeats));
  // Pads, arps and roots are indexed by the same bar and must stay in step: C, A minor, F, G.
  const Chord pads[] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
  const Chord arps[] = {{72, 76, 79, 84}, {69, 72, 76, 81}, {65, 69, 72, 77}, {67, 71, 74, 79}};
  const int roots[] = {48, 45, 41, 43};  // C3 A2 F2 G2: low enough to carry, high enough for a phone speaker
  // Which of the bar's four arp notes each half beat plays: bar 0 gives 72 76 79 84 79 76 79 76,
  // softer on every second one.
  constexpr int kArp[] = {0, 1, 2, 3, 2, 1, 2, 1};
  SynthSequence pad(92.0f), arp(92.0f), bass(92.0f), melody(92.0f);
  for (int bar = 0; bar < 4; ++bar) {
    const float at = 4.0f * bar;
    pad.Add(ChordNotes(at, 4.0f, pads[bar], 0.3f));
    for (int i = 0; i < 8; ++i) arp.Add({at + 0.5f * i, 0.5f, arps[bar][kArp[i]], i % 2 ? 0.35f : 0.5f});
    // The root for two beats, then its fifth (+7 semitones) for one and a half, which leaves a
    // half-beat rest before the next bar.
    bass.Add({at, 2.0f, roots[bar], 0.7f}).Add({at + 2.0f, 1.5f, roots[bar] + 7, 0.55f});
  }
  melody.Add(Line({{0, 1.5f, 76}, {1.5f, 1, 79}, {2.5f, 1.5f, 84}, {4, 1.5f, 81}, {5.5f, 1, 79}, {6.5f, 1.5f, 76},
                   {8, 1.5f, 77}, {9.5f, 0.5f, 76}, {10, 2, 72}, {12, 1.5f, 74}, {13.5f, 1, 71}, {14.5f, 1.5f, 74}},
                  0.4f));
  pad.Render(loop, K::Pad, 0.5f, true);
  arp.Render(loop, K::Pluck, 0.45f, true);
  bass.Render(loop, K::Bass, 0.5f, true);
  melody.Render(loop, K::Bell, 0.5f, true);
  Drums(loop, grid, K::Kick(), {0.0f, 2.5f}, 0.45f);
  Drums(loop, grid, K::Hat(), {0.5f, 1.5f, 2.5f, 3.5f}, 0.2f);
  return loop;
}

SynthBuffer LevelLoop() {
  SynthSequence grid(124.0f);
  SynthBuffer loop(grid.Seconds(kLoopBeats));
  const Chord stabs[] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
  const int roots[] = {45, 41, 48, 43};
  SynthSequence bass(124.0f), chords(124.0f), lead(124.0f);
  for (int bar = 0; bar < 4; ++bar) {
    const float at = 4.0f * bar;
    // Eight half-beat notes a bar; i = 2 and 6 jump an octave and land on beats 1 and 3 with the
    // snare, so bar 0 plays 45 45 57 45 45 45 57 45.
    for (int i = 0; i < 8; ++i) bass.Add({at + 0.5f * i, 0.45f, roots[bar] + (i % 4 == 2 ? 12 : 0), i % 2 ? 0.5f : 0.7f});
    // The stabs fall on the off-beats, 0.5 to 3.5, between the kicks and snares.
    for (int i = 0; i < 4; ++i) chords.Add(ChordNotes(at + i + 0.5f, 0.25f, stabs[bar], 0.3f));
  }
  lead.Add(Line({{0, 0.5f, 76}, {0.5f, 0.5f, 79}, {1, 1, 81}, {2, 0.5f, 79}, {2.5f, 0.5f, 76}, {3, 1, 74},
                 {4, 0.5f, 72}, {4.5f, 0.5f, 74}, {5, 1.5f, 76}, {6.5f, 0.5f, 72}, {7, 1, 69},
                 {8, 0.5f, 72}, {8.5f, 0.5f, 76}, {9, 1, 79}, {10, 1, 84}, {11, 1, 83},
                 {12, 0.5f, 81}, {12.5f, 0.5f, 79}, {13, 1, 74}, {14, 0.75f, 79}, {14.75f, 1.25f, 76}},
                0.35f));
  bass.Render(loop, K::Bass, 0.55f, true);
  chords.Render(loop, K::Pluck, 0.35f, true);
  lead.Render(loop, K::Lead, 0.4f, true);
  Drums(loop, grid, K::Kick(), {0.0f, 2.0f}, 0.6f);
  Drums(loop, grid, K::Snare(), {1.0f, 3.0f}, 0.35f);
  Drums(loop, grid, K::Hat(), {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f}, 0.15f);
  return loop;
}

SynthBuffer StartJingle() {
  SynthSequence s(120.0f);
  SynthBuffer out;
  s.Add(Line({{0, 0.5f, 72}, {0.5f, 0.5f, 76}, {1, 0.5f, 79}, {1.5f, 2, 84}}, 0.8f)).Render(out, K::Bell);
  SynthSequence(120.0f).Add(ChordNotes(1.5f, 2.0f, {60, 64, 67}, 0.5f)).Render(out, K::Pad, 0.6f);
  return out.Mix(V::Noise({.duration = 1.2f, .env = {.attack = 0.4f, .release = 0.6f}, .mode = FilterMode::HighPass,
                           .cutoff = 7000.0f, .gain = 0.08f, .seed = 223}),
                 0.6f);
}

SynthBuffer Win1() {
  SynthSequence s(140.0f);
  SynthBuffer out;
  s.Add(Line({{0, 0.33f, 67}, {0.33f, 0.33f, 72}, {0.66f, 0.34f, 76}, {1, 1, 79}, {2, 0.5f, 76}, {2.5f, 2.5f, 79}}, 0.8f))
      .Render(out, K::Lead);
  SynthSequence(140.0f).Add(ChordNotes(2.5f, 2.5f, {60, 64, 67, 72}, 0.45f)).Render(out, K::Pad, 0.7f);
  // Seconds borrows the sequence's tempo: beat 2.5 at 140 BPM is 1.071 s, where the long last note
  // and the pad also start.
  out.Mix(K::Kick(0.7f), s.Seconds(2.5f));
  return out.Mix(Crash(0.35f), s.Seconds(2.5f));
}

SynthBuffer Win2() {
  SynthSequence run(150.0f);
  SynthBuffer out;
  const int notes[] = {72, 74, 76, 79, 81, 84, 86, 88};
  // Eight quarter-beat notes fill beats 0 to 2, so the chords, kick and crash below land right
  // after the run, at 0.8 s.
  for (int i = 0; i < 8; ++i) run.Add({0.25f * i, 0.25f, notes[i], 0.7f});
  run.Render(out, K::Pluck);
  SynthSequence hit(150.0f);
  hit.Add(ChordNotes(2.0f, 3.0f, {60, 64, 67}, 0.5f)).Render(out, K::Pad, 0.6f);
  SynthSequence(150.0f).Add(ChordNotes(2.0f, 1.0f, {84, 88, 91}, 0.6f)).Render(out, K::Bell, 0.6f);
  out.Mix(K::Kick(0.7f), run.Seconds(2.0f));
  return out.Mix(Crash(0.3f), run.Seconds(2.0f));
}

SynthBuffer Win3() {
  SynthSequence s(110.0f);
  SynthBuffer out;
  s.Add(ChordNotes(0.0f, 0.5f, {65, 69, 72}, 0.7f)).Add(ChordNotes(0.75f, 2.5f, {67, 72, 76}, 0.8f)).Render(out, K::Pluck);
  // Each layer has its own sequence, so a new tempo has to be given to all three or they drift
  // apart.
  SynthSequence(110.0f).Add(ChordNotes(0.75f, 2.5f, {48, 55, 60}, 0.4f)).Render(out, K::Pad, 0.6f);
  SynthSequence(110.0f).Add(Line({{1, 0.5f, 91}, {1.25f, 0.5f, 96}, {1.5f, 0.5f, 100}}, 0.45f)).Render(out, K::Bell, 0.6f);
  return out;
}

SynthBuffer Lose1() {
  SynthBuffer out;
  // Seconds, not beats: each 0.38 s tone leaves a 0.04 s gap, and the sliding last tone starts one
  // step further on, at 1.26 s. It lasts 1.3 s, which makes 2.56 s or 112896 samples.
  const float starts[] = {0.0f, 0.42f, 0.84f};
  const int notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i)
    out.Mix(V::Tone({.wave = Wave::Square, .freq = SynthSequence::Hz(notes[i]), .duration = 0.38f,
                     .env = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.5f, .release = 0.08f}, .pulseWidth = 0.35f,
                     .lowpass = 2200.0f, .lowpassEnd = 700.0f}),
            starts[i]);
  return out.Mix(V::Tone({.wave = Wave::Square, .freq = SynthSequence::Hz(64), .freqEnd = SynthSequence::Hz(63), .duration = 1.3f,
                          .env = {.attack = 0.02f, .decay = 0.8f, .sustain = 0.3f, .release = 0.3f}, .pulseWidth = 0.35f,
                          .vibratoHz = 5.0f, .vibratoDepth = 0.6f, .lowpass = 2000.0f, .lowpassEnd = 400.0f}),
                 1.26f);
}

SynthBuffer Lose2() {
  SynthSequence s(100.0f);
  SynthBuffer out;
  s.Add(Line({{0, 0.5f, 76}, {0.5f, 0.5f, 72}, {1, 0.5f, 69}, {1.5f, 2, 64}}, 0.7f)).Render(out, K::Pluck);
  SynthSequence(100.0f).Add({1.5f, 2.5f, 45, 0.6f}).Render(out, K::Bass, 0.8f);
  return out.Mix(K::Thud(90.0f, 40.0f, 0.4f, 0.6f), s.Seconds(1.5f));
}

// Name, recipe, peak, loop, length in samples (a test checks each against its synthesis).
constexpr SynthRecipe kMusicRecipes[] = {
    {"start_jingle", StartJingle, kJingle, false, 103635},
    {"win_1", Win1, kJingle, false, 109935},
    {"win_2", Win2, kJingle, false, 103635},
    {"win_3", Win3, kJingle, false, 93612},
    {"lose_1", Lose1, kJingle, false, 112896},
    {"lose_2", Lose2, kJingle, false, 105840},
    {"bgm_menu", MenuLoop, kMusic, true, 460174},
    {"bgm_level", LevelLoop, kMusic, true, 341419},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run; calling this
// synthesizes nothing.
std::span<const SynthRecipe> SynthMusic::Recipes() { return kMusicRecipes; }

}  // namespace sound
