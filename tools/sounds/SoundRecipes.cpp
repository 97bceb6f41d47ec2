/*
 * Builds the list of clips as names, lengths and drawing functions; no sound is computed until a
 * recipe's draw is called with a Synth. The small helpers turn a musical idea into one Tone or
 * Noise, and the recipes layer them by start time in seconds. Some helpers take pitch as semitones
 * from A4 and others as Hz, so check which before passing a note name. Gains only balance the
 * layers inside one clip, because Synth::Render scales the whole clip to its peak. Whatever runs
 * past the clip's length is cut off.
 */
#include "tools/sounds/SoundRecipes.h"

#include <initializer_list>

namespace sounds {
namespace {

// Note names as semitones from A4, for readability of the melodies below.
constexpr double A3 = -12, B3 = -10, C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0,
                 B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15,
                 D6 = 17, E6 = 19, G6 = 22, A6 = 24, B6 = 26, C7 = 27, E7 = 31;

// A short percussive note: quick attack, falls to a low level.
void Blip(Synth& s, double at, double dur, double note, double gain, Wave wave = Wave::Triangle) {
  // The decay constant is a third of the note, so by its end the level has come down to about 0.3
  // + 0.7 * exp(-3) = 0.33 of the gain, and the 10 ms release takes it to zero without a click.
  // The named fields must stay in the order Tone declares them.
  s.Add(Tone{.start = at, .duration = dur, .freq = Semitone(note), .wave = wave, .gain = gain,
             .env = {.attack = 0.003, .decay = dur / 3, .sustain = 0.3, .release = 0.01}});
}

// A struck metal sound: a sine with its octave, dying away.
void Bell(Synth& s, double at, double dur, double note, double gain) {
  // With no sustain the level is down to exp(-4), about 2 percent, when the note ends, so the bell
  // rings out by itself and the short release only removes the rest.
  s.Add(Tone{.start = at, .duration = dur, .freq = Semitone(note), .gain = gain,
             .env = {.attack = 0.002, .decay = dur / 4, .sustain = 0.0, .release = 0.02},
             .overtone = 0.4});
}

// A bird's call: a sine gliding between two pitches with a little warble.
void Chirp(Synth& s, double at, double dur, double fromHz, double toHz, double gain) {
  // A decay of 0 switches the decay off, which keeps the call at full level between the attack and
  // the release in its last third. The warble moves the pitch 2 percent up and down.
  s.Add(Tone{.start = at, .duration = dur, .freq = fromHz, .freqEnd = toHz, .gain = gain,
             .env = {.attack = 0.01, .decay = 0.0, .sustain = 1.0, .release = dur / 3},
             .vibratoHz = 28, .vibratoDepth = 0.02});
}

// Air moving: low-passed noise whose cutoff glides, swelling in and out.
void Swoosh(Synth& s, double at, double dur, double fromHz, double toHz, double gain) {
  // Attack and release scale with the length: a swoosh of 0.45 s rises for 0.15 s, holds until
  // 0.225 s and fades over the rest.
  s.Add(Noise{.start = at, .duration = dur, .cutoff = fromHz, .cutoffEnd = toHz, .gain = gain,
              .env = {.attack = dur / 3, .decay = 0.0, .sustain = 1.0, .release = dur / 2}});
}

// A dry tick, for clicks and ratchets.
void Tick(Synth& s, double at, double gain) {
  // The 3 ms decay makes the click; the half millisecond of attack keeps it from starting with a
  // jump.
  s.Add(Noise{.start = at, .duration = 0.015, .cutoff = 6000, .gain = gain,
              .env = {.attack = 0.0005, .decay = 0.003, .sustain = 0.0, .release = 0.004}});
}

// A plain slide between two pitches given in Hz, not in semitones. It has no warble, unlike Chirp,
// and a faint octave on top gives it body.
void Glide(Synth& s, double at, double dur, double fromHz, double toHz, double gain,
           Wave wave = Wave::Triangle) {
  s.Add(Tone{.start = at, .duration = dur, .freq = fromHz, .freqEnd = toHz, .wave = wave,
             .gain = gain, .env = {.attack = 0.01, .decay = 0.0, .sustain = 1.0, .release = dur / 3},
             .overtone = 0.2});
}

void Arpeggio(Synth& s, double at, double step, std::initializer_list<double> notes, double dur,
              double gain, bool bells) {
  double t = at;
  for (double n : notes) {
    if (bells) {
      Bell(s, t, dur, n, gain);
    } else {
      Blip(s, t, dur, n, gain);
    }
    t += step;
  }
}

// A held note with a slow vibrato, for the ends of jingles.
void Held(Synth& s, double at, double dur, double note, double gain) {
  // The release covers the second half of the note, so it starts to fade at its middle, where the
  // decay has brought it to about 0.62 of the gain.
  s.Add(Tone{.start = at, .duration = dur, .freq = Semitone(note), .wave = Wave::Triangle,
             .gain = gain, .env = {.attack = 0.02, .decay = dur / 2, .sustain = 0.4, .release = dur / 2},
             .vibratoHz = 5.5, .vibratoDepth = 0.006, .overtone = 0.15});
}

// Six seconds in A minor at 120 beats a minute (Am, F, G), built so the end meets the start:
// every note has died away before the bar that holds it is over.
void Music(Synth& s) {
  // Four beats of half a second make a bar and eight eighths fill it. Three bars give the 6.0 s
  // that GameSounds asks for, so a change to the bar count or the tempo needs a new clip length as
  // well.
  constexpr double kBar = 2.0, kEighth = 0.25;
  const double chords[3][4] = {{A3, C4, E4, A4}, {-16 /* F3 */, A3, C4, F4}, {-14 /* G3 */, B3, D4, G4}};
  // Indexes into the four notes of the bar's chord: up from the lowest to the highest and back
  // down.
  const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 0; bar < 3; ++bar) {
    const double t0 = bar * kBar;
    // The bass is the chord's lowest note an octave down: A3 is -12, so the first bar plays -24,
    // which is 110 Hz. It stops 20 ms before the next bar.
    s.Add(Tone{.start = t0, .duration = kBar - 0.02, .freq = Semitone(chords[bar][0] - 12), .gain = 0.35,
               .env = {.attack = 0.02, .decay = 0.6, .sustain = 0.4, .release = 0.3}, .overtone = 0.3});
    for (int i = 0; i < 8; ++i) {
      // The same chord an octave up; the first note is A3 + 12 = 0, or 440 Hz. Each note ends 10
      // ms before the next eighth.
      s.Add(Tone{.start = t0 + i * kEighth, .duration = kEighth - 0.01,
                 .freq = Semitone(chords[bar][pattern[i]] + 12), .wave = Wave::Triangle, .gain = 0.16,
                 .env = {.attack = 0.01, .decay = 0.12, .sustain = 0.25, .release = 0.05}});
    }
  }
  struct Note {
    double start, length, note;
  };
  // Starts and lengths are in seconds from the start of the clip. The last note ends at 5.75 +
  // 0.25 = 6.0, and its release reaches zero there, so the loop point is silent.
  const Note melody[] = {{0.0, 0.5, E5},  {0.5, 0.5, C5},  {1.0, 0.95, A4}, {2.0, 0.75, A5},
                         {2.75, 0.25, G5}, {3.0, 0.95, F5}, {4.0, 0.5, G5},  {4.5, 0.5, B4},
                         {5.0, 0.75, D5}, {5.75, 0.25, E5}};
  for (const Note& n : melody) {
    s.Add(Tone{.start = n.start, .duration = n.length, .freq = Semitone(n.note), .gain = 0.22,
               .env = {.attack = 0.02, .decay = 0.4, .sustain = 0.6, .release = 0.08},
               .vibratoHz = 5.0, .vibratoDepth = 0.004, .overtone = 0.2});
  }
}

// pitch scales only the voiced slide, not the noise: 1.0 slides from 700 to 320 Hz and 1.3 from
// 910 to 416 Hz. The burst starts at 0.2 s, just after the breath has ended at 0.18 s.
void Sneeze(Synth& s, double pitch) {
  Swoosh(s, 0.0, 0.18, 600, 1800, 0.25);  // the breath in
  s.Add(Noise{.start = 0.2, .duration = 0.22, .cutoff = 5000, .cutoffEnd = 700, .gain = 0.9,
              .env = {.attack = 0.005, .decay = 0.06, .sustain = 0.2, .release = 0.08}});
  Glide(s, 0.2, 0.2, 700 * pitch, 320 * pitch, 0.35);
}

}  // namespace

