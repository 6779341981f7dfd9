"""Mistakes in the content, reported by file and line."""

import os


class ContentError(Exception):
    """A mistake that the author of the content can mend. The message is shown as it stands."""


def shown(path):
    """A path as it appears in messages: relative to the project when it lies inside it."""
    project = os.path.abspath(os.path.join(__file__, "../../../..")) + os.sep
    return str(path).removeprefix(project)


def describe(error, content_roots):
    """Words an exception as `file:line: error`, blaming the innermost line of content."""
    import traceback

    if isinstance(error, SyntaxError) and error.filename:
        return f"{shown(error.filename)}:{error.lineno}: error: {error.msg}"
    message = str(error) if isinstance(error, ContentError) else f"{type(error).__name__}: {error}"
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if not frame.filename.startswith(("<", os.path.dirname(__file__)))]
    roots = tuple(root + os.sep for root in content_roots)
    blamed = [frame for frame in frames if frame.filename.startswith(roots)]
    if not blamed and isinstance(error, ContentError):
        return message
    lines = [f"  {shown(frame.filename)}:{frame.lineno}: {frame.line}" for frame in frames]
    culprit = (blamed or frames or [None])[-1]
    place = f"{shown(culprit.filename)}:{culprit.lineno}: " if culprit else ""
    return "\n".join([f"{place}error: {message}", *lines])
