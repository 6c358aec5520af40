"""Played attempts on the real panel: one synchronisation from START to the next attempt,
and one run into the overspeed trip. Real clicks only; everything is read off the screen."""

import math
import os
import time

from harness import MAIN_CONTENT_SIZE, MAIN_TITLE, E2EFailure, E2ETestCase, Image, Session, is_green, is_red

RESULT_TITLE = "Synchronisation Attempt Report"
SETTINGS_TITLE = "Settings"
SETTINGS_CONTENT_SIZE = (579, 489)

# Content points of the main window's controls (their centres).
START = (253, 69)
SETTINGS = (340, 594)
SYNC_ON = (835, 487)
CLOSE = (1120, 440)
SPEED_INC, SPEED_DEC = (1161, 299), (1161, 322)
EXCIT_INC, EXCIT_DEC = (560, 318), (560, 341)
TAP_INC, TAP_DEC = (671, 541), (671, 563)
# Inside the sequence lamps, clear of their captions.
LAMP = {name: (6, top + 6) for name, top in (("turning gear", 0), ("run to speed", 88),
                                             ("excitation", 176), ("auto runup", 264),
                                             ("fsnl", 352), ("cb closed", 440), ("trip", 528))}
UPPER_LIMIT, LOWER_LIMIT = (672, 298), (672, 342)
# Settings window: "None (Easy)" of both instability groups and "Sync Window ON".
VOLT_NONE, FREQ_NONE, SYNC_WINDOW = (48, 311), (225, 311), (382, 400)

# The speed display: five seven-segment cells, 37 pixels apart.
DIGIT_ORIGIN, DIGIT_PITCH = (774, 79), 37
SEGMENTS = {"a": (19, 7), "b": (31, 19), "c": (31, 45), "d": (19, 56), "e": (7, 45),
            "f": (7, 19), "g": (19, 32)}
DIGITS = {"abcdef": "0", "bc": "1", "abdeg": "2", "abcdg": "3", "bcfg": "4", "acdfg": "5",
          "acdefg": "6", "abc": "7", "abcdefg": "8", "abcdfg": "9", "": ""}
# The charted synchroscope: its centre, and the radius at which its pointer is read.
DIAL_CENTRE, POINTER_RADIUS = (868, 319), 44
CAPTION_ROWS = (8, 32)  # below the centre: the caption "SYNCHROSCOPE"
# The kV meters of the bus and of the generator: the columns where their pointers sit.
BUS_KV_COLUMN, GEN_KV_COLUMN = (548, 613), (625, 690)
KV_METER_ROWS = (120, 245)
KV_PER_PIXEL = 30 / 100  # the scale's 215 to 245 kV over 100 pixels
# What one press changes the generator voltage by: excitation raises it, a tap step up lowers it.
EXCIT_STEP_KV, TAP_STEP_KV = 0.23, 2.46


def lit_segment(colour):
    return colour[0] > 150 and colour[1] < 130


def pointer_blue(colour):
    return colour[0] < 120 and colour[2] - colour[0] > 50