// The names are the keys the clips are found by, so their spelling has to stay as it is. The
// drawing functions outlive this call, so they must capture by value.
std::vector<SoundRecipe> GameSounds() {
  std::vector<SoundRecipe> r;
  auto add = [&r](std::string name, double seconds, std::function<void(Synth&)> draw, double peak = 0.7) {
    r.push_back({std::move(name), seconds, std::move(draw), peak});
  };

  add("defultGameMusic", 6.0, Music, 0.5);
  add("seasonChange", 3.0, [](Synth& s) {
    Arpeggio(s, 0.0, 0.12, {C5, E5, G5, C6, E6, G6}, 0.3, 0.4, false);
    // A C major chord that enters while the run's last note still sounds (0.6 to 0.9 s) and ends
    // at 2.95 s, inside the clip.
    Held(s, 0.75, 2.2, C6, 0.3);
    Held(s, 0.75, 2.2, E6, 0.25);
    Held(s, 0.75, 2.2, G6, 0.2);
    Swoosh(s, 0.6, 0.8, 1500, 6000, 0.08);
  });

  // Buttons and pages.
  add("buttonClicked", 0.08, [](Synth& s) { Blip(s, 0, 0.07, B5, 0.6); Tick(s, 0, 0.3); });
  add("playButtonSoundClickeed", 0.25, [](Synth& s) { Blip(s, 0, 0.1, C5, 0.5); Blip(s, 0.08, 0.15, G5, 0.5); });
  add("playButtonChangeLevel", 0.3, [](Synth& s) { Glide(s, 0, 0.3, 520, 1040, 0.5); });
  // Opening slides up an octave and closing slides down the same one; the page roll sounds below
  // are paired in the same way.
  add("popupsOpen", 0.2, [](Synth& s) { Glide(s, 0, 0.2, 400, 800, 0.5, Wave::Sine); });
  add("popupsClose", 0.2, [](Synth& s) { Glide(s, 0, 0.2, 800, 400, 0.5, Wave::Sine); });
  add("openLevelPage", 0.3, [](Synth& s) { Blip(s, 0, 0.15, E5, 0.5); Blip(s, 0.1, 0.2, A5, 0.5); });
  add("closeLevelPage", 0.3, [](Synth& s) { Blip(s, 0, 0.15, A5, 0.5); Blip(s, 0.1, 0.2, E5, 0.5); });
  add("pageRollCreate", 0.45, [](Synth& s) { Swoosh(s, 0, 0.45, 300, 3000, 0.6); Glide(s, 0, 0.4, 150, 300, 0.2); });
  add("pageRollDestroy", 0.45, [](Synth& s) { Swoosh(s, 0, 0.45, 3000, 300, 0.6); Glide(s, 0, 0.4, 300, 150, 0.2); });
  add("pageRollApear", 0.35, [](Synth& s) { Swoosh(s, 0, 0.35, 500, 2500, 0.5); });
  add("nextPage_1", 0.25, [](Synth& s) { Swoosh(s, 0, 0.25, 800, 4000, 0.6); });
  add("nextPage_2", 0.3, [](Synth& s) { Swoosh(s, 0, 0.3, 600, 5000, 0.6); Tick(s, 0.22, 0.2); });
  add("previousPage_1", 0.25, [](Synth& s) { Swoosh(s, 0, 0.25, 4000, 800, 0.6); });
  add("previousPage_2", 0.3, [](Synth& s) { Swoosh(s, 0, 0.3, 5000, 600, 0.6); Tick(s, 0.22, 0.2); });

  // Coins and rewards.
  add("coinApear", 0.35, [](Synth& s) { Bell(s, 0, 0.2, B5, 0.5); Bell(s, 0.07, 0.28, E6, 0.5); });
  add("coinBoardApear", 0.3, [](Synth& s) { Bell(s, 0, 0.15, C6, 0.5); Bell(s, 0.06, 0.24, G6, 0.4); });
  add("InstantiatCoinSound", 0.15, [](Synth& s) { Bell(s, 0, 0.15, E6, 0.5); });
  add("coinCollectSound", 0.3, [](Synth& s) { Bell(s, 0, 0.12, A5, 0.5); Bell(s, 0.05, 0.25, E6, 0.5); });
  add("spendCoin", 0.35, [](Synth& s) { Bell(s, 0, 0.15, E6, 0.5); Bell(s, 0.08, 0.25, B5, 0.45); Tick(s, 0.2, 0.3); });
  add("lootBoxClip", 0.8, [](Synth& s) {
    Swoosh(s, 0, 0.3, 400, 3000, 0.3);
    Arpeggio(s, 0.2, 0.08, {C6, E6, G6, C7}, 0.4, 0.4, true);
  });
  add("giftHallCollect", 0.5, [](Synth& s) { Arpeggio(s, 0, 0.06, {G5, B5, D6, G6}, 0.3, 0.4, true); });
  add("giftHallUnlock", 0.5, [](Synth& s) { Tick(s, 0, 0.5); Glide(s, 0.03, 0.3, 300, 900, 0.35); Bell(s, 0.28, 0.22, D6, 0.4); });
  add("giftHallPoint", 0.25, [](Synth& s) { Bell(s, 0, 0.25, D6, 0.5); });
  add("specialScoreSound", 0.6, [](Synth& s) { Arpeggio(s, 0, 0.07, {E6, G6, B6}, 0.45, 0.4, true); });
  add("scoreTail", 0.5, [](Synth& s) { Swoosh(s, 0, 0.5, 1000, 6000, 0.4); Glide(s, 0, 0.5, 800, 1600, 0.15, Wave::Sine); });
  // An item appearing on a board tile.
  add("apearScore", 0.35, [](Synth& s) { Swoosh(s, 0, 0.2, 2000, 6000, 0.25); Bell(s, 0.08, 0.27, A6, 0.45); });
  add("dailyCrosswordSound", 0.7, [](Synth& s) { Arpeggio(s, 0, 0.12, {A5, C6, E6, A6}, 0.3, 0.45, false); });
  add("hiddenWordStarInGame", 0.5, [](Synth& s) { Bell(s, 0, 0.3, B6, 0.4); Bell(s, 0.1, 0.4, E7, 0.35); });
  add("hiddenWordStarHitButton", 0.3, [](Synth& s) { Bell(s, 0, 0.3, A6, 0.5); Swoosh(s, 0, 0.2, 2000, 6000, 0.2); });

  // The board and the letter wheel.
  add("placedTile", 0.12, [](Synth& s) {
    Glide(s, 0, 0.1, 220, 110, 0.6, Wave::Sine);
    // A much lower cutoff than Tick's 6000 Hz turns this into a dull thud under the falling tone.
    s.Add(Noise{.duration = 0.03, .cutoff = 800, .gain = 0.4, .env = {.attack = 0.001, .decay = 0.01, .sustain = 0, .release = 0.01}});
  });
  const double knocks[3] = {196, 220, 247};
  for (int i = 0; i < 3; ++i) {
    // hz is copied into the function because knocks is gone by the time it is drawn. Each knock
    // falls an octave, the first from 392 to 196 Hz.
    add("placeWord_" + std::to_string(i + 1), 0.15, [hz = knocks[i]](Synth& s) {
      Glide(s, 0, 0.13, hz * 2, hz, 0.5, Wave::Sine);
      Tick(s, 0, 0.25);
    });
  }
  // The second slide picks up at 262 Hz, where the first one stopped.
  add("worngWord", 0.4, [](Synth& s) { Glide(s, 0, 0.15, 330, 262, 0.5); Glide(s, 0.16, 0.24, 262, 175, 0.5); });
  add("repeatedWord", 0.3, [](Synth& s) { Blip(s, 0, 0.1, A5, 0.5); Blip(s, 0.12, 0.12, A5, 0.5); });
  add("wheel", 0.04, [](Synth& s) { Tick(s, 0, 0.6); Blip(s, 0, 0.03, C7, 0.2, Wave::Sine); });
  add("rotationHandel", 0.5, [](Synth& s) {
    // A ratchet slowing down: each gap a little longer than the last.
    double t = 0;
    for (int i = 0; i < 6; ++i) {
      Tick(s, t, 0.6);
      // The gaps run 0.062, 0.074, 0.086 and so on, which puts the ticks at 0, 0.062, 0.136,
      // 0.222, 0.320 and 0.430 s.
      t += 0.05 + 0.012 * (i + 1);
    }
  });
  // The clock's last seconds, once a second.
  add("tick", 0.08, [](Synth& s) { Tick(s, 0, 0.7); Blip(s, 0, 0.05, E6, 0.25, Wave::Sine); });
  add("changeTurn", 0.4, [](Synth& s) { Bell(s, 0, 0.2, A5, 0.5); Bell(s, 0.15, 0.25, E5, 0.5); });
  add("findPlayer", 0.6, [](Synth& s) {
    Blip(s, 0, 0.12, E5, 0.4, Wave::Sine);
    Blip(s, 0.18, 0.12, A5, 0.4, Wave::Sine);
    Blip(s, 0.36, 0.2, E6, 0.4, Wave::Sine);
  });

  // Letter notes of the wheel, rising through a pentatonic scale: one per selected letter.
  const double notes[10] = {C5, D5, E5, G5, A5, C6, D6, E6, G6, A6};
  for (int i = 0; i < 10; ++i) {
    add("activBirdSounds_" + std::to_string(i + 1), 0.2, [n = notes[i]](Synth& s) {
      // Chirp wants Hz, so the note is converted first. A factor of 1.06 is about one semitone, a
      // slight upward lift that leaves the scale recognisable.
      const double hz = Semitone(n);
      Chirp(s, 0, 0.18, hz, hz * 1.06, 0.5);
    });
  }

  // The bird.
  add("correctWord_1", 0.4, [](Synth& s) { Chirp(s, 0, 0.12, 1800, 2600, 0.5); Chirp(s, 0.15, 0.2, 2000, 3000, 0.5); });
  add("correctWord_2", 0.45, [](Synth& s) {
    Chirp(s, 0, 0.1, 2200, 2800, 0.5);
    Chirp(s, 0.12, 0.1, 2400, 3000, 0.5);
    Chirp(s, 0.25, 0.18, 2600, 3400, 0.5);
  });
  add("correctWord_3", 0.5, [](Synth& s) { Chirp(s, 0, 0.2, 1500, 2800, 0.5); Chirp(s, 0.25, 0.22, 2000, 3200, 0.5); });
  add("naz_1", 0.5, [](Synth& s) { Chirp(s, 0, 0.2, 1200, 2400, 0.5); Chirp(s, 0.25, 0.22, 1400, 2600, 0.5); });
  add("naz_2", 0.5, [](Synth& s) { Chirp(s, 0, 0.45, 1000, 2200, 0.5); });
  add("naz_3", 0.5, [](Synth& s) { Chirp(s, 0, 0.2, 2400, 1400, 0.5); Chirp(s, 0.22, 0.25, 1400, 2600, 0.5); });
  add("atse_1", 0.45, [](Synth& s) { Sneeze(s, 1.0); });
  add("atse_2", 0.45, [](Synth& s) { Sneeze(s, 1.3); });
  add("hintAppearance", 0.5, [](Synth& s) {
    Swoosh(s, 0, 0.4, 800, 5000, 0.3);
    Arpeggio(s, 0.05, 0.06, {E6, G6, B6, E7}, 0.25, 0.3, true);
  });
  add("hintVocal", 0.6, [](Synth& s) {
    Chirp(s, 0, 0.15, 1800, 2600, 0.5);
    Chirp(s, 0.2, 0.15, 2000, 1500, 0.5);
    Chirp(s, 0.38, 0.2, 2200, 3000, 0.5);
  });
  add("winVocal", 0.8, [](Synth& s) {
    // Six calls, each 150 Hz above the last with a 10 ms gap between them; the last one starts at
    // 0.55 s and ends at 0.65 s.
    for (int i = 0; i < 6; ++i) Chirp(s, i * 0.11, 0.1, 2000 + 150 * i, 2700 + 150 * i, 0.5);
  });

  // End-of-level panels.
  add("winPopup", 1.3, [](Synth& s) {
    Arpeggio(s, 0, 0.1, {C5, E5, G5}, 0.2, 0.45, false);
    // The held chord starts where a fourth note of the run would fall, with C6 on top to complete
    // it, and ends at 1.3 s together with the clip.
    Held(s, 0.3, 1.0, C6, 0.35);
    Held(s, 0.3, 1.0, E5, 0.25);
    Held(s, 0.3, 1.0, G5, 0.25);
  });
  add("loosePopup", 1.1, [](Synth& s) {
    Blip(s, 0.0, 0.22, E5, 0.45);
    Blip(s, 0.25, 0.22, 6, 0.45);  // D#5
    Blip(s, 0.5, 0.22, D5, 0.45);
    // Carries on the descent by semitones: 7, 6, 5, then 4 sliding down to 1 with a wobble.
    s.Add(Tone{.start = 0.75, .duration = 0.35, .freq = Semitone(4), .freqEnd = Semitone(1), .wave = Wave::Triangle,
               .gain = 0.45, .env = {.attack = 0.01, .release = 0.15}, .vibratoHz = 6, .vibratoDepth = 0.01});
  });
  add("evenPopup", 0.9, [](Synth& s) {
    Blip(s, 0, 0.25, C5, 0.45);
    Blip(s, 0.25, 0.25, G4, 0.45);
    Held(s, 0.5, 0.4, C5, 0.35);
  });
  return r;
}

}  // namespace sounds
