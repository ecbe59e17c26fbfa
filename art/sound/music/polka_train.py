"""The mine: a polka in C with its trio in F, over a chugging cart, an anvil and a whistle. A step is a sixteenth."""

from sound import drums, instruments
from sound.notation import arpeggio, bass_line, changes, harmony_below, tune
from sound.song import Song

AWAY = "G4:1 C5 E5:2 E5 D5:1 C5 | G5:2 E5 C5 r | B4:1 D5 F5:2 F5 E5:1 D5 | A5:2 G5 D5 r |"
POLKA = (changes("C | C | G7 | G7 | G7 | G7 | C | C | C | C | G7 | G7 | F | C/G A7 | Dm G7 | C"), tune(
    AWAY + "F5:1 E5 D5 C5 B4:2 D5 | G5:1 F5 E5 D5 B4:2 G4 | C5:1 D5 E5 F5 G5:2 A5 | G5:4 E5:2 r |"
    + AWAY + "A5:1 G5 F5 G5 A5:2 C6 | G5:2 E5 C#5 E5 | F5:1 E5 D5:2 B4:1 C5 D5:2 | C5:2 G4 C5 r"))
TUNNEL = (changes("Am | Am | E7 | Am | Dm | Am | D7 | G7"), tune(
    "E5:1 D#5 E5:2 A5 E5 | C5:1 B4 C5:2 A4 r | B4:1 A#4 B4:2 E5 D5 | C5:1 D5 E5:2 A4 r |"
    "F5:1 E5 F5:2 A5 F5 | E5:1 D#5 E5:2 C5 A4 | D5:1 E5 F#5 G5 A5:2 F#5 | G5:2 F5 D5 B4"))
TRIO = (changes("F | F | Bb | F | C7 | C7 | F | F | F | F7 | Bb | Bdim7 | F/C | C7 | F | G7"), tune(
    "A4:4 C5:2 F5 | A5:6 G5:1 F5 | D5:4 F5:2 D5 | C5:6 r:2 | Bb4:4 E5:2 G5 | Bb5:4 G5:2 E5 | F5:2 G5 A5 F5 | C5:6 r:2 |"
    "A4:4 C5:2 F5 | A5:4 F5:2 Eb5 | D5:4 F5:2 Bb5 | Ab5:4 F5:2 D5 | C5:2 F5 A5:4 | G5:2 E5 C5 E5 | F5:6 r:2 |"
    "G5:1 F5 D5 B4 G4:2 r"))
WHISTLE = tune("r:4 E5+G5+C6:1 r E5+G5+C6:2")
FORM = [(POLKA, "accordion", False), (TUNNEL, "clarinet", False), (TUNNEL, "marimba", True),
        (TRIO, "accordion", True), (POLKA, "clarinet", True)]


def compose():
    song = Song(bars=sum(len(chords) // 8 for (chords, _), _, _ in FORM), steps_per_minute=4 * 122, room=1.2)
    leads = {"accordion": song.channel("accordion", instruments.accordion, 0, 0.15, gate=0.78),
             "clarinet": song.channel("clarinet", instruments.clarinet, -0.5, -0.1, reverb=0.25, gate=0.75),
             "marimba": song.channel("marimba", instruments.marimba, 0, 0.15, reverb=0.3)}
    second = song.channel("second voice", instruments.clarinet, -7, -0.45, gate=0.75)
    pah = song.channel("left hand", instruments.accordion, -7, 0.45, gate=0.9)
    banjo = song.channel("banjo", instruments.guitar, -10, -0.55)
    tuba = song.channel("tuba", instruments.tuba, -2.5, reverb=0.08, gate=0.8)
    whistle = song.channel("whistle", instruments.flute, -7, 0.5, reverb=0.6)
    kick = song.channel("kick", drums.kick, -10, reverb=0.03)
    wheels = song.channel("wheels", drums.brush, -12, -0.2)
    snare = song.channel("snare", drums.snare, -12, 0.1)
    anvil = song.channel("anvil", drums.anvil, -14, 0.55, reverb=0.45)

    bar = 0
    for section, lead, full in FORM:
        chords, melody = section
        bars = len(chords) // 8
        leads[lead].play(bar, melody)
        tuba.play(bar, bass_line(chords, "1-..5-..", "F2"))
        pah.play(bar, arpeggio(chords, "..x...x.", "G3"))
        kick.beat(bar, bars, "X...x...")
        wheels.beat(bar, bars, "xoXoxoXo")
        snare.beat(bar + bars - 1, 1, "x.xoxxX.")
        if full:
            second.play(bar, harmony_below([note for note in melody if note.step % 2 == 0], chords))
            banjo.play(bar, arpeggio(chords, "01230213", "G3", length=2))
        if section is POLKA:
            whistle.play(bar + 7, WHISTLE)
        for offset in range(1, bars, 2) if section is TUNNEL else range(3, bars - 1, 4):
            anvil.beat(bar + offset, 1, "......X.")
        bar += bars
    return song
