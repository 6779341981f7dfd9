"""Everybody in the game, on one shared rig. See docs/characters.md."""
