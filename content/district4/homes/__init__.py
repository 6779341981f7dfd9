"""The rooms of Winter Valley. docs/rooms.md says how rooms are made."""
