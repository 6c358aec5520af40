"""Played attempts on the real panel: one synchronisation from START to the next attempt, also
on a screen narrower than the panel, CLOSE reached on a screen smaller than it, the scrolled
panel staying where the trainee put it as pressed buttons grey out, and one run into the
overspeed trip. Real clicks only; everything is read off the screen."""

import math
import os
import re
import time

from harness import (MAIN_CONTENT_SIZE, MAIN_TITLE, MENU_BAR_HEIGHT, TIME_SCALE, E2EFailure,
                     E2ETestCase, Image, Session, is_green, is_red)

RESULT_TITLE = "Synchronisation Attempt Report"
# The score's place in the report (window coordinates: left, top, width, height). "100%" is the
# only score four glyphs wide, about 44 pixels of ink; "95%" has about 33.
RESULT_SCORE = (270, 328, 100, 20)
FULL_SCORE_INK = 40
SETTINGS_TITLE = "Settings"
SETTINGS_CONTENT_SIZE = (579, 489)

# Content points of the main window's controls (their centres).
START = (253, 69)
SETTINGS = (340, 594)
SYNC_ON, SYNC_OFF = (835, 487), (898, 487)
CLOSE = (1120, 440)
SPEED_INC, SPEED_DEC = (1161, 299), (1161, 322)
EXCIT_INC, EXCIT_DEC = (560, 318), (560, 341)
TAP_INC, TAP_DEC = (671, 541), (671, 563)
# Inside the sequence lamps, clear of their captions.
LAMP = {name: (6, top + 6) for name, top in (("turning gear", 0), ("run to speed", 88),
                                             ("excitation", 176), ("auto runup", 264),
                                             ("fsnl", 352), ("cb closed", 440), ("trip", 528))}
# Inside the excitation limit lamps, left of their captions.
UPPER_LIMIT, LOWER_LIMIT = (598, 306), (598, 350)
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

TICK_SECONDS = 0.5
BUS_RPM = 3000.0  # no frequency instability
# Speed INC and DEC add to their click accumulator, which every tick lowers by one, and move the
# set-point by a share of it: a click's step is known only when the accumulator is at rest.
SPEED_ACCUMULATION = {SPEED_INC: 1.6, SPEED_DEC: 1.3}
SET_POINT_STEP = {SPEED_INC: 0.35 * 1.6, SPEED_DEC: -0.25 * 1.3}  # rpm, a click from rest
# The synchroscope pointer turns clockwise ten degrees a tick per rpm that the generator runs
# faster than the bus; its turn is read in degrees a second.
DEGREES_PER_RPM = 10 / TICK_SECONDS
# CLOSE is accepted while the pointer stands above 350 and below 360 degrees. Clicks are aimed
# to land inside, rather early than late: a click that lands early is ignored and the next one
# may land in time, one that lands late loses the pass. They are aimed only while the pointer
# turns slowly enough that the window lasts well over a second.
AIM_FROM, AIM_TO = 351.5, 356.5
AIM_WIDTH = AIM_TO - AIM_FROM
AIMING_TURN = (0.8, 5.5)
KEEP_AIMING_TURN = (0.5, 7.0)  # once aiming: the turn read wavers on a busy machine
# Slower still, the pointer would take minutes to come round: it comes round faster, and lone
# clicks of the speed buttons some way before the window slow it to SLOW_TURN to be aimed at.
SLOW_TURN = (1.2, 4.5)
FAST_TURN = (10.0, 20.0)  # to come round again, when the pointer is slow and far from the window
LONGEST_AIM = 60  # seconds the pointer may still take to reach the window when aiming begins


def settle_seconds(up, down):
    """How long the turbine is given to follow lone clicks of speed INC and DEC before the
    pointer's turn is read again: the bigger the steps, the longer their tails, and steps up
    and down made seconds apart do not cancel."""
    return min(10.0, 3.0 + 0.25 * (abs(turn_change(up, 0)) + abs(turn_change(0, down))))


def lit_segment(colour):
    return colour[0] > 150 and colour[1] < 130


def pointer_blue(colour):
    return colour[0] < 120 and colour[2] - colour[0] > 50


