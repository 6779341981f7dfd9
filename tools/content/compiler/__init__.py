"""The driver of the content compiler: finds what changed, runs it and writes the results."""
