/*
 * Computes each effect and tune as float samples from formulas. render picks a recipe; the pitched
 * recipes collect notes, and play passes them one at a time to addNote, which mixes them into a
 * wave whose length appendSilence has already fixed. Notes add up where they overlap and can pass
 * full scale, so those recipes normalise only after the last note, and fade the ends after that.
 * The boing, giggle and squeak write their samples directly, with amplitudes already under 1.
 */
#include "Synth.h"

#include <cmath>
#include <cstdint>

namespace makeassets {
namespace {

// Equal temperament: 69 is the A at 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz and
// 60 about 261.6 Hz.
double frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Deterministic noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : mState(seed) {}
    float next() {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence depends on the seed alone.
        mState = mState * 1664525u + 1013904223u;
        // Read as signed, the state spans -2^31 to 2^31 - 1, and the division scales that to the
        // unit range: 0x40000000 becomes 0.5.
        return static_cast<float>(static_cast<std::int32_t>(mState)) / 2147483648.0f;
    }

private:
    std::uint32_t mState;
};

}  // namespace

// Mixes one note into the wave, sample by sample: the voice gives the raw tone, then attack,
// release and gain shape it. With wrap set the wave must not be empty, because positions are taken
// modulo its size.
void Synth::addNote(Wave& wave, Voice voice, const Note& note, bool wrap) const {
    const double f = frequency(note.midi);
    const double twoPi = 2 * M_PI;
    const bool ringing = voice == Voice::Piano || voice == Voice::Pluck || voice == Voice::MusicBox ||
                         voice == Voice::Xylophone || voice == Voice::Marimba;
    // Seconds the note sounds beyond its length. A 0.2 s note takes 0.8 s with a ringing voice and
    // 0.26 s with a sustained one.
    const double tail = ringing ? 0.6 : 0.06;
    const auto count = static_cast<std::size_t>((note.length + tail) * mRate);
    const auto first = static_cast<std::size_t>(note.start * mRate);
    // Seeding from pitch and start sample gives notes their own noise while keeping every run
    // identical. Only the pluck and the flute draw from it.
    Noise noise(static_cast<std::uint32_t>(note.midi * 7919 + first));

    // Karplus-Strong string: a noise burst circulating through a damped delay line.
    std::vector<float> string;
    if (voice == Voice::Pluck) {
        // The line holds one period, cut to whole samples: at a rate of 22050, 440 Hz gives 50
        // samples. It needs at least one, so the pitch must not exceed the sample rate, or the
        // modulo below would divide by zero.
        string.resize(static_cast<std::size_t>(mRate / f));
        for (float& s : string) s = noise.next();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / mRate;
        // A 10 ms ramp for every voice, so that no note starts with a jump. Some voices multiply
        // in a slower ramp of their own.
        const double attack = std::min(1.0, t / 0.01);
        // Falls in a straight line from 1 at the note's length to 0 at the end of the tail, on top
        // of any decay the voice has.
        const double release = t > note.length ? std::max(0.0, 1 - (t - note.length) / tail) : 1.0;
        double s = 0;
        switch (voice) {
            case Voice::Brass:
                for (int h = 1; h <= 7; ++h) s += std::sin(twoPi * f * h * t) / (h * 1.3);
                s *= 0.5 * std::min(1.0, t / 0.04);
                break;
            case Voice::Flute:
                s = std::sin(twoPi * f * t) + 0.1 * std::sin(twoPi * 2 * f * t) + 0.06 * noise.next();
                s *= std::min(1.0, t / 0.06);
                break;
            case Voice::Bowed: {
                const double vib = 1 + 0.006 * std::sin(twoPi * 5.5 * t) * std::min(1.0, t / 0.3);
                for (int h = 1; h <= 8; ++h) s += std::sin(twoPi * f * vib * h * t) / h;
                s *= 0.5 * std::min(1.0, t / 0.08);
                break;
            }
            case Voice::Reed:
                // Each harmonic is doubled by one 0.4% sharper, and the pair beats: at 440 Hz the
                // fundamentals lie 1.76 Hz apart. Dividing by 2h makes up for the doubling.
                for (int h = 1; h <= 6; h += 1)
                    s += (std::sin(twoPi * f * h * t) + std::sin(twoPi * f * 1.004 * h * t)) / (h * 2.0);
                s *= 0.5;
                break;
            case Voice::Piano:
                // Higher harmonics die sooner, at rates from 3.5 to 7.5 per second, so the tone
                // grows duller as it rings.
                for (int h = 1; h <= 5; ++h) s += std::sin(twoPi * f * h * t) * std::exp(-t * (2.5 + h)) / h;
                break;
            case Voice::Pluck: {
                const std::size_t n = string.size();
                const std::size_t k = i % n;
                s = string[k];
                // The sample is played before it is replaced by the damped average of itself and
                // its neighbour. Averaging wears down high frequencies first, and the two factors
                // sum to 0.996, so even the slowest part fades a little on each pass.
                string[k] = 0.498f * (string[k] + string[(k + 1) % n]);
                break;
            }
            case Voice::MusicBox:
                s = (std::sin(twoPi * f * t) + 0.4 * std::sin(twoPi * 2 * f * t)) * std::exp(-t * 4);
                break;
            case Voice::Xylophone:
                // The upper partial is only the knock of the mallet: after 0.1 s its own decay
                // leaves about 14% of it, while the shared decay leaves half of the fundamental.
                s = (std::sin(twoPi * f * t) + 0.3 * std::sin(twoPi * 3.9 * f * t) * std::exp(-t * 20)) *
                    std::exp(-t * 7);
                break;
            case Voice::Marimba:
                s = (std::sin(twoPi * f * t) + 0.25 * std::sin(twoPi * 4 * f * t) * std::exp(-t * 12)) *
                    std::exp(-t * 4.5);
                break;
            case Voice::Pad:
                s = (std::sin(twoPi * f * t) + 0.5 * std::sin(twoPi * f * 1.003 * t) +
                     0.2 * std::sin(twoPi * 2 * f * t)) *
                    std::min(1.0, t / 0.3);
                break;
        }
        std::size_t at = first + i;
        if (at >= wave.samples.size()) {
            // Positions only grow, so without wrapping nothing after this one could fit either and
            // the rest of the tail is dropped.
            if (!wrap) break;
            at %= wave.samples.size();
        }
        wave.samples[at] += static_cast<float>(s * attack * release * note.gain);
    }
}

