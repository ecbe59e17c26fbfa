"""The boss: a caper in E minor, with a prowling bass, a twanging guitar, bongos and horns."""

from sound import drums, instruments
from sound.notation import arpeggio, bass_line, changes, harmony_below, tune
from sound.song import Song

PROWL_CHORDS = changes("Em | Em | Em | Em | Am | Am | C7 | B7")
PROWL_BASS = tune(
    "E2:2 r:1 E2 G2 r Bb2 B2 | r:1 E2:2 D3:1 B2 Bb2 A2 G2 | E2:2 r:1 E2 G2 r Bb2 B2 | r:1 E2:2 G2:1 B2 E3 B2 G#2 |"
    "A2:2 r:1 A2 C3 r Eb3 E3 | r:1 A2:2 G2:1 A2 C3 A2 B2 | C3:2 r:1 C3 G2 r Bb2 C3 | B2:2 r:1 B2 F#2 A2 G2 F#2")
PROWL = tune(
    "r:1 B3 E4 G4 F#4:3 E4:1 | Bb4:1 B4:4 r:3 | r:1 B3 E4 G4 A4:2 G4:1 F#4 | G4:1 E4:4 r:3 |"
    "r:1 E4 A4 C5 B4:3 A4:1 | Eb5:1 E5:3 C5:2 A4 | Bb4:3 G4:1 E4:2 G4 | F#4:2 D#4:1 B3:3 r:2")
STABS = tune("G4+B4+E5:1 r:7 | r:5 G4+B4+E5:1 r G4+B4+F#5 | r:8 | r:5 G4+B4+E5:1 r G#4+B4+E5 |"
             "r:8 | r:8 | r:8 | r:5 A4+D#5+F#5:1 r A4+D#5+G5")
CHASE_CHORDS = changes("Am7 | D7 | Gmaj7 | Cmaj7 | F#m7b5 | B7 | Em C7 | B7")
CHASE = tune("E5:3 C5:1 r A4 C5 E5 | F#5:3 D5:1 r:4 | D5:3 B4:1 r G4 B4 D5 | E5:3 G5:1 r:4 |"
             "A5:2 E5:1 C5:2 A4:1 C5:2 | D#5:2 F#5:1 A5:3 F#5:2 | G5:2 E5:1 B4 Bb4:2 E5 | D#5:3 B4:1 r:4")
SHADOWS_CHORDS = changes("Em | Fmaj7 | Em | Fmaj7 | Am | C7 | F#m7b5 | B7")
SHADOWS = tune("B4:2 E5:1 G5:3 F#5:2 | E5:3 C5:1 A4:4 | B4:2 E5:1 G5:3 B5:2 | A5:3 E5:1 C5:4 |"
               "C5:1 E5 A5:2 G#5:1 A5 C6:2 | Bb5:3 G5:1 E5:4 | A5:2 F#5 E5 C5 | B4:1 D#5 F#5 A5 B5:2 r")


def compose():
    song = Song(bars=32, steps_per_minute=2 * 136, swing=0.1, room=1.3)
    guitar = song.channel("guitar", instruments.twang_guitar, 0, -0.2, reverb=0.35, echo=0.12)
    horns = song.channel("horns", instruments.brass, 0, 0.2, reverb=0.28, gate=0.82)
    stabs = song.channel("stabs", instruments.brass, -5, 0.4, reverb=0.3, gate=0.7)
    flute = song.channel("flute", instruments.flute, -6, 0.3, reverb=0.35)
    vibes = song.channel("vibes", instruments.vibraphone, -1, 0.1, reverb=0.35)
    comping = song.channel("comping", instruments.vibraphone, -8, 0.45, reverb=0.3)
    strings = song.channel("strings", instruments.strings, -9, -0.4, reverb=0.5, gate=1)
    bass = song.channel("bass", instruments.upright_bass, -1, reverb=0.04, gate=0.85)
    kick = song.channel("kick", drums.kick, -8, reverb=0.03)
    rim = song.channel("rim", drums.rim, -13, -0.1)
    snare = song.channel("snare", drums.snare, -9, -0.1)
    ride = song.channel("ride", drums.ride, -16, 0.35)
    crash = song.channel("crash", drums.crash, -12, -0.35)
    high_bongo = song.channel("high bongo", drums.tom(440, 0.6), -14, -0.6)
    low_bongo = song.channel("low bongo", drums.tom(294, 0.8), -14, -0.4)

    for bar in (0, 8):
        bass.play(bar, PROWL_BASS)
        guitar.play(bar, PROWL)
        stabs.play(bar, STABS)
        comping.play(bar, arpeggio(PROWL_CHORDS, "x--x----", "G3"))
    flute.play(8, [note._replace(pitch=note.pitch + 12) for note in PROWL])

    horns.play(16, CHASE)
    horns.play(16, harmony_below(CHASE, CHASE_CHORDS), 0.6)
    guitar.play(16, arpeggio(CHASE_CHORDS, "..x..x..", "G3"), 0.3)
    bass.play(16, bass_line(CHASE_CHORDS, "1-8-5-1>"))
    strings.play(16, arpeggio(CHASE_CHORDS + SHADOWS_CHORDS, "x---x---", "G3"))

    vibes.play(24, SHADOWS)
    bass.play(24, bass_line(SHADOWS_CHORDS, "1-.1.5-1"))

    for bar, backbeat in ((0, rim), (8, snare), (16, snare), (24, rim)):
        kick.beat(bar, 8, "X..x.x.." if backbeat is snare else "X..x....")
        backbeat.beat(bar, 7, "..X...X.")
        snare.beat(bar + 7, 1, "....X...x.ooxxXx")
        ride.beat(bar, 8, "X.xoX.xo")
        high_bongo.beat(bar, 8, "..x.o..x..x.oo..")
        low_bongo.beat(bar, 8, "......x.x.....X.")
    for bar in (8, 16):
        crash.beat(bar, 1, "X")
    return song
