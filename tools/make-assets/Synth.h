#pragma once

#include "SoundDesign.h"
#include "Wave.h"

namespace makeassets {

// Synthesises the non-speech sounds. Everything is computed from fixed seeds, so a recipe always gives
// the same samples.
class Synth {
public:
    explicit Synth(int rate) : mRate(rate) {}

    Wave render(Sfx sfx) const;

private:
    enum class Voice { Brass, Flute, Bowed, Reed, Piano, Pluck, MusicBox, Xylophone, Marimba, Pad };
    struct Note {
        double start;  // seconds
        double length;
        int midi;
        float gain;
    };

    // Adds the notes to the wave; when wrap is set, tails that run past the end continue at the start,
    // so a loop joins without a gap or a click.
    void play(Wave& wave, Voice voice, const std::vector<Note>& notes, bool wrap) const;
    void addNote(Wave& wave, Voice voice, const Note& note, bool wrap) const;
    Wave phrase(Voice voice, double seconds) const;
    Wave drums(double seconds) const;
    Wave music(int track) const;
    Wave boing() const;
    Wave giggle() const;
    Wave squeak() const;
    Wave fanfare() const;

    int mRate;
};

}  // namespace makeassets