void Synth::play(Wave& wave, Voice voice, const std::vector<Note>& notes, bool wrap) const {
    for (const Note& note : notes) addNote(wave, voice, note, wrap);
}

Wave Synth::phrase(Voice voice, double seconds) const {
    // A friendly rising and falling phrase in C major.
    static const int kMelody[] = {60, 64, 67, 72, 67, 64, 65, 69, 67, 64, 62, 60};
    Wave wave{mRate, {}};
    // The buffer must have its full length before play, since addNote never extends it. The extra
    // 0.4 s holds the last note's tail; a ringing voice can run longer and is cut there, which the
    // closing fade softens.
    wave.appendSilence(seconds + 0.4);
    std::vector<Note> notes;
    const double step = seconds / 12.0;
    for (int i = 0; i < 12; ++i)
        notes.push_back({i * step, step * 0.9, kMelody[i] + (voice == Voice::Flute ? 12 : 0), 0.5f});
    if (voice == Voice::Reed)  // accordion chords: add the third and fifth
        for (int i = 0; i < 12; i += 3) {
            // These lie 12 and 5 semitones below the melody note, so 60 brings in 48 and 55. They
            // last 2.8 of the three steps to the next pair, leaving a short gap.
            notes.push_back({i * step, step * 2.8, kMelody[i] - 12, 0.3f});
            notes.push_back({i * step, step * 2.8, kMelody[i] - 5, 0.3f});
        }
    play(wave, voice, notes, false);
    wave.normalise(0.8f);
    wave.fadeEnds(0.005);
    return wave;
}

