/*
 * Collects notes on a beat grid and mixes them into a buffer, turning keys into hertz and beats
 * into seconds for the instrument.
 */
#include "platform/audio/SynthSequence.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/audio/SynthOscillator.h"

namespace engine::synth {

SynthSequence& SynthSequence::Add(const Note& note) {
  notes_.push_back(note);
  return *this;
}

SynthSequence& SynthSequence::Add(const std::vector<Note>& notes) {
  notes_.insert(notes_.end(), notes.begin(), notes.end());
  return *this;
}

// Key 69 is 440 Hz and 12 keys double it, so 81 gives 880.
float SynthSequence::Hz(int midi) { return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f); }

void SynthSequence::Render(SynthBuffer& out, const Instrument& instrument, float gain, bool wrap) const {
  std::map<std::tuple<int, float, float>, SynthBuffer> rendered;
  for (const Note& n : notes_) {
    // Gain stays out of the key because it is applied at mixing, after the instrument has run.
    auto key = std::make_tuple(n.midi, n.beats, n.velocity);
    auto it = rendered.find(key);
    if (it == rendered.end()) it = rendered.emplace(key, instrument(Hz(n.midi), Seconds(n.beats), n.velocity)).first;
    const float at = Seconds(n.beat);
    if (wrap)
      out.MixWrapped(it->second, std::llround(at * kSampleRate), gain);
    else
      out.Mix(it->second, at, gain);
  }
}

}  // namespace engine::synth
