// Recipes for the effects. Times in seconds, pitches in Hz or note names; see layer.h for the
// layer chain and instruments.h for the shared shapes.
#include "tools/soundgen/effects.h"

#include <cmath>

#include "tools/soundgen/instruments.h"

namespace soundgen {

namespace {

// A shot leaving the cannon: air rushing up over a rising tone and a soft thump.
Layers launch(double base) {
  // The air and the tone follow base, while the thump stays at 180 to 90 Hz for every shot. With
  // base 320 the whoosh gets 512 and 2560 Hz and the sine climbs from 320 to 704 Hz. The shot
  // recipes use 320, 360 and 285, about a whole tone up and down from the first, so they stay
  // recognisable as one sound. Changing a ratio here changes all three.
  return join({
      whoosh(base * 1.6, base * 8, 0.16, 0, 0.3),
      sine(base).to(base * 2.2, 0.1).attack(0.004).decay(0.05).len(0.14).gain(0.8),
      sine(180).to(90).attack(0.001).decay(0.02).len(0.06).gain(0.5),
  });
}

// The pup's throw: a breathy "hup".
Layers hup(double scale) {
  // Scale moves every pitch, including the centre of the band-pass, but no time or gain. The band
  // therefore keeps its place relative to the saw and the three throws differ in pitch alone. At
  // 0.9 the saw falls from 270 to 216 Hz through a band at 720 Hz; at 1.12 it falls from 336 to
  // about 269 Hz through a band at 896 Hz.
  return join({
      whoosh(700 * scale, 1800 * scale, 0.12, 0, 0.3),
      saw(300 * scale).to(240 * scale).bandpass(800 * scale, 2).attack(0.005).decay(0.04).len(0.09).gain(2),
  });
}

// `count` bubbles bursting one after another, each a little higher than the one before.
Layers cascade(int count, double fromHz, double spacing, double rise) {
  // Stays empty when count is zero or negative, since the loop then never runs.
  Layers all;
  for (int i = 0; i < count; ++i) {
    // Pitch grows by a constant factor, which the ear hears as equal steps, where adding a fixed
    // number of Hz would sound like shrinking ones. Starting at 600 with a rise of 1.15 gives 600,
    // 690, 793.5 and about 912.5 Hz. The first bubble is exactly fromHz because the power is 1
    // there. A rise below 1 would make the run descend.
    const double hz = fromHz * std::pow(rise, i);
    // Each bubble sweeps up to 1.9 times its own start, so the shape of the sweep is the same at
    // every pitch. With a spacing of 0.04 the four pops are placed at 0, 0.04, 0.08 and 0.12 s.
    // The last argument drops by 0.07 per bubble, giving 1, 0.93, 0.86 and 0.79; six bubbles end
    // at 0.65. It stays positive up to i = 14, so count should not exceed 15.
    const Layers one = bloop(hz, hz * 1.9, 0.07, i * spacing, 1 - 0.07 * i);
    // A bubble arrives as a list of layers, so the whole range is appended and this loop need not
    // know how many layers one bubble is made of.
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

// Short dry grains of noise: packed snow giving way underfoot.
Layers crunch(int grains, double spacing) {
  // The pattern is worked out from the grain index alone, with no random choice, so the same
  // arguments give the same recipe on each run.
  Layers all;
  for (int i = 0; i < grains; ++i) {
    // The two remainders together repeat only after six grains: 900, 1400, 1600, 1050, 1250 and
    // 1750 Hz, then 900 again. Neighbouring grains never share a centre, which keeps the row from
    // sounding like one click repeated at a steady pitch.
    const double centre = 900 + 350 * (i % 3) + 150 * (i % 2);
    // For boom_snow, ten grains at a spacing of 0.022 s start between 0 and 0.198 s. Each has a
    // length of 0.025 s, so it overlaps the next by 3 ms and the crunch has no holes; the last
    // ends at 0.223 s, inside the 0.24 s bed of low noise mixed under it. Gain falls in a straight
    // line from 6 to 3.3 over those ten and would reach zero at i = 20, so longer runs need a
    // gentler slope.
    all.push_back(
        noise().bandpass(centre, 1.2).attack(0.001).decay(0.007).len(0.025).at(i * spacing).gain(6 * (1 - 0.05 * i)));
  }
  return all;
}

// Bright crackles after a firework.
Layers crackles(double at, std::initializer_list<double> offsets) {
  // An empty list of offsets gives no layers at all.
  Layers all;
  // Offsets count from at, not from the start of the clip, so a whole burst moves by changing one
  // number. In winflower, 0.5 with offsets from 0 to 0.37 places crackles from 0.5 to 0.87 s,
  // beginning together with the bell flourish at 0.5. The gaps there vary between 0.06 and 0.09 s,
  // which avoids a steady beat. Order in the list does not matter, as each grain carries its own
  // start time.
  for (double t : offsets)
    all.push_back(noise().highpass(2500).attack(0.0005).decay(0.008).len(0.035).at(at + t).gain(0.9));
  return all;
}

// A star sound: a ringing bell with a quiet octave sparkle.
Layers star(Pitch p) { return join({chime(p), bell(p.hz * 2, 0.05, 0.35)}); }

}  // namespace

// The first argument of each recipe is more than a label: it names the file, and renderClip seeds
// the noise from it. Renaming a clip therefore changes its noise as well, and unusual spellings
// such as greate and faild have to stay as they are. Gains set the balance between the layers of
// one clip, not its final loudness, because renderClip measures the finished mix and scales it.
// Doubling every gain in a plain recipe mostly cancels out; raising one layer does not.
std::vector<Clip> effects() {
  // Start times within a recipe depend on each other, so move them together. In win the run has
  // four notes 0.11 s apart, and the chord sits at 0.44, exactly where a fifth note would fall. In
  // clip_5hit the chord at 0.5 meets the end of the 0.5 s rise. In clip_idle1 the second hum
  // starts at 0.42, just before the first ends at 0.45, and at the 330 Hz the first has reached. A
  // clip with no space given is dry; kSmallRoom and kRoom add 0.35 and 0.5 s for the reverb before
  // the quiet end is trimmed.
  return {
      // Bursts. Every bubble of one group plays the same clip, 50 ms after the one before,
      // so these stay short; bigger groups get heavier pops.
      clip("boom0", "small round pop: a quick rising bloop with a wet click", {bloop(650, 1200, 0.07)}),
      clip("boom1", "rounder pop with a soft body under it",
           {bloop(560, 1050, 0.09), sine(190).to(140).decay(0.03).len(0.09).gain(0.35)}),
      clip("boom2", "fuller pop: a double bloop over a low thump",
           {bloop(480, 950, 0.1), bloop(900, 1600, 0.06, 0.025, 0.5), sine(150).to(90).decay(0.05).len(0.14).gain(0.5)},
           kSmallRoom),
      clip("boom3", "heaviest pop: a big bloop, a splash and a sub thump",
           {bloop(400, 850, 0.13), bloop(800, 1500, 0.07, 0.03, 0.5),
            sine(120).to(50, 0.1).attack(0.002).decay(0.08).len(0.25).gain(0.7),
            noise().lowpass(2500, 600).attack(0.002).decay(0.05).len(0.18).gain(1.2)},
           kSmallRoom),
      clip("destroyGroupClip", "fizzy burst: four little pops climbing", {cascade(4, 600, 0.04, 1.15)}),

      // Shooting and the flight.
      clip("shoot01", "shot: an airy 'fwup' rising out of the cannon", {launch(320)}),
      clip("shoot02", "shot: the same 'fwup' a tone higher", {launch(360)}),
      clip("shoot03", "shot: the same 'fwup' a tone lower and breathier",
           {launch(285), whoosh(600, 3000, 0.2, 0, 0.2)}),
      clip("reboundClip", "soft wooden tock off the wall", {woodClick(620), sine(310).decay(0.02).len(0.06).gain(0.3)}),
      clip("stickClip", "muffled thud as the bubble settles into the board",
           {sine(240).to(170, 0.05).attack(0.001).decay(0.03).len(0.1),
            noise().lowpass(800).attack(0.001).decay(0.01).len(0.03).gain(2), woodClick(900, 0, 0.25)}),
      clip("shooter_ball_sound", "bonus ball flung upwards: a short whistling 'wheee'",
           {sine(600).to(1800, 0.18).attack(0.005).decay(0.12).len(0.25), whoosh(800, 3000, 0.2, 0, 0.4)}),

      // Shooter queue and boosters.
      clip("exchange", "swap: two crossing swishes and a tick",
           {whoosh(600, 2400, 0.16), whoosh(2400, 700, 0.16, 0.12), woodClick(1400, 0.26, 0.5)}),
      clip("getballeffect", "booster loaded: a shimmering upward glide landing on a bell",
           {sine(400).to(1600, 0.35).vibrato(12, 0.3).attack(0.02).release(0.1).len(0.4).gain(0.5),
            triangle(800).to(3200, 0.35).vibrato(12, 0.3).attack(0.02).release(0.1).len(0.4).gain(0.2),
            whoosh(1000, 6000, 0.4, 0, 0.3), chime("C7", 0.35, 0.7)},
           kSmallRoom),
      clip("reciprocal_tenball", "ten shots left: a gentle high-low bell call, twice",
           {bell("A5", 0), bell("E5", 0.15), bell("A5", 0.45, 0.7), bell("E5", 0.6, 0.7)}, kSmallRoom),

      // Combo praise.
      clip("nice", "first praise: one bell", {bell("G5", 0)}, kSmallRoom),
      clip("cool", "praise: two quick rising bells", {arpeggio(bell, {"G5", "C6"}, 0, 0.08)}, kSmallRoom),
      clip("good", "brighter praise: three rising bells", {arpeggio(bell, {"G5", "C6", "E6"}, 0, 0.08)}, kSmallRoom),
      clip("greate", "biggest praise: four rising bells and a shimmer",
           {arpeggio(bell, {"G5", "C6", "E6", "G6"}, 0, 0.07), chime("C7", 0.3, 0.6),
            whoosh(3000, 9000, 0.4, 0.05, 0.15)},
           kRoom),

      // Special bubbles.
      clip("boom_blast", "bomb: a deep thump with a burst of rumble",
           {sine(110).to(38, 0.25).attack(0.002).decay(0.25).len(0.7).drive(2),
            noise().lowpass(1800, 150).attack(0.002).decay(0.15).len(0.6).gain(2.5),
            noise().highpass(3000).attack(0.0005).decay(0.015).len(0.05).gain(0.5)},
           kRoom),
      clip("boom_bubbleball", "bubble ball: a tumble of six bubbly pops, each a little higher",
           {cascade(6, 500, 0.045, 1.09)}),
      clip("boom_clean", "clean ball: a bright swish over the board with a glassy ring",
           {whoosh(1500, 8000, 0.35), noise().highpass(6000).attack(0.05).release(0.2).len(0.4).gain(0.4),
            chime("E7", 0.1, 0.4), chime("A6", 0.15, 0.3)},
           kSmallRoom),
      clip("boom_color", "colour ball: a rainbow run of bells up two octaves",
           {arpeggio(bell, {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"}, 0, 0.035, 0.7, 1.03),
            whoosh(1000, 6000, 0.35, 0, 0.3)},
           kSmallRoom),
      clip("boom_covering", "shell breaks: a glassy crack and a small pop",
           {noise().highpass(2500).attack(0.0005).decay(0.008).len(0.04).gain(1.2),
            sine(2300).fm(1.41, 3, 0.03).attack(0.001).decay(0.05).len(0.2).gain(0.4),
            sine(3100).fm(1.41, 2, 0.02).attack(0.001).decay(0.04).len(0.15).at(0.01).gain(0.3),
            bloop(600, 1100, 0.07, 0.02, 0.8)}),
      clip("boom_transverse", "row lightning: an electric zap sweeping along the row",
           {saw(1800).to(140, 0.3).tremolo(35, 0.7).lowpass(6000).attack(0.002).decay(0.18).len(0.45).gain(0.6),
            square(90).tremolo(50, 0.8).lowpass(1200).attack(0.002).decay(0.15).len(0.35).gain(0.3),
            noise().highpass(2500).tremolo(60, 0.9).attack(0.001).decay(0.1).len(0.3).gain(0.9),
            noise().highpass(4000).attack(0.0003).decay(0.004).len(0.015).gain(1.2)},
           kSmallRoom),
      clip("boom_turncolor", "colour changer: a warbling magic glide",
           {sine(500).to(1000).vibrato(14, 1.5).attack(0.02).release(0.08).len(0.45).gain(0.6),
            triangle(750).to(1500).vibrato(14, 1.5).attack(0.02).release(0.08).len(0.45).gain(0.25),
            bell("G6", 0.35, 0.5)},
           kSmallRoom),
      clip("boom_vortext", "vortex: a swirling whoosh spiralling down",
           {noise().bandpass(2500, 2, 300).tremolo(7, 0.6).attack(0.15).release(0.3).len(0.8).gain(4),
            sine(900).to(200).vibrato(7, 0.8).attack(0.05).release(0.25).len(0.75).gain(0.35)},
           kRoom),
      clip("boom_ice", "ice: a sharp crack and glassy tinkles",
           {noise().highpass(3000).attack(0.0003).decay(0.006).len(0.03).gain(1.3),
            noise().highpass(2000).attack(0.0003).decay(0.008).len(0.03).at(0.035).gain(0.8),
            noise().bandpass(5000, 2).attack(0.0005).decay(0.01).len(0.04).at(0.07).gain(2), bell("E7", 0.02, 0.35),
            bell("A7", 0.06, 0.25), bell("D7", 0.1, 0.25)},
           kSmallRoom),
      clip("boom_snow", "snow: a soft crunch of packed flakes",
           {crunch(10, 0.022), noise().lowpass(1500).attack(0.01).release(0.1).len(0.24).gain(0.4)}),
      clip("boom_zengjia", "+3 shots: a rising three-note chime", {arpeggio(chime, {"C6", "E6", "G6"}, 0, 0.09)},
           kSmallRoom),
      clip("boom_jianshao", "-3 shots: a falling three-note chime", {arpeggio(chime, {"G5", "E5", "C5"}, 0, 0.11)},
           kSmallRoom),

      // Goals and catching.
      clip("savedog", "puppy freed: two happy yips and a sparkle",
           {bark("E5"), bark("A5", 0.16), arpeggio(bell, {"E6", "G6", "C7"}, 0.3, 0.07, 0.6)}, kSmallRoom),
      clip("dropMonster", "monster core drops: a wobbly bloop sliding down to a plop",
           {sine(520).to(130).vibrato(9, 1.2).attack(0.005).decay(0.35).len(0.7),
            triangle(260).to(65).vibrato(9, 1.2).attack(0.005).decay(0.25).len(0.6).gain(0.3),
            bloop(300, 500, 0.1, 0.65, 0.6)},
           kSmallRoom),
      clip("collider_pen", "catch in the pot: a splashy plop",
           {bloop(250, 600, 0.12), noise().lowpass(3000, 800).attack(0.002).decay(0.04).len(0.15).at(0.01).gain(1.5),
            bloop(700, 1200, 0.05, 0.06, 0.4)}),
      clip("targetPoint", "arrival at the goal counter: a bright ping", {bell("A6"), woodClick(1760, 0, 0.3)}),
      clip("mainscenegetstar", "star earned in play: a quick sparkling run up",
           {arpeggio(bell, {"G6", "A6", "C7", "D7", "E7"}, 0, 0.04, 0.6, 1.1)}, kSmallRoom),

      // Outcome.
      clip("win", "level won: a bright marimba run up to a ringing chord",
           {arpeggio(marimba, {"C5", "E5", "G5", "C6"}, 0, 0.11), marimba("E6", 0.44), marimba("G5", 0.44),
            chime("C7", 0.44, 0.6), pad("C4", 0.3, 0.6, 0.5), pad("E4", 0.3, 0.6, 0.5), pad("G4", 0.3, 0.6, 0.5)},
           kRoom),
      clip("faild", "level lost: a slow falling marimba line over a soft low pad",
           {arpeggio(marimba, {"G4", "E4", "D4", "C4"}, 0, 0.22), pad("C3", 0.5, 0.5, 0.6), pad("G3", 0.5, 0.5, 0.5)},
           kRoom),
      clip("timeover", "time up: a soft two-tone horn falling",
           {square(392).width(0.35).lowpass(1400).vibrato(6, 0.08).attack(0.01).release(0.05).len(0.28).gain(0.5),
            square(294)
                .width(0.35)
                .lowpass(1200, 600)
                .vibrato(6, 0.08)
                .attack(0.01)
                .release(0.15)
                .len(0.45)
                .at(0.3)
                .gain(0.5)},
           kRoom),
      clip("daojishi", "countdown tick: a bright woodblock tock",
           {woodClick(1500), sine(3000).attack(0.0005).decay(0.004).len(0.02).gain(0.2)}),
      clip("winflower", "celebration: a rising whoosh, firework crackles and a bell flourish",
           {whoosh(400, 5000, 0.5, 0, 0.6), crackles(0.5, {0, 0.06, 0.13, 0.21, 0.28, 0.37}),
            arpeggio(bell, {"C6", "E6", "G6", "C7", "E7"}, 0.5, 0.06)},
           kRoom),
      clip("winstarone", "first star: a ringing bell (C6) with an octave sparkle", {star("C6")}, kRoom),
      clip("winstartwo", "second star: the same bell a third higher (E6)", {star("E6")}, kRoom),
      clip("winstarthree", "third star: the same bell higher still (G6)", {star("G6")}, kRoom),
      clip("one1", "win panel, first star: a rising bell note (C6)", {chime("C6")}, kSmallRoom),
      clip("one2", "win panel, second star: a higher bell note (E6)", {chime("E6")}, kSmallRoom),
      clip("one3", "win panel, third star: the highest bell note (G6) with a sparkle",
           {chime("G6"), bell("G7", 0.05, 0.3)}, kSmallRoom),

      // Panels and buttons.
      clip("btn_click", "soft wooden click", {woodClick(950)}),
      clip("exchange_click", "hollow double wooden click, lower than the button click",
           {woodClick(700), woodClick(1050, 0.035, 0.5)}),
      clip("dialog_show", "panel whoosh: soft air sweeping up onto a light tick",
           {whoosh(300, 2200, 0.28), woodClick(1300, 0.26, 0.35)}),
      clip("guideShow", "tutorial page: a soft whoosh and two gentle bells",
           {whoosh(400, 2000, 0.22), bell("E6", 0.18, 0.6), bell("A6", 0.3, 0.5)}, kSmallRoom),
      clip("levelSound", "goal panel: a small marimba fanfare",
           {arpeggio(marimba, {"G5", "C6"}, 0, 0.1), marimba("E6", 0.2), marimba("G6", 0.3), chime("C7", 0.3, 0.35)},
           kSmallRoom),

      // The pup at the cannon.
      clip("clip_begin", "pup gets ready: a bright 'arf!' and a rising whistle",
           {bark("G5"), sine(700).to(1400, 0.15).attack(0.01).decay(0.12).len(0.22).at(0.14).gain(0.4)}),
      clip("clip_left", "throw to the left: a short breathy 'hup', lowest of the three", {hup(0.9)}),
      clip("clip_middle", "throw straight up: a short breathy 'hup'", {hup(1.0)}),
      clip("clip_right", "throw to the right: a short breathy 'hup', highest of the three", {hup(1.12)}),
      clip("clip_win", "pup cheers: three happy yips climbing, then a bell",
           {bark("E5"), bark("G5", 0.13), bark("C6", 0.26, 1.1), bell("C7", 0.4, 0.5)}, kSmallRoom),
      clip("clip_faild", "pup sighs: a falling whimper",
           {sine(900).to(480).vibrato(5, 0.5).attack(0.04).release(0.15).len(0.7).gain(0.6),
            sine(1800).to(960).vibrato(5, 0.5).attack(0.04).release(0.15).len(0.7).gain(0.12),
            noise().bandpass(1500, 1.5).attack(0.05).release(0.2).len(0.5).gain(0.25)}),
      clip("clip_idle1", "pup yawns: a soft hum rising and falling",
           {saw(220).to(330, 0.35).lowpass(600, 1400).attack(0.1).release(0.1).len(0.45).gain(0.5),
            saw(330).to(200).lowpass(1400, 500).attack(0.02).release(0.25).len(0.5).at(0.42).gain(0.5)}),
      clip("clip_idle2", "pup sniffs: three quick sniffs",
           {noise().bandpass(3500, 2.5).attack(0.02).release(0.05).len(0.12).gain(3),
            noise().bandpass(3800, 2.5).attack(0.02).release(0.05).len(0.12).at(0.18).gain(3),
            noise().bandpass(3300, 2.5).attack(0.015).release(0.04).len(0.08).at(0.34).gain(2.5)}),
      clip("clip_5hit", "five-combo power: a charging rise ending on a bright chord",
           {sine(200).to(1200, 0.5).tremolo(10, 0.5).attack(0.02).release(0.05).len(0.55).gain(0.5),
            square(200)
                .to(1200, 0.5)
                .width(0.3)
                .lowpass(2000)
                .tremolo(10, 0.5)
                .attack(0.02)
                .release(0.05)
                .len(0.55)
                .gain(0.15),
            chime("C7", 0.5, 0.6), chime("G6", 0.5, 0.5), chime("E6", 0.5, 0.4)},
           kRoom),

      // The monster's moods.
      clip("Impatient", "monster grumbles: a low rumbly mutter in two breaths",
           {saw(100).to(85).vibrato(5, 0.8).tremolo(11, 0.6).lowpass(700).attack(0.05).release(0.1).len(0.35).gain(0.8),
            saw(110)
                .to(80)
                .vibrato(5, 0.8)
                .tremolo(11, 0.6)
                .lowpass(700)
                .attack(0.05)
                .release(0.15)
                .len(0.4)
                .at(0.38)
                .gain(0.8)}),
      clip("Laugh", "monster laughs: a bubbly 'ho-ho-ho-ho'",
           {arpeggio(
               [](Pitch p, double at, double vel) -> Layers {
                 // One "ho", in the same form as the bell and marimba functions handed to arpeggio
                 // elsewhere. The return type is spelled out because a lambda can't deduce one
                 // from a braced list. Each syllable sags to 0.85 of its pitch, so 210 Hz ends at
                 // 178.5 and 165 Hz at about 140, while the band stays at 700 Hz like a mouth that
                 // keeps its shape. Both layers must take at and vel, or they would drift apart in
                 // time or balance. A length of 0.14 s against a step of 0.16 leaves a 20 ms gap
                 // between syllables.
                 return {saw(p.hz)
                             .to(p.hz * 0.85)
                             .bandpass(700, 1.5)
                             .attack(0.01)
                             .decay(0.06)
                             .len(0.14)
                             .at(at)
                             .drive(1.2)
                             .gain(3 * vel),
                         sine(p.hz).to(p.hz * 0.85).attack(0.01).decay(0.06).len(0.14).at(at).gain(0.5 * vel)};
               },
               {210.0, 195.0, 180.0, 165.0}, 0, 0.16)},
           kSmallRoom),
      clip("Tongue", "monster blows a raspberry: a floppy 'blblbl'",
           {saw(130).tremolo(28, 0.95).lowpass(1400).attack(0.02).release(0.1).len(0.55).gain(0.8),
            noise().bandpass(900, 1).tremolo(28, 0.9).attack(0.02).release(0.1).len(0.55).gain(1.5)}),
      clip(
          "Death", "monster fizzles out: a deflating wobble sinking away, then a soft plop",
          {sine(420).to(70).vibrato(6, 1.5).attack(0.01).release(0.3).len(1.1).gain(0.7),
           noise().bandpass(2000, 1, 300).attack(0.05).release(0.5).len(1).gain(0.6), bloop(200, 380, 0.12, 1.05, 0.5)},
          kSmallRoom),
  };
}

}  // namespace soundgen