class Panel:
    """The main window seen by the trainee: what can be read off it and what can be clicked."""

    def __init__(self, session, window):
        self.session = session
        self.window = window
        self.pointer = None
        self.origin = None

    def at(self, point):
        return self.window.content_point(*point)

    def click(self, point, times=1):
        """Clicks at a point `times` times in a quick burst. The pointer is moved only when it
        is elsewhere: a move to where it already stands would wait for motion that never comes."""
        if point != self.pointer:
            self.window.click(*self.at(point))
            self.pointer = point
            times -= 1
        if times > 0:
            self.session.run("xdotool", "click", "--repeat", str(times), "--delay", "60", "1")

    def colour(self, point, image):
        # The window stays where it opened: its place is asked for once, not at every pixel.
        if self.origin is None:
            left, top, _, height = self.window.geometry()
            self.origin = (left, top + height - MAIN_CONTENT_SIZE[1])
        return image.pixel(self.origin[0] + point[0], self.origin[1] + point[1])

    def lamp(self, name, image=None):
        return self.colour(LAMP[name], image or self.session.capture())

    def wait_lamp(self, name, matches, timeout):
        self.window.wait_for_pixel(*self.at(LAMP[name]), matches, f"the {name} lamp", timeout)

    def turbine_speed(self, image=None):
        """The speed display's reading in rpm, or None while it cannot be read."""
        image = image or self.session.capture()
        text = ""
        for cell in range(5):
            x0, y0 = DIGIT_ORIGIN[0] + DIGIT_PITCH * cell, DIGIT_ORIGIN[1]
            lit = "".join(name for name, (dx, dy) in sorted(SEGMENTS.items())
                          if lit_segment(self.colour((x0 + dx, y0 + dy), image)))
            if lit not in DIGITS:
                return None
            text += DIGITS[lit]
        return int(text) / 10 if text else None

    def synchroscope_angle(self, image=None):
        """The pointer's angle in degrees, clockwise from the top, or None."""
        image = image or self.session.capture()
        xs = ys = 0.0
        for step in range(720):
            angle = math.radians(step / 2)
            dx = round(POINTER_RADIUS * math.sin(angle))
            dy = round(-POINTER_RADIUS * math.cos(angle))
            if CAPTION_ROWS[0] <= dy <= CAPTION_ROWS[1]:
                continue  # the dial's caption, whose blended edges look like the pointer
            if pointer_blue(self.colour((DIAL_CENTRE[0] + dx, DIAL_CENTRE[1] + dy), image)):
                xs += math.sin(angle)
                ys += math.cos(angle)
        if xs == ys == 0:
            return None
        return math.degrees(math.atan2(xs, ys)) % 360

    def kv_pointer_row(self, column, image):
        """The pointer's row in a kV meter to a fraction of a pixel (higher kV is higher up).

        Only the arrowhead is weighed: it stands on the silver backdrop, where an edge pixel's
        blue excess grows in step with how much of it the head covers, so the weighted mean
        row is the head's axis. Over the yellow bar the blend is not in step: columns with
        anything but backdrop and pointer are left out."""
        def backdrop_or_head(colour):
            return min(colour) > 150 or colour[2] - colour[0] > 8

        total = weighted = 0.0
        for x in range(*column):
            pixels = [self.colour((x, y), image) for y in range(*KV_METER_ROWS)]
            if not all(backdrop_or_head(c) for c in pixels):
                continue  # the bar, its frame or the scale's ticks and figures
            for y, (r, _, b) in enumerate(pixels, KV_METER_ROWS[0]):
                if b - r > 8:
                    total += b - r
                    weighted += (b - r) * y
        return weighted / total if total else None

    def kv_gap(self, captures=2):
        """Bus minus generator voltage in kV as the two meters show it, over a few captures."""
        gaps = []
        for _ in range(captures):
            image = self.session.capture()
            bus = self.kv_pointer_row(BUS_KV_COLUMN, image)
            gen = self.kv_pointer_row(GEN_KV_COLUMN, image)
            if bus is None or gen is None:
                raise E2EFailure("no pointer on a kV meter")
            gaps.append((gen - bus) * KV_PER_PIXEL)
        return sum(gaps) / len(gaps), image