class Panel:
    """The main window seen by the trainee: what can be read off it and what can be clicked.
    A panel too big for its screen (`scrolls`) is read and clicked where show() scrolled it."""

    def __init__(self, session, window, scrolls=False):
        self.session = session
        self.window = window
        self.scrolls = scrolls
        self.at_scroll = None  # content points to window points, once scrolled
        self.pointer = None
        self.origin = None
        self.click_seconds = 0.3  # how long a click takes to reach the panel, as clicks went
        # When the click accumulator of each speed button is back at rest.
        self.speed_at_rest = {SPEED_INC: 0.0, SPEED_DEC: 0.0}

    def show(self, side):
        """Scrolls a panel that scrolls to its left or right end, as the trainee does to reach
        what lies there; a panel that fits the screen shows everything already."""
        if self.scrolls:
            self.at_scroll = self.window.scroll_to(side)
            self.pointer = self.origin = None  # the wheel moved the mouse

    def at(self, point):
        if self.at_scroll:
            return self.at_scroll(*point)
        return self.window.content_point(*point)

    def click(self, point, times=1):
        """Clicks at a point `times` times in a quick burst. The pointer is moved only when it
        is elsewhere: a move to where it already stands would wait for motion that never comes."""
        count = times
        if point != self.pointer:
            self.window.click(*self.at(point))
            self.pointer = point
            times -= 1
        if times > 0:
            began = time.monotonic()
            self.session.run("xdotool", "click", "--repeat", str(times), "--delay", "60", "1")
            if times == 1:
                self.click_seconds = (self.click_seconds + time.monotonic() - began + 0.1) / 2
        if point in self.speed_at_rest:
            self.speed_at_rest[point] = (max(self.speed_at_rest[point], time.monotonic())
                                         + seconds_to_rest(point, count))

    def lone_clicks(self, up, down):
        """Clicks speed INC `up` and DEC `down` times, each click once its button's accumulator
        is at rest, so that each moves the set-point by a first step (SET_POINT_STEP)."""
        for button in click_order(up, down):
            time.sleep(max(0.0, self.speed_at_rest[button] - time.monotonic()))
            self.click(button)

    def lone_click_times(self, up, down):
        """When lone_clicks(up, down) would land its clicks, in seconds from now:
        [(seconds, button)], and when it would be done."""
        now, lag = time.monotonic(), self.click_seconds
        at_rest = {button: max(0.0, when - now) for button, when in self.speed_at_rest.items()}
        clicks, start = [], 0.0
        for button in click_order(up, down):
            start = max(start, at_rest[button])
            clicks.append((start + lag, button))
            start += lag
            at_rest[button] = start + seconds_to_rest(button, 1)
        return clicks, start

    def hover(self, point):
        """Moves the mouse onto a control, so that a click there later is a click alone."""
        if point != self.pointer:
            x, y = self.at(point)
            left, top = self.window.geometry()[:2]
            self.session.run("xdotool", "mousemove", "--sync", str(left + x), str(top + y))
            self.pointer = point

    def colour(self, point, image):
        # The window stays where it opened: its place is asked for once (again after a scroll),
        # not at every pixel.
        if self.origin is None:
            self.origin = self.window.geometry()
        left, top, _, height = self.origin
        if self.at_scroll:
            x, y = self.at_scroll(*point)
        else:
            x, y = point[0], point[1] + height - MAIN_CONTENT_SIZE[1]
        return image.pixel(left + x, top + y)

    def caption_dark(self, button, image):
        """Whether the caption around a button's centre is drawn in dark ink, as an enabled
        button's is; a disabled button's is grey."""
        return min(max(self.colour((button[0] + dx, button[1] + dy), image))
                   for dx in range(-20, 21) for dy in range(-5, 6)) < 100

    def breaker_closed(self, image):
        """Whether the breaker has closed, as the CB CLOSED lamp shows; where the panel is
        scrolled away from the lamps, as CLOSE shows, which a press that closes it greys out."""
        if self.at_scroll and self.at_scroll(*LAMP["cb closed"])[0] < 0:
            return not self.caption_dark(CLOSE, image)
        return is_red(self.lamp("cb closed", image))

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
                raise E2EFailure("no pointer on a kV meter; "
                                 f"screen: {self.session.screenshot('no-kv-pointer', image)}")
            gaps.append((gen - bus) * KV_PER_PIXEL)
        return sum(gaps) / len(gaps), image


