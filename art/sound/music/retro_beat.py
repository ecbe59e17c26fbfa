"""The challenge: an arcade run in A minor, with pulse waves over an octave bass."""

from sound import drums, instruments
from sound.notation import arpeggio, bass_line, changes, harmony_below, tune
from sound.song import Song

HOOK = "A4:1.5 E5 A5:1 G5 E5 r D5 | E5:1.5 C5 A4:3 r:1 C5 | F5:1.5 A5 C6:1 A5 F5 r E5 | D5:1.5 G5 B4:3 r:2 |"
RUN = (changes("Am | Am | F | G | Am | C | Dm | E7"), tune(
    HOOK + "A4:1.5 E5 A5:1 B5 C6 r B5 | G5:1.5 E5 C5:3 D5:1 E5 | F5:1.5 D5 A5:2 F5:1 E5 D5 | E5:3 G#5:1 B5:2 r"))
RUN_HOME = (changes("Am | Am | F | G | F | G | Am | Am"), tune(
    HOOK + "C5:1.5 F5 A5:2 G5:1 F5 A5 | B5:1.5 G5 D5:2 E5:1 G5 B5 | A5:6 r:2 | r:4 E5:0.5 D5 C5 D5 E5:1 G5"))
CLIMB = (changes("F | G | Em | Am | Dm | G | C | E7"), tune(
    "A5:3 G5:1 A5:2 C6 | B5:3 G5:1 D5:4 | G5:3 E5:1 G5:2 B5 | A5:3 E5:1 C5:4 |"
    "D5:1 F5 A5 D6:3 C6:1 A5 | B5:3 A5:1 G5:2 D5 | E5:1 G5 C6:4 B5:1 A5 | G#5:3 E5:1 D5:2 B4"))
BREATHER = (changes("Dm | Am | Dm | Am | Bb | F | Esus4 | E7"), tune(
    "r:2 D5:1 F5 r A5:2 F5:1 | E5:4 r | r:2 D5:1 F5 r A5:2 D6:1 | C6:4 r |"
    "r:2 D5:1 F5 r Bb5:2 F5:1 | A5:4 F5:2 C5 | B4:2 E5 A5 B5 | G#5:4 r"))
FORM = [RUN, RUN_HOME, CLIMB, BREATHER, RUN]


def compose():
    song = Song(bars=8 * len(FORM), steps_per_minute=2 * 138, looseness=0, room=1.1)
    lead = song.channel("lead", instruments.pulse_lead, 0, reverb=0.15, gate=0.85, echo=0.2)
    second = song.channel("second voice", instruments.pulse_lead, -8, -0.45, gate=0.85)
    chime = song.channel("chime", instruments.vibraphone, -1, 0.1, reverb=0.3, echo=0.3)
    ripple = song.channel("ripple", instruments.square_pluck, -7, 0.4, echo=0.2)
    pad = song.channel("pad", instruments.strings, -9, -0.35, reverb=0.4, gate=1)
    bass = song.channel("bass", instruments.synth_bass, -2, reverb=0, gate=0.75)
    kick = song.channel("kick", drums.kick, -4, reverb=0)
    clap = song.channel("clap", drums.clap, -8, reverb=0.3)
    hat = song.channel("hat", drums.hat, -18, 0.3, reverb=0.05)
    open_hat = song.channel("open hat", drums.open_hat, -17, -0.3, reverb=0.05)
    crash = song.channel("crash", drums.crash, -13, 0.3)

    for index, section in enumerate(FORM):
        bar, (chords, melody), resting = 8 * index, section, section is BREATHER
        (chime if resting else lead).play(bar, melody)
        ripple.play(bar, arpeggio(chords, "0123012301230321", "A3"))
        bass.play(bar, bass_line(chords, "1--1--5-" if resting else "18181818", "C2"))
        kick.beat(bar, 8, "X..x...." if resting else "X.X.X.X.")
        clap.beat(bar, 7, "....X..." if resting else "..X...X.")
        clap.beat(bar + 7, 1, "....X...x.xoxxXx")
        hat.beat(bar, 8, "xoXoxoXoxoXoxoXo", 0.6 if resting else 1)
        if index:
            pad.play(bar, arpeggio(chords, "x-------", "A3"))
        if section is CLIMB or index == len(FORM) - 1:
            second.play(bar, harmony_below(melody, chords))
            open_hat.beat(bar, 8, ".x.x.x.x")
            crash.beat(bar, 1, "X")
    return song
