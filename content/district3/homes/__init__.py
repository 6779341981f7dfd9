"""The rooms of Sunset Bay. docs/rooms.md says how rooms are made."""