def ink_width(image, window, area):
    """How wide the dark pixels (text) of an area of the window spread; 0 if there are none."""
    left, top, width, height = area
    x0, y0 = window.geometry()[:2]
    xs = [x for y in range(top, top + height) for x in range(left, left + width)
          if max(image.pixel(x0 + x, y0 + y)) < 100]
    return max(xs) - min(xs) + 1 if xs else 0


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


class PointerTrack:
    """The synchroscope pointer over its last few seconds: readings of its angle, unwrapped,
    with a straight line fitted through them. On a busy machine a capture may come late and a
    tick's step falls anywhere between two readings; the fit over several is not thrown by it."""

    SPAN = 4.0  # seconds of readings fitted
    READINGS = 5  # the fewest readings fitted

    def __init__(self):
        self.readings = []  # (time, angle in degrees, unwrapped)

    def clear(self):
        self.readings = []

    def add(self, when, angle):
        if self.readings:
            last = self.readings[-1][1]
            angle = last + (angle - last + 180) % 360 - 180
        self.readings.append((when, angle))
        # The last few seconds, and never fewer readings than are fitted: slow readings on a
        # busy machine are fitted over a longer time.
        while len(self.readings) > self.READINGS and when - self.readings[0][0] > self.SPAN:
            self.readings.pop(0)

    def ready(self):
        return len(self.readings) >= self.READINGS and \
            self.readings[-1][0] - self.readings[0][0] >= 0.8 * self.SPAN

    def _fit(self):
        n = len(self.readings)
        mean_time = sum(t for t, _ in self.readings) / n
        mean_angle = sum(a for _, a in self.readings) / n
        spread = sum((t - mean_time) ** 2 for t, _ in self.readings)
        turn = sum((t - mean_time) * (a - mean_angle) for t, a in self.readings) / spread
        return turn, mean_angle, mean_time

    def turn(self):
        """Degrees a second, clockwise."""
        return self._fit()[0]

    def angle_at(self, when):
        turn, mean_angle, mean_time = self._fit()
        return (mean_angle + turn * (when - mean_time)) % 360

    def describe(self):
        return f"{self.turn():.1f} deg/s" if self.ready() else "at an unknown rate"


def past_aim_start(angle):
    """Degrees from the start of the aim to the angle, between -180 and 180."""
    return (angle - AIM_FROM + 180) % 360 - 180


def seconds_to_rest(button, clicks):
    """How long after `clicks` quick clicks a speed button's accumulator is surely back at rest:
    a tick takes one off it and the next sets what is left below zero back to zero. A late tick
    on a busy machine is allowed for."""
    return (math.ceil(SPEED_ACCUMULATION[button] * clicks) + 1) * TICK_SECONDS + 0.8


def turn_change(up, down):
    """What `up` lone INCs and `down` lone DECs change the pointer's turn by, once the turbine
    has followed them (degrees a second)."""
    return (SET_POINT_STEP[SPEED_INC] * up + SET_POINT_STEP[SPEED_DEC] * down) * DEGREES_PER_RPM


def speed_clicks(turn, band):
    """The fewest lone clicks of speed INC and DEC, (INC, DEC), that bring a pointer turning
    `turn` degrees a second into the band; the nearest to it if none of a few clicks does."""
    middle = sum(band) / 2
    options = [(up, down) for up in range(4) for down in range(9)]
    inside = [c for c in options if band[0] <= turn + turn_change(*c) <= band[1]]
    if inside:
        return min(inside, key=lambda c: (sum(c), abs(turn + turn_change(*c) - middle)))
    return min(options, key=lambda c: abs(turn + turn_change(*c) - middle))


