// The three music loops. Melodies keep to the major pentatonic; one token per step,
// bars split by "|". Pads hold one chord per bar.
#include "tools/soundgen/music.h"

namespace soundgen {

// Tokens times step length must fill the bar in each track, which is 4 beats here: a marimba bar
// at 0.5 has eight tokens, a bass bar at 1 has four and a pad bar at 4 has one. Eight such bars at
// 116 BPM last 32 * 60 / 116, about 16.6 seconds. C++ joins neighbouring string literals with
// nothing between them, so the first half of a split track has to end in "|", or its last bar
// would run into the next one.
std::vector<Song> songs() {
  // One room for all three songs, so a new value here changes every loop.
  constexpr Space kMusicRoom{0.75, 0.35, 0.28, 0};
  // The pentatonic rule binds the tunes and bells, not the chords and bass under them, which also
  // use notes such as F in C major and F# in G major. The pads of "gamebgclip" are partly
  // inverted, and there the bass supplies the root: G3+C4+E4 stands over C3. When a bar's chord
  // changes, the pad, the bass and any broken chords need changing together. Bar counts must agree
  // too: a song of 8 bars has eight in each of its tracks.
  return {
      {"uibgclip",
       "menu: bouncy C-major pentatonic marimba tune over soft pads, bass and shaker, 116 BPM, 8 bars",
       116,
       8,
       4,
       kMusicRoom,
       {
           {Voice::Marimba, 0.5, 0.9,
            "E5 .  G5 .  A5 G5 E5 .  | C5 .  E5 .  D5 C5 A4 .  | A4 .  C5 .  D5 .  C5 A4 | G4 .  A4 .  D5 -  .  . |"
            "E5 .  G5 .  A5 C6 A5 G5 | E5 .  G5 E5 D5 .  C5 .  | A4 C5 D5 .  E5 .  D5 C5 | D5 .  .  G4 A4 .  D5 . |"},
           {Voice::Bell, 1, 0.35,
            ". . E6 .  | . . C6 . | . . A5 C6 | . . D6 . |"
            ". . E6 G6 | . . E6 . | . . C6 .  | D6 . G5 . |"},
           {Voice::Pad, 4, 0.45,
            "C4+E4+G4 | A3+C4+E4 | F3+A3+C4 | G3+B3+D4 | C4+E4+G4 | A3+C4+E4 | F3+A3+C4 | G3+B3+D4"},
           {Voice::Bass, 1, 0.7,
            "C3 . G2 . | A2 . E3 . | F2 . C3 . | G2 . D3 .  |"
            "C3 . G2 . | A2 . E3 . | F2 . C3 . | G2 . D3 G2 |"},
           {Voice::Shaker, 0.5, 0.35,
            "x x X x x x X x | x x X x x x X x | x x X x x x X x | x x X x x x X x |"
            "x x X x x x X x | x x X x x x X x | x x X x x x X x | x x X x X x X X |"},
           {Voice::Kick, 1, 0.5, "X . x . | X . x . | X . x . | X . x . | X . x . | X . x . | X . x . | X . x x"},
       }},
      {"gamebgclip",
       "level: calm, sunny G-major pentatonic marimba tune with broken-chord marimba, pads, bass, 104 BPM, 8 bars",
       104,
       8,
       4,
       kMusicRoom,
       {
           {Voice::Marimba, 0.5, 0.85,
            "B4 .  D5 .  E5 .  D5 .  | B4 .  G4 .  A4 -  .  .  | E5 .  D5 .  B4 .  A4 G4 | A4 .  .  .  D5 .  .  . |"
            "B4 .  D5 E5 G5 .  E5 D5 | E5 .  D5 .  B4 .  G4 .  | A4 .  B4 .  D5 .  E5 .  | D5 .  A4 .  B4 -  .  . |"},
           {Voice::Marimba, 1, 0.4,
            "G3 B3 D4 B3 | E3 G3 B3 G3 | C3 E3 G3 E3 | D3 F#3 A3 F#3 |"
            "G3 B3 D4 B3 | E3 G3 B3 G3 | C3 E3 G3 E3 | D3 F#3 A3 D4  |"},
           {Voice::Pad, 4, 0.45,
            "G3+B3+D4 | G3+B3+E4 | G3+C4+E4 | F#3+A3+D4 | G3+B3+D4 | G3+B3+E4 | G3+C4+E4 | F#3+A3+D4"},
           {Voice::Bass, 1, 0.65,
            "G2 . D3 . | E2 . B2 . | C3 . G2 . | D3 . A2 . |"
            "G2 . D3 . | E2 . B2 . | C3 . G2 . | D3 . A2 D3 |"},
           {Voice::Shaker, 0.5, 0.25,
            "x . X . x . X x | x . X . x . X x | x . X . x . X x | x . X . x . X x |"
            "x . X . x . X x | x . X . x . X x | x . X . x . X x | x . X . x X X x |"},
           {Voice::Kick, 1, 0.4, "X . x . | X . x . | X . x . | X . x . | X . x . | X . x . | X . x . | X . x ."},
       }},
      {"gamebg_end",
       "end of level: short, bright C-major jingle loop, arpeggios up to a ringing top, 116 BPM, 4 bars",
       116,
       4,
       4,
       kMusicRoom,
       {
           {Voice::Marimba, 0.5, 0.9,
            "C5 E5 G5 C6 -  .  G5 . | A5 -  C6 .  A5 G5 E5 . |"
            "D5 G5 A5 .  G5 .  D5 . | E5 .  G5 .  C6 -  -  . |"},
           {Voice::Bell, 1, 0.4, "C6 . . . | A5 . . . | D6 . . . | E6 . G6 ."},
           {Voice::Pad, 4, 0.45, "C4+E4+G4 | F3+A3+C4 | G3+B3+D4 | C4+E4+G4"},
           {Voice::Bass, 1, 0.7, "C3 G2 C3 G2 | F2 C3 F2 C3 | G2 D3 G2 D3 | C3 G2 C3 G2"},
           {Voice::Shaker, 0.5, 0.35, "x X x X x X x X | x X x X x X x X | x X x X x X x X | x X x X X X X X"},
           {Voice::Kick, 1, 0.5, "X . X . | X . X . | X . X . | X . X X"},
       }},
  };
}

}  // namespace soundgen
