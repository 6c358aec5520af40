"""The instruments as the operator sees them: speed display, lamp rings and single-line diagram.

The program itself shows the state after a reset. The other states are shown by
quorvel_instrument_states, which starts the program the same way, stops the tick and puts the
instruments into the state given on its command line.
"""

import math
import os

from harness import (MAIN_CONTENT_SIZE, MAIN_TITLE, E2EFailure, E2ETestCase, Session, is_green,
                     is_red)

# ---- Speed display: five cells of 38 x 62 at content top 79 ----

CELL_LEFTS = (774, 811, 848, 885, 922)
CELL_TOP = 79
# A point inside each segment of a cell (a top, b upper right, c lower right, d bottom,
# e lower left, f upper left, g middle, p the decimal point).
SEGMENT_POINTS = {"a": (20, 7), "b": (29, 19), "c": (28, 43), "d": (17, 55), "e": (8, 43),
                  "f": (9, 19), "g": (19, 31), "p": (35, 56)}
LIT_SEGMENTS = {" ": "", "-": "g", "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg",
                "4": "bcfg", "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg",
                "9": "abcdfg"}


def unlit_segment(c):
    return max(c) <= 40


# ---- Lamp rings: 210 x 210 at content (763, 215), faces of 1338 x 1323 pixels ----

RING_LEFT, RING_TOP, RING_SIZE = 763, 215, 210
FACE_WIDTH, FACE_HEIGHT = 1338, 1323
SYNC_LAMP = (661, 254)
RING36 = {"centre": (661, 662), "radius": 475,
          "angles": {k: 10 * k for k in range(1, 37)}}
RING24 = {"centre": (663, 662), "radius": 472,
          "angles": {**{k: 9 * k for k in range(1, 5)},
                     **{k: 18 * k - 36 for k in range(5, 21)},
                     **{k: 9 * k + 144 for k in range(21, 25)}}}


def unlit_lamp(c):
    return 120 <= c[0] <= 220 and c[1] <= 90 and c[2] <= 90


def lamp_point(ring, lamp):
    """Where a lamp's centre lands on the canvas, in content coordinates."""
    angle = math.radians(ring["angles"][lamp])
    cx, cy = ring["centre"]
    x = cx + ring["radius"] * math.sin(angle)
    y = cy - ring["radius"] * math.cos(angle)
    return face_point(x, y)


def face_point(x, y):
    return (RING_LEFT + round(x * RING_SIZE / FACE_WIDTH),
            RING_TOP + round(y * RING_SIZE / FACE_HEIGHT))


# ---- Single-line diagram: a point on each breaker's contact dot ----

BREAKER_52G = (397, 262)
BREAKER_41E = (270, 438)


def is_closed_breaker(c):
    return is_red(c)


def is_open_breaker(c):
    return is_green(c)


class Panel:
    """One capture of the main window, read in content coordinates."""

    def __init__(self, session, window, label):
        left, top, width, height = window.geometry()
        self.origin = (left, top + height - MAIN_CONTENT_SIZE[1])
        self.image = session.capture()
        self.shot = session.screenshot(label, self.image)

    def pixel(self, x, y):
        return self.image.pixel(self.origin[0] + x, self.origin[1] + y)


