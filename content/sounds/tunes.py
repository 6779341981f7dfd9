"""The game's tunes. They keep to C major and its neighbours, as the sound effects do."""

from sound.score import Tune

DOORSTEP = Tune(
    "C | Am | F | G | C | Em | F G | C | F | G | Em | Am | Dm | G | C Am | G",
    """
    E5:1 G5:.5 E5 D5:1 C5  | E5:1.5 C5:.5 A4:2    | A4:.5 C5 F5:1 E5:.5 D5 C5:1 | D5:3 r:1 |
    E5:1 G5:.5 E5 D5:1 C5  | B4:1 E5 G5:2         | A5:1 G5:.5 F5 D5:1 B4       | C5:3 r:1 |
    A5:1.5 G5:.5 F5:1 A5   | G5:1.5 E5:.5 D5:2    | G5:1 E5:.5 G5 B5:1 G5       | A5:2 E5:1 r |
    F5:1 E5:.5 D5 A5:1 F5  | D5:1 E5:.5 F5 G5:2   | E5:1 G5 E5 C5               | D5:2 r:1 G4:.5 B4
    """,
)

LIGHTS_OUT = Tune(
    "F | Am | Bb | F | Gm | Dm | Bb | C | F | Am | Bb | Dm | Gm | C | F | C",
    """
    A4:1 C5 F5     | E5:2 C5:1      | D5:1.5 C5:.5 Bb4:1 | A4:3 |
    G4:1 Bb4 D5    | F5:2 D5:1      | D5:1 C5 Bb4        | C5:3 |
    A4:1 C5 F5     | A5:2 E5:1      | F5:1.5 G5:.5 F5:1  | D5:3 |
    Bb4:1 D5 G5    | E5:1.5 D5:.5 E5:1 | F5:3            | r:2 G4:1
    """,
    beats_per_bar=3,
)

OLD_KEYS = Tune(
    "Am | F | C | G | Am | F | Dm G | C",
    """
    E5:1.5 D5:.5 C5:1 E5 | C5:1.5 A4:.5 A4:2  | G4:1 C5 E5 G5         | D5:3 r:1 |
    E5:1.5 G5:.5 A5:1 E5 | F5:1.5 G5:.5 A5:2  | F5:1 D5 B4 D5         | C5:3 r:1
    """,
)

FRESH_PAINT = Tune(
    "Cmaj7 | Am7 | Dm7 | G7 | Em7 | Am7 | Dm7 G7 | C6 | "
    "Fmaj7 | Fm | Em7 | A7 | Dm7 | G7 | Cmaj7 | G7",
    """
    G5:1.5 E5:1 D5:.5 E5:1 | C5:2.5 r:.5 A4 C5  | F5:1.5 D5:1 C5:.5 D5:1 | B4:3 r:1 |
    G5:1.5 E5:1 G5:.5 B5:1 | A5:2.5 G5:.5 E5:1  | F5:1 A5 F5 D5          | C5:3 r:1 |
    A5:1.5 G5:.5 E5:2      | Ab5:1.5 G5:.5 F5:2 | G5:1.5 E5:1 D5:.5 B4:1 | C#5:1.5 E5:2 r:.5 |
    D5:.5 F5 A5:1.5 G5:.5 F5:1 | D5:1.5 B4:1 D5:.5 F5:1 | E5:3 r:1       | r:3 D5:.5 F5
    """,
)

CITY_LIGHTS = Tune(
    "Fmaj7 | Em7 | Dm7 | Cmaj7 | Fmaj7 | Em7 Am7 | Dm7 | G7 | "
    "Am7 | Em7 | Fmaj7 | Cmaj7 | Dm7 | E7 | Am7 | Dm7 G7",
    """
    r:.5 A4 C5 E5:1.5 C5:1 | D5:.5 B4 r G4:2.5  | r:.5 F4 A4 C5:1 D5:.5 F5:1 | E5:3 r:1 |
    r:.5 C5 E5 A5:1.5 G5:1 | G5:.5 E5 D5:1 C5 E5 | F5:1.5 E5:.5 D5:1 A4      | B4:3 r:1 |
    E5:.5 G5 A5:1.5 G5:.5 E5:1 | G5:1.5 D5:.5 B4:2 | C5:.5 E5 A5:1.5 G5:.5 A5:1 | G5:3 r:1 |
    F5:1 A5:.5 F5 D5:2     | E5:1 D5 B4 G#4     | A4:.5 C5 E5:3              | D5:2 r
    """,
)

SEA_BREEZE = Tune(
    "G | C | D | G | G | C | D | G | Em | C | G | D | Em | C | Am D | G",
    """
    D5:1.5 B4:1 D5:.5 G5:1 | E5:1.5 C5:1 E5:.5 G5:1 | F#5:1 E5:.5 D5:1 A4:.5 C5:1 | B4:3 r:1 |
    D5:1.5 B4:1 D5:.5 G5:1 | A5:1.5 G5:1 E5:.5 C5:1 | D5:1 F#5:.5 A5:1 G5:.5 F#5:1 | G5:3 r:1 |
    B5:1.5 G5:1.5 E5:1     | G5:.5 A5 G5:1 E5:2     | D5:1.5 G5:1.5 B5:1         | A5:3 r:1 |
    G5:1.5 E5:1.5 B4:1     | C5:.5 E5 G5:1 A5:2     | E5:1 C5 A4 F#5             | G5:2 r
    """,
)

FIRST_SNOW = Tune(
    "C | G | Am | Em | F | C | Dm | G | C | G | Am | Em | F | G | C | C",
    """
    G5:2 E5:1      | D5:1 G5 B5          | A5:2 E5:1      | G5:3 |
    F5:1 A5 C6     | G5:1.5 E5:.5 C5:1   | D5:1 E5 F5     | D5:3 |
    E5:1 G5 C6     | B5:1.5 A5:.5 G5:1   | A5:1 C6 A5     | G5:2 E5:1 |
    A5:1.5 G5:.5 F5:1 | D5:1 G5 B4       | C5:3           | r:1 E5 F5
    """,
    beats_per_bar=3,
)

FUNNY_FACE = Tune(
    "C | C | F | C | Dm | C Am | D7 | G7 | C | C7 | F | Fm | C | A7 | D7 G7 | C",
    """
    G4:.5 C5 r E5 r C5 G4:1 | E5:.5 D#5 E5 G5 r:2 | A4:.5 C5 r F5 r C5 A4:1 | G5:.5 F#5 G5 E5 r:2 |
    F5:.5 r D5 r A4 D5 F5:1 | E5:.5 r G5 r E5 C5 A4:1 | F#5:1 A5 F#5:.5 E5 D5:1 | G5:1 r G4 r |
    G4:.5 C5 r E5 r C5 G4:1 | E5:.5 G5 Bb5:1 G5 r | A5:.5 r F5 r C5 F5 A5:1 | Ab5:1 F5 C5 r |
    E5:.5 G5 r C6 r G5 E5:1 | C#5:.5 E5 A5:1 G5 E5 | D5:1 F#5 G5 B4 | C5:1 r C5 r
    """,
)