def click_order(up, down):
    """The order of lone clicks: DEC and INC taking turns, DEC first, so that each waits for
    its accumulator while the other is clicked."""
    order = []
    for click in range(max(up, down)):
        order += [SPEED_DEC] * (click < down) + [SPEED_INC] * (click < up)
    return order


def pointer_run(turn, clicks, seconds):
    """How many degrees the pointer, now turning `turn` degrees a second with the turbine
    steady, runs in the next `seconds` while lone clicks [(second, button)] are made: the
    turbine's speed controller and the pointer, tick by tick."""
    kp, ki, kd, dt = 1.2, 0.02, 6.0, 5.0
    speed = set_point = BUS_RPM + turn / DEGREES_PER_RPM
    error, integral = 0.0, 25 * speed  # the controller's state when the turbine is steady
    clicks = sorted(clicks)
    run, now = 0.0, TICK_SECONDS / 2  # the first tick falls anywhere in the next half second
    while now < seconds:
        while clicks and clicks[0][0] <= now:
            set_point += SET_POINT_STEP[clicks.pop(0)[1]]
        previous, error = error, set_point - speed
        integral += error * dt
        speed += 0.2 * (kp * error + ki * integral + kd * (error - previous) / dt) - 0.1 * speed
        run += (speed - BUS_RPM) * DEGREES_PER_RPM * TICK_SECONDS
        now += TICK_SECONDS
    return run


