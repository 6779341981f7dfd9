"""Checks the synthesiser: pitch, loudness, the seams of loops and mistakes in a score."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools/content"), str(ROOT / "content")]

from sound import instruments
from sound.bank import Clip
from sound.score import Tune
from sound.waves import RATE, rms, tone
from sounds import interface


class SoundTest(unittest.TestCase):
    def test_instruments_are_in_tune(self):
        for name in ("marimba", "music_box", "flute", "bass"):
            wave = getattr(instruments, name)(instruments.note_number("A4"), 1)[: RATE // 2]
            cycles = sum(a < 0 <= b for a, b in zip(wave, wave[1:]))
            self.assertAlmostEqual(cycles, 220, delta=2, msg=name)

    def test_an_effect_is_repeatable_audible_and_quiet_at_both_ends(self):
        for clip in (interface.click, interface.coins, interface.fanfare):
            (samples,) = clip.render()
            self.assertEqual([samples], clip.render())
            self.assertTrue(3000 < max(map(abs, samples)) < 24000, clip.name)
            self.assertLess(abs(samples[0]) + abs(samples[-1]), 10, clip.name)

    def test_a_loop_has_its_loudness_and_no_click_at_the_seam(self):
        def recipe(track):
            track.drone(61.3, 1, (1,), swell=(1, 0.3))
            track.add([sample**3 for sample in tone(50, 0.5)], at=0.775)

        for samples in Clip("hum", recipe, -20, 0.2, loop_seconds=1, stereo=True).render():
            steepest = max(abs(a - b) for a, b in zip(samples, samples[1:]))
            self.assertLessEqual(abs(samples[0] - samples[-1]), steepest)
            self.assertAlmostEqual(rms(samples), 3277, delta=900)

    def test_a_mistake_in_a_score_is_named(self):
        for chords, melody, complaint in (
            ("C | G", "C5:4 | D5:3", "bar 2"),
            ("C | G", "C5:4", "differ in length"),
            ("H", "C5:4", "'H' is not a chord"),
            ("C", "C:4", "'C' is not a note"),
        ):
            with self.assertRaisesRegex(ValueError, complaint):
                Tune(chords, melody)


if __name__ == "__main__":
    unittest.main()