class InstrumentsTest(E2ETestCase):
    def open(self, session, *arguments):
        if arguments:
            binary = os.environ.get("QUORVEL_INSTRUMENT_STATES")
            if not binary:
                raise E2EFailure("QUORVEL_INSTRUMENT_STATES is not set: run the cases through "
                                 "ctest")
            app = session.start_app(*arguments, binary=binary)
        else:
            app = session.start_app()
        window = app.wait_for_window(MAIN_TITLE)
        # The rightmost cell always shows a digit: once its bottom bar is lit, the panel is drawn.
        window.wait_for_pixel(*window.content_point(CELL_LEFTS[4] + 17, CELL_TOP + 55), is_red,
                              "the lit bottom bar of the speed display's last cell")
        return app, window

    def assert_display(self, panel, cells):
        """cells: five characters as the operator reads them, "." marking the point."""
        for index, (left, cell) in enumerate(zip(CELL_LEFTS, cells)):
            lit = LIT_SEGMENTS[cell[0]] + ("p" if cell.endswith(".") else "")
            for segment, (x, y) in SEGMENT_POINTS.items():
                colour = panel.pixel(left + x, CELL_TOP + y)
                expected = is_red if segment in lit else unlit_segment
                with self.subTest(cell=index, segment=segment):
                    self.assertTrue(expected(colour),
                                    f"cell {index} ({cell!r}) segment {segment} is {colour}; "
                                    f"{panel.shot}")

    def assert_ring(self, panel, ring, lit_lamps, sync_lit):
        for lamp in ring["angles"]:
            colour = panel.pixel(*lamp_point(ring, lamp))
            expected = is_green if lamp in lit_lamps else unlit_lamp
            with self.subTest(lamp=lamp):
                self.assertTrue(expected(colour), f"lamp {lamp} is {colour}; {panel.shot}")
        colour = panel.pixel(*face_point(*SYNC_LAMP))
        self.assertTrue((is_green if sync_lit else unlit_lamp)(colour),
                        f"SYNC lamp is {colour}; {panel.shot}")

    def assert_diagram(self, panel, field_closed, generator_closed):
        for name, point, closed in (("41E", BREAKER_41E, field_closed),
                                    ("52G", BREAKER_52G, generator_closed)):
            colour = panel.pixel(*point)
            expected = is_closed_breaker if closed else is_open_breaker
            self.assertTrue(expected(colour), f"breaker {name} is {colour}; {panel.shot}")

    def close(self, app, window):
        window.close_request()
        app.assert_exit(0, timeout=5)

    def test_after_start_the_display_reads_35_and_both_breakers_are_open(self):
        with Session(self) as session:
            app, window = self.open(session)
            panel = Panel(session, window, "after-start")
            self.assert_display(panel, [" ", " ", "3", "5.", "0"])
            self.assert_diagram(panel, field_closed=False, generator_closed=False)
            self.close(app, window)

    def test_36_lamp_ring_with_lamp_9_lit(self):
        with Session(self) as session:
            app, window = self.open(session, "--style", "2", "--ring36", "9", "--pv", "2950.5",
                                    "--schematic", "1")
            panel = Panel(session, window, "ring36-lamp9")
            self.assert_ring(panel, RING36, {9}, sync_lit=False)
            self.assert_display(panel, ["2", "9", "5", "0.", "5"])
            self.assert_diagram(panel, field_closed=True, generator_closed=False)
            self.close(app, window)

    def test_24_lamp_ring_with_the_top_and_sync_lamps_lit(self):
        with Session(self) as session:
            app, window = self.open(session, "--style", "3", "--ring24", "50", "--pv", "-12.3",
                                    "--schematic", "2")
            panel = Panel(session, window, "ring24-sync")
            self.assert_ring(panel, RING24, {24}, sync_lit=True)
            self.assert_display(panel, [" ", "-", "1", "2.", "3"])
            self.assert_diagram(panel, field_closed=True, generator_closed=True)
            self.close(app, window)

    def test_each_ring_position_lights_its_own_lamp_on_its_own_page(self):
        # style, ring shown (None: the charted dial's page), position given to both rings, lamps
        # lit, SYNC lamp lit
        cases = (("2", RING36, "50", {36}, True),
                 ("2", RING36, "100", set(), False),
                 ("2", RING36, "25", {25}, False),
                 ("3", RING24, "9", {9}, False),
                 ("3", RING24, "25", set(), False),
                 ("1", None, "9", set(), False))
        with Session(self) as session:
            for style, ring, position, lit, sync in cases:
                with self.subTest(style=style, position=position):
                    app, window = self.open(session, "--style", style, "--ring36", position,
                                            "--ring24", position, "--pv", "12345.6")
                    panel = Panel(session, window, f"style{style}-position{position}")
                    if ring is None:
                        # Neither ring shows: no lamp of either is where the dial is drawn.
                        for shown in (RING36, RING24):
                            colour = panel.pixel(*lamp_point(shown, 9))
                            self.assertFalse(is_green(colour) or unlit_lamp(colour),
                                             f"a lamp shows on the dial's page: {colour}; "
                                             f"{panel.shot}")
                    else:
                        self.assert_ring(panel, ring, lit, sync_lit=sync)
                    self.assert_display(panel, ["2", "3", "4", "5.", "6"])
                    self.close(app, window)
