"""The road: a stroll in G major. It plays for hours, so it is long, hands its tunes around and takes a rest."""

from sound import drums, instruments
from sound.notation import arpeggio, bass_line, changes, harmony_below, tune
from sound.song import Song

OPENING = "D5:1 B4 D5 G5:3 F#5:1 G5 | E5:2 C5:1 E5:3 r:2 | D5:1 B4 D5 G5:2 A5:1 B5:2 | G5:2 E5:1 B4:3 r:1 B4 |"
QUESTION = (changes("G | C | G | Em | Am7 | D | G Em | Am D"), tune(
    OPENING + "C5:1 E5 A5:2 G5:1 E5 C5:2 | D5:1 F#5 A5:3 G5:1 F#5 E5 | D5:2 B4:1 D5 G5:2 E5 | C5:1 B4 A4:4 r:2"))
ANSWER = (changes("G | C | G | Em | C | Cm6 | G/D D7 | G"), tune(
    OPENING + "C5:1 E5 G5 C6:2 B5:1 A5 G5 | G5:3 Eb5:1 C5:2 Eb5 | D5:1 G5 B5:2 A5:1 F#5 D5 F#5 | G5:5 r:3"))
HILLTOP = (changes("C | D | Bm | Em | Am7 | B7 | Em A7 | D7"), tune(
    "E5:3 G5:1 C6:2 B5 | A5:3 F#5:1 D5:4 | D5:3 F#5:1 B5:2 A5 | G5:3 F#5:1 E5:4 |"
    "C5:2 E5:1 G5:3 E5:2 | D#5:2 F#5:1 A5:3 F#5:2 | G5:2 B5 A5:1 G5 E5 C#5 | D5:4 r:1 A4 B4 C5"))
SHADE = (changes("Em | Cmaj7 | G | D | Em | Cmaj7 | Am7 | Dsus4 D"), tune(
    "r:2 B4:1 E5 G5:2 F#5 | E5:6 r:2 | r:2 G4:1 B4 D5:2 B4 | A4:6 r:2 |"
    "r:2 B4:1 E5 G5:2 A5 | B5:4 G5:2 E5 | C5:2 E5 G5 E5 | D5:6 r:2"))
REPLIES = tune("r:8 | r:5 G5:1 A5 C6 | B5:2 r:6 | r:4 E6:1 D6 B5:2 | r:8 | r:8 | r:8 | r:4 D6:1 B5 A5:2")
UNDER_HILLTOP = tune("G4:4 E4 | F#4:4 A4:2 F#4 | F#4:4 D4 | E4:2 G4 B4 G4 | A4:4 G4 | F#4:4 D#4 | E4:4 G4 | F#4:6 r:2")

# Each section: its music, who leads, and how full the band is (0 to 2).
FORM = [(QUESTION, "flute", 1), (ANSWER, "flute", 1), (HILLTOP, "flute", 2), (ANSWER, "marimba", 1),
        (SHADE, "clarinet", 0), (QUESTION, "pizzicato", 1), (HILLTOP, "marimba", 2), (ANSWER, "flute", 2)]


def compose():
    song = Song(bars=8 * len(FORM), steps_per_minute=2 * 108, swing=0.18, room=1.6)
    leads = {"flute": song.channel("flute", instruments.flute, 0, 0.1, reverb=0.32, gate=0.88),
             "marimba": song.channel("marimba", instruments.marimba, -0.5, -0.15, reverb=0.28),
             "clarinet": song.channel("clarinet", instruments.clarinet, -2, 0.15, reverb=0.35),
             "pizzicato": song.channel("pizzicato", instruments.pizzicato, -1.5, 0.15, reverb=0.3)}
    second = song.channel("second voice", instruments.clarinet, -8, -0.35, reverb=0.3)
    bells = song.channel("bells", instruments.glockenspiel, -10, 0.5, reverb=0.45)
    guitar = song.channel("guitar", instruments.guitar, -4.5, -0.45)
    offbeats = song.channel("offbeats", instruments.pizzicato, -10, 0.5)
    strings = song.channel("strings", instruments.strings, -10.5, 0.2, reverb=0.5, gate=1)
    bass = song.channel("bass", instruments.upright_bass, -3, reverb=0.04)
    kick = song.channel("kick", drums.kick, -11, reverb=0.03)
    brush = song.channel("brush", drums.brush, -14, -0.15)
    shaker = song.channel("shaker", drums.shaker, -18, 0.4)
    block = song.channel("woodblock", drums.woodblock(784), -17, -0.55)

    for index, ((chords, melody), lead, fullness) in enumerate(FORM):
        bar = 8 * index
        leads[lead].play(bar, melody)
        guitar.play(bar, arpeggio(chords, "02130213" if fullness else "0123.2.1", "E3", length=2.5))
        bass.play(bar, bass_line(chords, ["1-----5-", "1--.5--.", "1--15-->"][fullness]))
        shaker.beat(bar, 8, "xoXoxoXo", 1 if fullness else 0.5)
        if fullness != 1:
            strings.play(bar, arpeggio(chords, "x---x---", "G3"))
        if fullness:
            offbeats.play(bar, arpeggio(chords, "..x...x.", "B3"))
            kick.beat(bar, 8, "X...x..." if fullness == 1 else "X..ox...")
            brush.beat(bar, 7, "..X...X.")
            brush.beat(bar + 7, 1, "..X.oxXx")
            block.beat(bar + 3, 1, ".....xX.")

        if melody is HILLTOP[1]:
            second.play(bar, UNDER_HILLTOP)
        elif fullness == 2:
            second.play(bar, harmony_below(melody, chords))
        elif fullness == 0:
            bells.play(bar, arpeggio(chords, ".....21.", "G5"), 0.7)
        elif index:
            bells.play(bar, REPLIES)
    return song