Wave Synth::drums(double seconds) const {
    Wave wave{mRate, {}};
    wave.appendSilence(seconds + 0.3);
    // One generator serves all the hits, so successive noise hits differ.
    Noise noise(4242);
    const double beat = 0.25;
    // Hits start every 0.25 s, kick and noise in turn. For 2.2 s that makes nine, the last
    // starting at 2.0 s.
    for (int b = 0; b * beat < seconds; ++b) {
        const auto first = static_cast<std::size_t>(b * beat * mRate);
        const bool kick = b % 2 == 0;
        // A hit lasts 0.2 s, less than a beat, so hits do not overlap.
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.2 * mRate) && first + i < wave.samples.size();
             ++i) {
            const double t = static_cast<double>(i) / mRate;
            // The kick starts near 130 Hz and settles towards 50 Hz while it dies away.
            const double s = kick ? std::sin(2 * M_PI * (50 + 80 * std::exp(-t * 30)) * t) * std::exp(-t * 14)
                                  : noise.next() * std::exp(-t * 25) * 0.7;
            wave.samples[first + i] += static_cast<float>(s);
        }
    }
    wave.normalise(0.8f);
    wave.fadeEnds(0.005);
    return wave;
}

// track indexes both tracks and kPatterns, so it must be 0 to 3; a new track needs a row in each.
Wave Synth::music(int track) const {
    struct Track {
        Voice lead;
        double bpm;
        int bars;
        int root;
    };
    const Track tracks[] = {{Voice::MusicBox, 110, 12, 72},
                            {Voice::Xylophone, 120, 12, 72},
                            {Voice::Marimba, 100, 10, 67},
                            {Voice::Pad, 80, 8, 60}};
    const Track& tr = tracks[track];
    const double beat = 60.0 / tr.bpm;
    Wave wave{mRate, {}};
    wave.appendSilence(tr.bars * 4 * beat);  // whole bars, so the loop keeps the beat
    // I - V - vi - IV, each chord one bar, arpeggiated differently per track.
    static const int kChords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    static const int kPatterns[4][8] = {{0, 1, 2, 1, 0, 2, 1, 2},
                                        {0, 2, 1, 2, 0, 1, 2, 1},
                                        {2, 1, 0, 1, 2, 0, 1, 0},
                                        {0, 1, 2, 2, 1, 0, 1, 2}};
    std::vector<Note> lead;
    std::vector<Note> bass;
    for (int bar = 0; bar < tr.bars; ++bar) {
        const int* chord = kChords[bar % 4];
        const double barStart = bar * 4 * beat;
        const bool slow = tr.lead == Voice::Pad;
        // The pad plays four quarter notes a bar and uses only the first half of its pattern row;
        // the others play eight eighths.
        for (int i = 0; i < (slow ? 4 : 8); ++i) {
            const double len = slow ? beat : beat / 2;
            // In every second group of four bars, the last of each four notes jumps an octave. For
            // track 0, bar 5, i = 3 the pitch is 72 + 11 + 12 = 95.
            const int octave = (bar / 4) % 2 == 1 && i % 4 == 3 ? 12 : 0;
            lead.push_back(
                {barStart + i * len, len * 0.9, tr.root + chord[kPatterns[track][i]] + octave, 0.45f});
        }
        bass.push_back({barStart, 4 * beat * 0.95, tr.root - 24 + chord[0], 0.35f});
    }
    // Both parts wrap, so tails from the last bar sound under the first when the track loops.
    play(wave, tr.lead, lead, true);
    play(wave, Voice::Pad, bass, true);
    wave.normalise(0.7f);
    wave.fadeEnds(0.005);
    return wave;
}

