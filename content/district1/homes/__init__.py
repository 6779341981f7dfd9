"""The rooms of the first district. docs/rooms.md says how they are made."""
