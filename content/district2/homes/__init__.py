"""The rooms of Neon Heights. docs/rooms.md says how rooms are made."""
