"""The synthesiser: every sound of the game is rendered from a recipe in content/sounds/.

waves        oscillators, noise, filters and envelopes over plain lists of samples
instruments  pitched voices and small drums, each note rendered once
track        a timeline to mix them on, which may loop
score        tunes written as text, and their accompaniment
bank         recipes to WAV files, and the table of events that the game reads
"""