def save_window_for_readme(window, image, name, half=True):
    """With QUORVEL_README_SHOTS set to a folder, keeps the window's part of the screen there,
    at half size for a big window: the README's pictures come from these runs."""
    folder = os.environ.get("QUORVEL_README_SHOTS")
    if not folder:
        return
    left, top, width, height = window.geometry()
    step = 2 if half else 1
    rows = []
    for y in range(top, top + height - step + 1, step):
        row = bytearray()
        for x in range(left, left + width - step + 1, step):
            pixels = [image.pixel(x + dx, y + dy) for dx in range(step) for dy in range(step)]
            row += bytes(sum(p[c] for p in pixels) // len(pixels) for c in range(3))
        rows.append(bytes(row))
    os.makedirs(folder, exist_ok=True)
    Image(len(rows[0]) // 3, len(rows), b"".join(rows)).save_png(os.path.join(folder, name))


class AttemptTest(E2ETestCase):
    def open_panel(self, session):
        app = session.start_app()
        window = app.wait_for_window(MAIN_TITLE)
        panel = Panel(session, window)
        panel.wait_lamp("turning gear", is_red, 10)
        return app, panel

    def choose_settings(self, app, panel):
        """Settings: no instability, closing only inside the sync window; OK with Enter."""
        panel.click(SETTINGS)
        settings = app.wait_for_window(SETTINGS_TITLE)
        for point in (VOLT_NONE, FREQ_NONE, SYNC_WINDOW):
            settings.click(*settings.content_point(*point, content_size=SETTINGS_CONTENT_SIZE))
        settings.key("Return")
        app.wait_no_window(SETTINGS_TITLE, 5)

    def wait_steady_speed(self, panel, timeout=40):
        """Waits until the speed display moves by at most 0.2 rpm in a second and a half."""
        deadline = time.monotonic() + timeout
        readings = []
        while time.monotonic() < deadline:
            readings.append(panel.turbine_speed())
            if len(readings) >= 4 and None not in readings[-4:] and \
                    max(readings[-4:]) - min(readings[-4:]) <= 0.2:
                return readings[-1]
            time.sleep(0.5)
        raise E2EFailure(f"the turbine speed never settled: {readings[-6:]}")

    def trim_speed(self, panel, target, within):
        """Speed INC and DEC, clicked in bursts, until the display settles near the target."""
        for _ in range(8):
            speed = self.wait_steady_speed(panel)
            gap = target - speed
            if abs(gap) <= within:
                return speed
            # A quick burst of n clicks moves the set-point by about 0.28 n (n + 1) up or
            # 0.1625 n (n + 1) down.
            per = 0.28 if gap > 0 else 0.1625
            clicks = 1
            while per * (clicks + 1) * (clicks + 2) <= abs(gap) and clicks < 40:
                clicks += 1
            panel.click(SPEED_INC if gap > 0 else SPEED_DEC, times=clicks)
        raise E2EFailure(f"could not trim the turbine to {target} rpm")

    def match_voltage(self, panel):
        """Brings the generator voltage to the bus voltage as near as the excitation's steps
        allow (half a step, 0.115 kV): each round reads the gap and presses the tap and
        excitation buttons as many times as the known step sizes say; a tap step is used when
        the gap is beyond a few excitation steps or the excitation stands at its limit."""
        gap = None
        for _ in range(12):
            time.sleep(1.1)  # the generator meter shows a press at the next tick
            gap, image = panel.kv_gap()
            excit = round(gap / EXCIT_STEP_KV)
            if excit == 0:
                return gap
            taps = round(gap / TAP_STEP_KV) if abs(gap) > 1.8 else 0
            if taps == 0:
                limit = UPPER_LIMIT if excit > 0 else LOWER_LIMIT
                if is_red(panel.colour(limit, image)):
                    taps = 1 if excit > 0 else -1
            if taps:
                panel.click(TAP_DEC if taps > 0 else TAP_INC, times=abs(taps))
                continue  # excitation follows from a fresh reading
            panel.click(EXCIT_INC if excit > 0 else EXCIT_DEC, times=abs(excit))
        # The meters are read to about a tenth of a kV: a gap a few steps wide is still a match
        # that the trainee's eye would accept, and the report scores whatever it was.
        if abs(gap) > 1.0:
            raise E2EFailure(f"the generator voltage stayed {gap:.2f} kV from the bus voltage")
        return gap

    def close_in_sync_window(self, panel, timeout=150):
        """Clicks CLOSE where the pointer, turning slowly clockwise, will be just before the top
        when the click lands: a screen takes a good part of a tick to capture and read, so the
        pointer's turn over that time is allowed for. A click outside the sync window is
        ignored by the panel, and the next turn of the pointer gives another chance."""
        deadline = time.monotonic() + timeout
        history = []  # (time the capture began, angle)
        while time.monotonic() < deadline:
            began = time.monotonic()
            image = panel.session.capture()
            if is_red(panel.lamp("cb closed", image)):
                return
            angle = panel.synchroscope_angle(image)
            if angle is None:
                continue
            history = [h for h in history if began - h[0] < 4.0] + [(began, angle)]
            if len(history) < 3:
                continue
            (t0, a0), (t1, a1) = history[0], history[-1]
            turned = sum((b[1] - a[1] + 180) % 360 - 180 for a, b in zip(history, history[1:]))
            rate = turned / (t1 - t0)  # degrees a second
            if not 0 < rate < 40:
                continue
            landing = (angle + rate * (time.monotonic() - began + 0.15)) % 360
            if 351 < landing < 358.5:
                panel.click(CLOSE)
                time.sleep(0.6)
        raise E2EFailure("the breaker never closed inside the sync window")

    def test_one_attempt_from_start_to_the_next(self):
        with Session(self) as session:
            app, panel = self.open_panel(session)
            self.choose_settings(app, panel)

            panel.click(START)
            panel.wait_lamp("run to speed", is_red, 10)
            session.screenshot("run-up")
            # The run-up stops at its target, short of full speed: the speed buttons, released
            # near the target, take the turbine the rest of the way. The bus runs at exactly
            # 3000 rpm, so a generator a little faster turns the pointer slowly clockwise.
            panel.wait_lamp("auto runup", is_red, 90)
            self.trim_speed(panel, 3000.5, within=0.3)
            panel.wait_lamp("fsnl", is_red, 20)
            self.assertTrue(is_red(panel.lamp("excitation")))
            panel.click(SYNC_ON)
            time.sleep(1.2)
            first = panel.synchroscope_angle()
            time.sleep(1.0)
            self.assertNotEqual(first, panel.synchroscope_angle(), "the synchroscope stands still")
            image = session.capture()
            session.screenshot("fsnl-synchroscope-turning", image)
            save_window_for_readme(panel.window, image, "panel-fsnl.png")

            gap = self.match_voltage(panel)
            session.screenshot(f"matched-{gap:+.2f}kV")
            self.close_in_sync_window(panel)
            session.screenshot("breaker-closed")

            result = app.wait_for_window(RESULT_TITLE, timeout=10)
            time.sleep(0.5)
            image = session.capture()
            session.screenshot("result", image)
            save_window_for_readme(result, image, "result.png", half=False)
            result.key("Return")
            app.wait_no_window(RESULT_TITLE, 5)
            panel.wait_lamp("turning gear", is_red, 5)
            image = session.capture()
            for lamp in ("fsnl", "cb closed", "excitation", "trip"):
                self.assertTrue(is_green(panel.lamp(lamp, image)), lamp)
            session.screenshot("next-attempt")
            panel.window.close_request()
            app.assert_exit(0, timeout=5)

    def test_overspeed_trip_ends_the_attempt(self):
        with Session(self) as session:
            app, panel = self.open_panel(session)
            panel.click(START)
            panel.wait_lamp("auto runup", is_red, 90)
            panel.click(SPEED_INC, times=40)  # the speed buttons have no upper limit
            result = app.wait_for_window(RESULT_TITLE, timeout=30)
            time.sleep(0.5)
            image = session.capture()
            session.screenshot("trip-result", image)
            self.assertTrue(is_red(panel.lamp("trip", image)))
            self.assertTrue(is_green(panel.lamp("turning gear", image)))
            result.key("Return")
            app.wait_no_window(RESULT_TITLE, 5)
            panel.wait_lamp("turning gear", is_red, 5)
            self.assertTrue(is_green(panel.lamp("trip")))
            panel.window.close_request()
            app.assert_exit(0, timeout=5)
