#!/usr/bin/python3
"""Writes kugel.dxf beside this file with the writer of the sample drawings."""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the samples
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "samples", "cam"))
from make_drawings import write_drawings  # noqa: E402


def ball_end(d):
    """A turned profile with a ball at its end: the arc of radius 5 runs
    counter-clockwise through three quarters from the first line's end to
    the last line's start."""
    d.line((0, 10, 0), (-20, 10, 0))
    d.arc((-25, 10, 0), 5, 0, 270)
    d.line((-25, 5, 0), (-40, 5, 0))


if __name__ == "__main__":
    write_drawings(HERE, {"kugel.dxf": ball_end})