Wave Synth::boing() const {
    Wave wave{mRate, std::vector<float>(static_cast<std::size_t>(0.5 * mRate))};
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double t = static_cast<double>(i) / mRate;
        // The phase is summed step by step because the pitch keeps changing; computing it from t
        // directly would bend the pitch differently. The swing of up to 120 Hz around 180 Hz dies
        // out with the sound.
        phase += 2 * M_PI * (180 + 120 * std::sin(2 * M_PI * 9 * t) * std::exp(-t * 5)) / mRate;
        wave.samples[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 5) * 0.8);
    }
    wave.fadeEnds(0.005);
    return wave;
}

Wave Synth::giggle() const {
    Wave wave{mRate, {}};
    for (int k = 0; k < 5; ++k) {
        Wave chirp{mRate, std::vector<float>(static_cast<std::size_t>(0.09 * mRate))};
        double phase = 0;
        for (std::size_t i = 0; i < chirp.samples.size(); ++i) {
            const double t = static_cast<double>(i) / mRate;
            // Each chirp climbs 400 Hz, and each starts 40 Hz below the one before: the first runs
            // from 900 to 1300 Hz, the fifth from 740 to 1140 Hz.
            phase += 2 * M_PI * (900 + 400 * t / 0.09 - k * 40) / mRate;
            // The half sine is zero at the start and nearly so at the end, so chirps meet the
            // pauses without a click and need no fade.
            chirp.samples[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * t / 0.09) * 0.6);
        }
        wave.append(chirp);
        wave.appendSilence(0.05);
    }
    return wave;
}

Wave Synth::squeak() const {
    Wave wave{mRate, {}};
    for (int k = 0; k < 2; ++k) {
        Wave s{mRate, std::vector<float>(static_cast<std::size_t>(0.12 * mRate))};
        double phase = 0;
        for (std::size_t i = 0; i < s.samples.size(); ++i) {
            const double t = static_cast<double>(i) / mRate;
            // The pitch arches from 2200 Hz up to 3600 Hz and back within 0.12 s.
            phase += 2 * M_PI * (2200 + 1400 * std::sin(M_PI * t / 0.12)) / mRate;
            s.samples[i] = static_cast<float>(std::sin(phase) * std::sin(M_PI * t / 0.12) * 0.5);
        }
        wave.append(s);
        wave.appendSilence(0.06);
    }
    return wave;
}

Wave Synth::fanfare() const {
    Wave wave{mRate, {}};
    wave.appendSilence(1.6);
    // The last note ends at 0.54 + 0.8 + 0.06 = 1.4 s, inside the 1.6 s laid out above; a longer
    // one would be cut.
    play(wave, Voice::Brass,
         {{0, 0.15, 60, 0.5f}, {0.18, 0.15, 64, 0.5f}, {0.36, 0.15, 67, 0.5f}, {0.54, 0.8, 72, 0.6f}}, false);
    wave.normalise(0.8f);
    wave.fadeEnds(0.005);
    return wave;
}

Wave Synth::render(Sfx sfx) const {
    switch (sfx) {
        case Sfx::None:
            return Wave{mRate, {}};
        case Sfx::Boing:
            return boing();
        case Sfx::Giggle:
            return giggle();
        case Sfx::Squeak:
            return squeak();
        case Sfx::Fanfare:
            return fanfare();
        case Sfx::Trumpet:
            return phrase(Voice::Brass, 2.4);
        case Sfx::Flute:
            return phrase(Voice::Flute, 2.4);
        case Sfx::Violin:
            return phrase(Voice::Bowed, 2.6);
        case Sfx::Accordion:
            return phrase(Voice::Reed, 2.4);
        case Sfx::Piano:
            return phrase(Voice::Piano, 2.2);
        case Sfx::Drum:
            return drums(2.2);
        case Sfx::Guitar:
            return phrase(Voice::Pluck, 2.4);
        case Sfx::MenuMusic:
            return music(0);
        case Sfx::Game1Music:
            return music(1);
        case Sfx::Game2Music:
            return music(2);
        case Sfx::Game3Music:
            return music(3);
    }
    return Wave{mRate, {}};
}

}  // namespace makeassets