class AttemptTest(E2ETestCase):
    def open_panel(self, session, scrolls=False):
        app = session.start_app()
        window = app.wait_for_window(MAIN_TITLE)
        panel = Panel(session, window, scrolls)
        if scrolls:
            # Once framed, a window that does not fit is placed again: read it after that.
            window.wait_frame_inside_screen()
            panel.show("left")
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
        raise E2EFailure(f"the turbine speed never settled: {readings[-6:]}; "
                         f"screen: {panel.session.screenshot('speed-unsettled')}")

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
        raise E2EFailure(f"could not trim the turbine to {target} rpm; "
                         f"screen: {panel.session.screenshot('speed-untrimmed')}")

    def match_voltage(self, panel):
        """Brings the generator voltage to the bus voltage as near as the excitation's steps
        allow (half a step, 0.115 kV): each round presses the tap or excitation buttons as many
        times as the gap and the known step sizes say, and waits until the meters show it. A
        tap step is used when the gap is beyond a tap step, or when the excitation stands at its
        limit (the excitation then takes back what the tap step overshot), unless a tap press
        has shown that the tap is at the end of its range."""
        gap, image = panel.kv_gap()
        stuck = set()  # tap buttons whose press changed nothing
        for _ in range(12):
            excit = round(gap / EXCIT_STEP_KV)
            if excit == 0:
                return gap
            taps = round(gap / TAP_STEP_KV) if abs(gap) > TAP_STEP_KV else 0
            if taps == 0:
                limit = UPPER_LIMIT if excit > 0 else LOWER_LIMIT
                if is_red(panel.colour(limit, image)):
                    taps = 1 if excit > 0 else -1
            tap = TAP_DEC if taps > 0 else TAP_INC
            if taps and tap not in stuck:
                button, presses, change = tap, abs(taps), taps * TAP_STEP_KV
            else:
                button = EXCIT_INC if excit > 0 else EXCIT_DEC
                presses, change = abs(excit), excit * EXCIT_STEP_KV
            print(f"voltage: {gap:+.2f} kV below the bus, "
                  f"{'tap' if button == tap else 'excitation'} x{presses}")
            panel.click(button, times=presses)
            before, (gap, image) = gap, self.wait_kv_gap(panel, gap, change)
            if button == tap and abs(gap - before) < TAP_STEP_KV / 2:
                stuck.add(tap)
        # The meters are read to about a tenth of a kV: a gap a few steps wide is still a match
        # that the trainee's eye would accept, and the report scores whatever it was.
        if abs(gap) > 1.0:
            raise E2EFailure(f"the generator voltage stayed {gap:.2f} kV from the bus voltage; "
                             f"screen: {panel.session.screenshot('voltage-unmatched')}")
        return gap

    def wait_kv_gap(self, panel, gap, change, timeout=4):
        """Reads the kV gap until presses have changed it by about `change` (the generator
        meter shows them at the next tick, later on a busy machine); the last reading if that
        never comes, as a press at the end of a range changes nothing. A reading nearer the
        new gap than the old one is taken: the meters are read to about a tenth of a kV."""
        deadline = time.monotonic() + timeout * TIME_SCALE
        within = max(0.08, min(0.25, abs(change) / 2 - 0.02))
        while True:
            time.sleep(TICK_SECONDS)
            reading, image = panel.kv_gap()
            if abs(reading - (gap - change)) <= within or time.monotonic() > deadline:
                return reading, image

    def close_in_sync_window(self, panel, timeout=300):
        """Closes the breaker inside the sync window, re-aiming on every pass of the pointer.

        The pointer is read again and again, and a straight line through its last few seconds
        tells where it stands and how fast it turns. CLOSE is clicked only while it turns
        slowly and is near the window: whenever the pointer will be inside the window as the
        click lands. Otherwise the speed buttons set its pace: a pointer turning fast is slowed
        where it will still be short of the window once the turbine has followed the clicks;
        one turning slowly but far from the window, too slowly, or backwards, is sped up to
        come round. A click outside the window is ignored by the panel; a pointer that passes
        the window comes round again."""
        timeout *= TIME_SCALE
        deadline = time.monotonic() + timeout
        track, aiming, clicked = PointerTrack(), False, 0.0
        began, durations = time.monotonic(), []
        while time.monotonic() < deadline:
            # How long a reading takes: the longest of the last few, as the next may be slow.
            durations = (durations + [time.monotonic() - began])[-5:]
            reading, began = max(durations), time.monotonic()
            image = panel.session.capture()
            seen = time.monotonic()
            if panel.breaker_closed(image):
                print(f"breaker closed: the pointer turned {track.describe()}")
                return
            angle = panel.synchroscope_angle(image)
            if angle is not None:
                track.add((began + seen) / 2, angle)
            if not track.ready():
                continue
            turn, now = track.turn(), time.monotonic()
            ahead = (AIM_TO - track.angle_at(now)) % 360  # degrees to the end of the aim
            limits = KEEP_AIMING_TURN if aiming else AIMING_TURN
            if limits[0] <= turn <= limits[1] and ahead <= turn * LONGEST_AIM:
                if not aiming:
                    print(f"aiming: the pointer {ahead:.0f} deg short turns {turn:.1f} deg/s")
                    aiming = True
                panel.hover(CLOSE)
                # Where a click made now lands, and one made at the next reading, in degrees
                # past the start of the aim: the next reading may come too late for the aim.
                lag = panel.click_seconds
                past_now = past_aim_start(track.angle_at(now + lag))
                past_next = past_aim_start(track.angle_at(now + reading + lag))
                if -2.0 <= past_now <= AIM_WIDTH and (past_now >= 0 or past_next > AIM_WIDTH):
                    panel.click(CLOSE)
                    clicked = time.monotonic()
                continue
            if now - clicked < 2 * TICK_SECONDS:
                continue  # a CLOSE that was taken shows at the next tick
            aiming = False
            if turn > AIMING_TURN[1]:
                up, down = speed_clicks(turn, SLOW_TURN)
                lead = self.slowing_lead(panel, turn, up, down, reading)
                if not lead % 360 <= ahead <= lead % 360 + 40:
                    continue
            else:
                up, down = speed_clicks(turn, FAST_TURN)
            print(f"the pointer {ahead:.0f} deg short turns {turn:.1f} deg/s: "
                  f"speed INC x{up}, DEC x{down}")
            panel.lone_clicks(up, down)
            track.clear()
            time.sleep(settle_seconds(up, down))
        raise E2EFailure(f"the breaker never closed inside the sync window in {timeout:.0f} s "
                         f"(the pointer turned {track.describe()}); "
                         f"screen: {panel.session.screenshot('never-closed')}")

    def slowing_lead(self, panel, turn, up, down, reading):
        """How far short of the aim the pointer, turning `turn` degrees a second, must be when
        lone clicks (`up` INCs, `down` DECs) that slow it begin: it runs on while they are made,
        while the turbine follows them and while its new turn is read, and then some seconds of
        aiming are to spare."""
        clicks, clicking = panel.lone_click_times(up, down)
        slow = turn + turn_change(up, down)
        read = max(0.8 * PointerTrack.SPAN, PointerTrack.READINGS * reading)
        run = pointer_run(turn, clicks, clicking + settle_seconds(up, down) + read)
        return run + 10 + 10 * max(0.0, slow)

    def play_attempt(self, session, app, panel):
        """One attempt from the settings to the result and the next attempt. A panel too big
        for its screen is scrolled as the trainee does: to its left end for the sequence lamps,
        to its right end for the speed buttons and CLOSE."""
        self.choose_settings(app, panel)

        panel.click(START)
        panel.wait_lamp("run to speed", is_red, 10)
        session.screenshot("run-up")
        # The run-up stops at its target, short of full speed: the speed buttons, released
        # near the target, take the turbine the rest of the way. The bus runs at exactly
        # 3000 rpm, so a generator a little faster turns the pointer slowly clockwise.
        panel.wait_lamp("auto runup", is_red, 90)
        panel.show("right")
        self.trim_speed(panel, 3000.5, within=0.3)
        panel.show("left")
        panel.wait_lamp("fsnl", is_red, 20)
        self.assertTrue(is_red(panel.lamp("excitation")))
        panel.show("right")
        panel.click(SYNC_ON)
        time.sleep(1.2)
        first = panel.synchroscope_angle()
        time.sleep(1.0)
        self.assertNotEqual(first, panel.synchroscope_angle(), "the synchroscope stands still")
        image = session.capture()
        session.screenshot("fsnl-synchroscope-turning", image)
        if not panel.scrolls:
            save_window_for_readme(panel.window, image, "panel-fsnl.png")

        gap = self.match_voltage(panel)
        session.screenshot(f"matched-{gap:+.2f}kV")
        self.close_in_sync_window(panel)
        session.screenshot("breaker-closed")

        result = app.wait_for_window(RESULT_TITLE, timeout=10)
        time.sleep(0.5)
        image = session.capture()
        shot = session.screenshot("result", image)
        self.assertGreaterEqual(ink_width(image, result, RESULT_SCORE), FULL_SCORE_INK,
                                f"the closing did not score 100% (Excellent Job); {shot}")
        if not panel.scrolls:
            save_window_for_readme(result, image, "result.png", half=False)
        result.key("Return")
        app.wait_no_window(RESULT_TITLE, 5)
        panel.show("left")
        panel.wait_lamp("turning gear", is_red, 5)
        image = session.capture()
        for lamp in ("fsnl", "cb closed", "excitation", "trip"):
            self.assertTrue(is_green(panel.lamp(lamp, image)), lamp)
        session.screenshot("next-attempt")

    def test_one_attempt_from_start_to_the_next(self):
        with Session(self) as session:
            app, panel = self.open_panel(session)
            self.play_attempt(session, app, panel)
            panel.window.close_request()
            app.assert_exit(0, timeout=5)

    def test_one_attempt_on_a_1024x768_screen_scrolling_the_panel(self):
        # A classroom projector: the panel is too wide for it and scrolls across.
        with Session(self, window_manager=True, size=(1024, 768)) as session:
            app, panel = self.open_panel(session, scrolls=True)
            self.play_attempt(session, app, panel)
            panel.window.close_request()
            app.assert_exit(0, timeout=5)

    def test_close_reached_and_pressed_on_a_1366x768_screen_at_125_percent(self):
        # A small laptop at 125 %: the panel is too wide and too tall for it, and scrolls both
        # ways. Without the sync window (the setting at start) every press of CLOSE is taken.
        with Session(self, window_manager=True, size=(1366, 768)) as session:
            session.env["QT_SCALE_FACTOR"] = "1.25"
            app = session.start_app()
            window = app.wait_for_window(MAIN_TITLE)
            window.wait_frame_inside_screen()
            panel = Panel(session, window, scrolls=True)
            panel.show("left")
            panel.wait_lamp("trip", is_green, 10)
            panel.click(START)
            # Past the speed where the synchroscope may be switched on, the excitation comes on.
            panel.wait_lamp("excitation", is_red, 60)
            panel.show("right")
            panel.click(SYNC_ON)
            session.wait_until(lambda: panel.caption_dark(CLOSE, session.capture()),
                               "ON to enable CLOSE", 5)
            session.screenshot("close-in-view")
            self.close_and_dismiss_the_result(app, panel)
            # The next attempt begins with the breaker open.
            panel.show("left")
            panel.wait_lamp("cb closed", is_green, 5)
            panel.window.close_request()
            app.assert_exit(0, timeout=5)

    @staticmethod
    def close_and_dismiss_the_result(app, panel):
        """Presses CLOSE, sees the breaker close and the result window open, and dismisses it
        with Return."""
        session = panel.session
        panel.click(CLOSE)
        session.wait_until(lambda: panel.breaker_closed(session.capture()),
                           "the press of CLOSE to close the breaker", 5)
        result = app.wait_for_window(RESULT_TITLE, timeout=10)
        session.screenshot("result")
        result.key("Return")
        app.wait_no_window(RESULT_TITLE, 5)

    def check_view_kept(self, panel, what, act, shown):
        """Does `act` and waits until shown(image) sees its effect on the screen, and checks
        that the scroll bars' sliders stayed where they were meanwhile."""
        session, window = panel.session, panel.window
        before = window.scroll_sliders()
        act()
        after = {}

        def seen():
            image = session.capture()
            after["image"], after["sliders"] = image, window.scroll_sliders(image=image)
            return after["sliders"] != before or shown(image)

        session.wait_until(seen, f"{what} to show", 5)
        shot = session.screenshot("after-" + re.sub(r"\W+", "-", what), after["image"])
        self.assertEqual(before, after["sliders"],
                         f"{what} moved the view: the sliders (first and last pixel along each "
                         f"bar) moved; {shot}")

    def press_keeping_the_view(self, panel, button, name, enabled_by_it=None):
        """Clicks a button that greys itself out when pressed (and enables another): the view
        does not follow the keyboard focus as it moves on from the greyed button."""
        self.check_view_kept(
            panel, f"the press of {name}", lambda: panel.click(button),
            lambda image: not panel.caption_dark(button, image) and (
                enabled_by_it is None or panel.caption_dark(enabled_by_it, image)))

    def test_the_scrolled_view_stays_as_pressed_buttons_grey_out_on_an_800x600_screen(self):
        # The panel scrolls both ways here. START, ON, OFF and CLOSE each grey themselves out,
        # and the keyboard focus moves on to the next control, which may lie out of view; so
        # it does when the result window closes and the next attempt begins.
        with Session(self, window_manager=True, size=(800, 600)) as session:
            app = session.start_app()
            window = app.wait_for_window(MAIN_TITLE)
            window.wait_frame_inside_screen()
            panel = Panel(session, window, scrolls=True)
            # The view opens at the content's top-left, where START is.
            panel.at_scroll = lambda x, y: (x, MENU_BAR_HEIGHT + y)
            panel.wait_lamp("turning gear", is_red, 10)
            self.press_keeping_the_view(panel, START, "START")
            panel.wait_lamp("excitation", is_red, 60)
            panel.show("right")
            session.wait_until(lambda: panel.caption_dark(SYNC_ON, session.capture()),
                               "the run-up to enable ON", 10)
            self.press_keeping_the_view(panel, SYNC_ON, "ON", enabled_by_it=SYNC_OFF)
            self.press_keeping_the_view(panel, SYNC_OFF, "OFF", enabled_by_it=SYNC_ON)

            # CLOSE, which ON enabled and OFF left so, is pressed where it stood before: the
            # press closes the breaker and the result window opens. After its OK the turbine
            # is back on its turning gear.
            def turning_gear(image):
                speed = panel.turbine_speed(image)
                return speed is not None and speed < 100

            self.check_view_kept(panel, "CLOSE and the result's OK",
                                 lambda: self.close_and_dismiss_the_result(app, panel),
                                 turning_gear)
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
