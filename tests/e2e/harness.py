"""End-to-end harness: the real quorvel binary on its own X server, driven with real input.

A case opens a Session (an Xvfb server on a free display number, optionally with a window
manager), starts the program in it, waits for windows by title, acts with real keyboard and
mouse events (XTEST, through xdotool), reads pixels of screenshots and checks the exit status:

    from harness import MAIN_TITLE, E2ETestCase, Session, is_red

    class ExampleTest(E2ETestCase):
        def test_start_then_exit(self):
            with Session(self) as session:               # Session(self, window_manager=True)
                app = session.start_app()                # start_app("-arg", ...)
                window = app.wait_for_window(MAIN_TITLE)
                window.click(*window.content_point(253, 69))          # START
                window.wait_for_pixel(*window.content_point(6, 94), is_red, "Run to Speed lamp",
                                      timeout=30)
                session.screenshot("running")            # build/e2e-shots/<case>/NN-running.png
                window.key("alt+f")
                window.key("x")
                app.assert_exit(0, timeout=5)            # status 0, nothing on stderr but Qt's

The pieces:
  Session(case[, window_manager][, size=(width, height)][, part]): display, size, env (the
      program's environment), start_app(*args), capture() -> Image,
      screenshot(label[, image]) -> path, wait_until(condition, what, timeout), run(tool, ...),
      work_area(), add_desktop_bar("top" or "bottom", thickness) -> work area.
  App: wait_for_window(title[, timeout]) -> Window, find_windows(title), wait_no_window(title,
      timeout), wait_exit(timeout) -> status, assert_exit(status, timeout), stderr_text(),
      unexpected_stderr().
  Window: geometry(), frame_geometry() (the window manager's frame, or None),
      wait_frame_inside_screen([timeout][, area]) -> frame, viewable(),
      content_point(x, y[, content_size]), scroll_to(side[, content_size]) -> map of content
      points, scroll_sliders([content_size]), click(x, y[, button]), key(*keys),
      type(text), focus(), close_request([through_window_manager]), pixel(x, y[, image]),
      wait_for_pixel(x, y, matches, what[, timeout]), screenshot(label).
  Image: pixel(x, y) -> (r, g, b), save_png(path). Colour tests: is_red, is_green, is_white.

Every wait has a time-out, and so has every call of an X tool. Time-outs are given in seconds
of the normal build; QUORVEL_E2E_TIME_SCALE (4 in the sanitizer build) stretches all of them. A wait that runs out fails the
case with what it waited for and the path of a screenshot taken at that moment; the program's
stderr is kept beside it (build/e2e-shots/<case>/quorvel.stderr).

Coordinates: Window methods take window-relative coordinates (0, 0 = the top-left of the
window's inside, menu bar included); content_point(x, y) converts a point of the content area
below the menu bar, where controls are placed, into them. A window too big for its screen
scrolls its content: scroll_to("left" or "right") turns the mouse wheel until the content
stands at that end (and at its bottom, if it scrolls up and down too), as the scroll bars show,
and gives the map of content points to window points there; scroll_sliders() reads where the
sliders stand.

The program never reaches the outside network: the session points the maker's site, and so the
update check, at a port on 127.0.0.1 that refuses connections (QUORVEL_SITE).

CTest sets QUORVEL_BINARY (the program), QUORVEL_E2E_CLOSE_REQUEST (the helper that sends a
window its close request), QUORVEL_E2E_SCREEN_CAPTURE (the helper that reads the screen),
QUORVEL_E2E_DESKTOP_BAR (the helper that reserves a strip of the screen, as a task bar does),
QUORVEL_RESULT_REPORT (tools/result_report), QUORVEL_INSTRUMENT_STATES (tools/instrument_states)
and QUORVEL_E2E_SHOTS (where screenshots and logs go). Tools: Xvfb, xdotool, xwininfo and xprop
(x11-utils), openbox for the cases with a window manager; tools/test.sh installs them. Only
Python's standard library is used.
"""

import math
import os
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

MAIN_TITLE = "Generator Quorvel"
# The main window's content area; the menu bar sits above it.
MAIN_CONTENT_SIZE = (1236, 614)
MENU_BAR_HEIGHT = 19
# A window larger than its screen scrolls its content between bars this thick (the style's
# scroll-bar extent), each with an arrow button at both ends as long as the bar is thick, and a
# slider drawn lighter than its groove. Both sizes are in Qt's pixels, before QT_SCALE_FACTOR.
SCROLL_BAR_EXTENT = 14

SCREEN_SIZE = (1400, 800)
LSAN_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
# Sanitizer builds run several times slower; CTest sets the factor for them, and every wait
# and time-out is stretched by it.
TIME_SCALE = float(os.environ.get("QUORVEL_E2E_TIME_SCALE", "1"))
POLL_SECONDS = 0.05
TOOL_TIMEOUT = 10 * TIME_SCALE  # any single X tool call
STARTUP_TIMEOUT = 20  # Xvfb, window manager, the program's first window (before scaling)

# Lines that Qt itself may print on stderr (categorised logging, path notices).
QT_NOTICE = re.compile(r"^(qt\.[\w.]+: |QStandardPaths: |QSocketNotifier: )")


class E2EFailure(AssertionError):
    pass


def describe_status(status):
    """An exit status as a person reads it: "0", "1", "killed by SIGSEGV"."""
    if status is not None and status < 0:
        return f"killed by {signal.Signals(-status).name}"
    return str(status)


def _env_path(name):
    value = os.environ.get(name)
    if not value:
        raise E2EFailure(f"{name} is not set: run the end-to-end cases through ctest")
    return value


def _require_tool(name):
    if shutil.which(name) is None:
        raise E2EFailure(f"{name} is not installed: run tools/test.sh")


# ---- Screenshots ----


class Image:
    """An RGB screenshot: pixel(x, y) -> (r, g, b); save_png(path)."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise E2EFailure(f"pixel ({x}, {y}) outside the {self.width}x{self.height} screen")
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i : i + 3])

    def save_png(self, path):
        stride = self.width * 3
        raw = b"".join(
            b"\0" + bytes(self.rgb[row * stride : (row + 1) * stride])
            for row in range(self.height)
        )

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def parse_xwd(data):
    """The 24-bit TrueColor ZPixmap that xwd writes of an Xvfb screen, as an Image."""
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    # With windows of several visuals on screen xwd writes three bytes a pixel, else four.
    if (pixmap_format, depth, red_mask, green_mask, blue_mask) != (
        2, 24, 0xFF0000, 0xFF00, 0xFF
    ) or bits_per_pixel not in (24, 32) or bytes_per_line < width * bits_per_pixel // 8:
        raise E2EFailure(f"unexpected xwd format (depth {depth}, {bits_per_pixel} bits per pixel, "
                         f"{bytes_per_line} bytes per line): the screen must be 24-bit colour")
    size = bits_per_pixel // 8
    pixels = data[header_size + 12 * ncolors :]
    rows = b"".join(pixels[r * bytes_per_line : r * bytes_per_line + width * size]
                    for r in range(height))
    rgb = bytearray(width * height * 3)
    # Least significant byte first: blue, green, red (, pad); else the reverse.
    order = (2, 1, 0) if byte_order == 0 else (size - 3, size - 2, size - 1)
    for channel, offset in enumerate(order):
        rgb[channel::3] = rows[offset::size]
    return Image(width, height, rgb)


def parse_ppm(data):
    """The binary PPM ("P6", 8 bits a channel) that the screen-capture helper writes, as an
    Image."""
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise E2EFailure(f"the screen capture is no 8-bit PPM: {data[:20]!r}")
    width, height = int(match.group(1)), int(match.group(2))
    rgb = data[match.end() :]
    if len(rgb) != width * height * 3:
        raise E2EFailure(f"the screen capture holds {len(rgb)} bytes for {width}x{height} pixels")
    return Image(width, height, bytearray(rgb))


# ---- The session: an X server of its own ----


class Session:
    """An Xvfb server on a free display, optionally a window manager, and the programs in it.

    Use as a context manager inside a test case; it stops everything it started on exit and
    names the case's screenshot folder after the case, and a subfolder after the part of the
    case, when a case runs several sessions.
    """

    def __init__(self, case, window_manager=False, size=SCREEN_SIZE, part=None):
        self.case = case
        self.size = size
        self.window_manager = window_manager
        self.shots = os.path.join(_env_path("QUORVEL_E2E_SHOTS"), case.id().split(".", 1)[-1],
                                  *([part] if part else []))
        self.display = None
        self._processes = []
        self._shot_count = 0

    # -- set-up and tear-down --

    def __enter__(self):
        for tool in ("Xvfb", "xdotool", "xwininfo", "xprop"):
            _require_tool(tool)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        self._home = tempfile.mkdtemp(prefix="quorvel-e2e-")
        runtime_dir = os.path.join(self._home, "runtime")
        os.mkdir(runtime_dir, 0o700)
        # A port that refuses connections: the update check never leaves the machine.
        self._closed_port = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._closed_port.bind(("127.0.0.1", 0))
        try:
            self._start_xvfb()
            self.env = {
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                "HOME": self._home,
                "DISPLAY": self.display,
                "XDG_RUNTIME_DIR": runtime_dir,
                "LANG": "C.UTF-8",
                "QT_QPA_PLATFORM": "xcb",
                "QUORVEL_SITE": "http://127.0.0.1:%d" % self._closed_port.getsockname()[1],
            }
            for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
                if name in os.environ:
                    self.env[name] = os.environ[name]
            # Leaks of system libraries are not the program's; see lsan.supp.
            self.env["LSAN_OPTIONS"] = ":".join(
                filter(None, [os.environ.get("LSAN_OPTIONS"), f"suppressions={LSAN_SUPPRESSIONS}",
                              "print_suppressions=0"]))
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self._stop_all()
            raise
        return self

    def __exit__(self, *exc):
        self._stop_all()
        return False

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        width, height = self.size
        log = open(os.path.join(self.shots, "xvfb.log"), "wb")
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log,
        )
        os.close(write_end)
        self._processes.append(xvfb)
        number = b""
        timeout = STARTUP_TIMEOUT * TIME_SCALE
        deadline = time.monotonic() + timeout
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([pipe], [], [], left)[0]:
                    raise E2EFailure(f"Xvfb gave no display number within {timeout} s")
                piece = pipe.read(16)
                if not piece:
                    raise E2EFailure(f"Xvfb ended at start (status {xvfb.poll()}); see {log.name}")
                number += piece
        self.display = ":" + number.decode().strip()

    def _start_window_manager(self):
        _require_tool("openbox")
        log = open(os.path.join(self.shots, "window-manager.log"), "wb")
        self.spawn(["openbox", "--sm-disable"], log)

        def desktops():
            count = self.run("xdotool", "get_num_desktops", check=False).strip()
            return int(count) if count.isdigit() else None

        self.wait_until(
            lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False) and desktops(),
            "the window manager to manage the screen", STARTUP_TIMEOUT)
        # A request that reaches openbox while it starts may wait unseen in its queue until
        # some later event wakes it: a window mapped then stays unmapped. Once it has answered
        # a request (one desktop more, and back; a switch of desktops would show a pop-up) it
        # answers every one. The request is repeated until answered, as each one wakes it.
        count = desktops()
        for wanted in (count + 1, count):
            def answered():
                self.run("xdotool", "set_num_desktops", str(wanted), check=False)
                return desktops() == wanted

            self.wait_until(answered, f"the window manager to make {wanted} desktops",
                            STARTUP_TIMEOUT)

    def _stop_all(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        if getattr(self, "_closed_port", None):
            self._closed_port.close()
        if getattr(self, "_home", None):
            shutil.rmtree(self._home, ignore_errors=True)

    # -- the desktop --

    def work_area(self):
        """(x, y, width, height) of the work area that the window manager publishes: the screen
        less the strips that desktop bars reserve; None without one."""
        values = re.findall(r"\d+", self.run("xprop", "-root", "-notype", "_NET_WORKAREA",
                                             check=False).partition("=")[2])
        return tuple(map(int, values[:4])) if len(values) >= 4 else None

    def add_desktop_bar(self, edge, thickness):
        """Starts a desktop bar that reserves a strip `thickness` pixels high along the "top"
        or "bottom" edge of the screen, and waits until the window manager has taken the strip
        out of its work area; returns the work area."""
        width, height = self.size
        area = {"top": (0, thickness, width, height - thickness),
                "bottom": (0, 0, width, height - thickness)}[edge]
        log = open(os.path.join(self.shots, f"desktop-bar-{edge}.log"), "wb")
        self.spawn([_env_path("QUORVEL_E2E_DESKTOP_BAR"), edge, str(thickness)], log)
        self.wait_until(lambda: self.work_area() == area,
                        f"the work area to leave out the {thickness} px bar at the {edge}",
                        STARTUP_TIMEOUT)
        return area

    # -- tools --

    def spawn(self, command, output):
        """Starts a program on this display, its output and errors to `output`; it is stopped
        with the session."""
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=output, stderr=subprocess.STDOUT)
        self._processes.append(process)
        return process

    def run(self, *command, check=True):
        """Runs an X tool on this display; returns its stdout as text."""
        try:
            done = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                  timeout=TOOL_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise E2EFailure(f"{' '.join(command)} did not finish within {TOOL_TIMEOUT} s; "
                             f"screen: {self.screenshot('tool-timeout')}")
        if check and done.returncode != 0:
            raise E2EFailure(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    def wait_until(self, condition, what, timeout):
        """Polls condition() until it gives a true value and returns that; fails after timeout."""
        timeout *= TIME_SCALE
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise E2EFailure(f"waited {timeout} s for {what}; screen: {self.screenshot('timeout')}")
            time.sleep(POLL_SECONDS)

    def capture(self):
        """The whole screen now, as an Image."""
        try:
            data = subprocess.run([_env_path("QUORVEL_E2E_SCREEN_CAPTURE")], env=self.env,
                                  capture_output=True, timeout=TOOL_TIMEOUT, check=True).stdout
        except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
            raise E2EFailure(f"the screen could not be captured: {error}")
        return parse_ppm(data)

    def screenshot(self, label, image=None):
        """Saves the screen (or the image given) as a numbered PNG; returns its path."""
        self._shot_count += 1
        path = os.path.join(self.shots, f"{self._shot_count:02d}-{label}.png")
        try:
            (image or self.capture()).save_png(path)
        except Exception as error:  # the path still tells where to look
            return f"{path} (not written: {error})"
        return path

    def start_app(self, *arguments, binary=None):
        """Starts the program with these arguments on this display."""
        return App(self, [binary or _env_path("QUORVEL_BINARY"), *arguments])


# ---- The program and its windows ----


class App:
    def __init__(self, session, command):
        self.session = session
        self.stderr_path = os.path.join(session.shots, "quorvel.stderr")
        self._stderr = open(self.stderr_path, "wb")
        self.process = session.spawn(command, self._stderr)

    def _check_running(self, what):
        status = self.process.poll()
        if status is not None:
            raise E2EFailure(f"quorvel ended ({describe_status(status)}) while waiting for {what}; "
                             f"stderr: {self.stderr_path}; screen: {self.session.screenshot('ended')}")

    def find_windows(self, title):
        """Ids of the visible windows titled exactly so."""
        out = self.session.run("xdotool", "search", "--onlyvisible", "--name",
                               "^" + re.escape(title) + "$", check=False)
        return [int(line) for line in out.split()]

    def wait_for_window(self, title, timeout=STARTUP_TIMEOUT):
        """The visible window titled exactly so, once it is mapped."""
        what = f'a window titled "{title}"'

        def found():
            self._check_running(what)
            ids = self.find_windows(title)
            return ids[0] if ids else None

        return Window(self.session, self.session.wait_until(found, what, timeout), title)

    def wait_no_window(self, title, timeout):
        self.session.wait_until(lambda: not self.find_windows(title),
                                f'the window "{title}" to go', timeout)

    def wait_exit(self, timeout):
        """The process's exit status (negative: the signal that killed it); fails, and kills it,
        if it is still running after timeout."""
        timeout *= TIME_SCALE
        began = time.monotonic()
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            shot = self.session.screenshot("still-running")
            self.process.kill()
            self.process.wait()
            raise E2EFailure(f"quorvel still running {timeout} s after the quit; screen: {shot}")
        self._stderr.close()
        print(f"quorvel ended ({describe_status(status)}) {time.monotonic() - began:.2f} s after "
              "the wait began")
        return status

    def assert_exit(self, expected, timeout):
        """Waits for the process to end and checks its exit status and its stderr."""
        status = self.wait_exit(timeout)
        if status != expected:
            raise E2EFailure(f"quorvel ended with {describe_status(status)}, expected "
                             f"{describe_status(expected)}; stderr: {self.stderr_path}")
        unexpected = self.unexpected_stderr()
        if unexpected:
            raise E2EFailure("quorvel printed on stderr:\n  " + "\n  ".join(unexpected[:20]))

    def stderr_text(self):
        if not self._stderr.closed:
            self._stderr.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def unexpected_stderr(self):
        """stderr lines other than Qt's own notices."""
        return [line for line in self.stderr_text().splitlines()
                if line.strip() and not QT_NOTICE.match(line)]


class Window:
    def __init__(self, session, window_id, title):
        self.session, self.id, self.title = session, window_id, title

    def geometry(self):
        """(x, y, width, height) of the window's inside on the screen."""
        info = self.session.run("xwininfo", "-id", str(self.id))

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def frame_geometry(self):
        """(x, y, width, height) of the window manager's frame around the window on the screen,
        or None while the manager has not framed it."""
        extents = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", self.session.run(
            "xprop", "-id", str(self.id), "_NET_FRAME_EXTENTS", check=False))
        if not extents:
            return None
        left, right, top, bottom = map(int, extents.groups())
        x, y, width, height = self.geometry()
        return x - left, y - top, width + left + right, height + top + bottom

    def wait_frame_inside_screen(self, timeout=10, area=None):
        """Waits until the window manager has framed the window and the whole frame lies on the
        screen, or inside `area` (x, y, width, height) of it (a window placed before it was
        framed may be placed again); returns the frame."""
        left, top, width, height = area or (0, 0, *self.session.size)
        last = []

        def inside():
            frame = self.frame_geometry()
            last[:] = [frame]
            if frame is None:
                return None
            x, y, w, h = frame
            return frame if (left <= x and x + w <= left + width and top <= y
                             and y + h <= top + height) else None

        where = (f"the {width}x{height} screen" if area is None
                 else f"the area {width}x{height} at ({left}, {top})")
        try:
            return self.session.wait_until(inside, f"the whole frame of {self.title!r} to lie on "
                                           f"{where}", timeout)
        except E2EFailure as failure:
            raise E2EFailure(f"{failure}; last frame {last[0] if last else None}")

    def viewable(self):
        """Whether the window is mapped and shown (not minimised, not withdrawn)."""
        return "IsViewable" in self.session.run("xwininfo", "-id", str(self.id))

    def content_point(self, x, y, content_size=MAIN_CONTENT_SIZE):
        """A point of the content area (controls' coordinates) in window coordinates."""
        return x, y + self.geometry()[3] - content_size[1]

    def scroll_to(self, side, content_size=MAIN_CONTENT_SIZE):
        """Scrolls a window whose content does not fit it with the mouse wheel, as a user does,
        to the content's left or right end (`side`) and, where it also scrolls up and down, to
        its bottom; waits until the scroll bars' sliders show it there. Returns the map of
        content points to window points at that scroll: at_scroll(x, y) -> (x, y). A window
        without scroll bars is left as it is. Sizes follow QT_SCALE_FACTOR."""
        if side not in ("left", "right"):
            raise E2EFailure(f"no side {side!r} to scroll to: left or right")
        (left, top, width, height), scale, across, down = self._scroll_bars(content_size)
        content_width, content_height = content_size
        bar = SCROLL_BAR_EXTENT * scale
        view_right, view_bottom = width - bar * down, height - bar * across

        def at_scroll(x, y):
            if side == "right" and across:
                x -= content_width - view_right / scale
            return round(x * scale), round(view_bottom - (content_height - y) * scale)

        if not (across or down):
            return at_scroll
        # Where the sliders' ends meet the arrow buttons: sampled a little inside the grooves.
        ends = {}
        if across:
            row = round(height - bar / 2)
            ends["left"] = ((round(bar) + 3, row), (round(view_right - bar) - 4, row))
        if down:
            column = round(width - bar / 2)
            ends["bottom"] = ((column, round(view_bottom - bar) - 4),
                              (column, round(MENU_BAR_HEIGHT * scale + bar) + 3))
        if "left" in ends and side == "right":
            ends["right"] = ends.pop("left")[::-1]

        def there():
            image = self.session.capture()
            def brightness(x, y):
                return sum(image.pixel(left + x, top + y))

            return all(brightness(*near) > brightness(*far) + 30 for near, far in ends.values())

        # The wheel over the middle of the content: down the ordinary wheel (buttons 4, 5), and
        # across the tilt (6, 7), or the ordinary wheel when the content scrolls only across.
        # One run of xdotool keeps the move before the turns; a move without --sync, as the
        # pointer may stand there already and then no motion comes to wait for.
        wheel = ["xdotool", "mousemove", str(left + round(view_right / 2)),
                 str(top + round(view_bottom / 2))]

        def turn(button, overflow):  # a notch scrolls a line of 20 pixels or more
            wheel.extend(["click", "--repeat", str(math.ceil(overflow / 20) + 1), "--delay",
                          "30", button])

        if down:
            turn("5", content_height - (view_bottom / scale - MENU_BAR_HEIGHT))
        if across:
            buttons = {"left": "6", "right": "7"} if down else {"left": "4", "right": "5"}
            turn(buttons[side], content_width - view_right / scale)
        self.session.run(*wheel)
        self.session.wait_until(there, f"{self.title!r} to scroll to its {side} end", 5)
        return at_scroll

    def scroll_sliders(self, content_size=MAIN_CONTENT_SIZE, image=None):
        """Where the sliders of a window's scroll bars stand, from the screen now or the image
        given: {"across": (first, last), "down": (first, last)}, the slider's first and last
        window pixel along each bar that the window has."""
        (left, top, width, height), scale, across, down = self._scroll_bars(content_size)
        bar = SCROLL_BAR_EXTENT * scale
        image = image or self.session.capture()
        # Each groove between its arrow buttons, along the middle of the bar.
        grooves = {}
        if across:
            row = round(height - bar / 2)
            grooves["across"] = [(x, row) for x in range(round(bar),
                                                         round(width - bar * down - bar))]
        if down:
            column = round(width - bar / 2)
            grooves["down"] = [(column, y) for y in range(round(MENU_BAR_HEIGHT * scale + bar),
                                                          round(height - bar * across - bar))]
        sliders = {}
        for name, points in grooves.items():
            brightness = [sum(image.pixel(left + x, top + y)) for x, y in points]
            lit = [i for i, b in enumerate(brightness) if b > max(brightness) - 30]
            if lit[-1] - lit[0] + 1 != len(lit) or len(lit) == len(points):
                shot = self.session.screenshot("no-slider", image)
                raise E2EFailure(f"no slider to be seen on the {name} scroll bar of "
                                 f"{self.title!r}; screen: {shot}")
            axis = 0 if name == "across" else 1
            sliders[name] = (points[lit[0]][axis], points[lit[-1]][axis])
        return sliders

    def _scroll_bars(self, content_size):
        """The window's geometry, the scale, and whether it scrolls across and down."""
        scale = float(self.session.env.get("QT_SCALE_FACTOR", "1"))
        geometry = self.geometry()
        width, height = geometry[2:]
        content_width, content_height = content_size
        # Which bars there are: one along a side takes room from the other.
        across = down = False
        for _ in range(2):
            across = width / scale - SCROLL_BAR_EXTENT * down < content_width
            down = (height / scale - MENU_BAR_HEIGHT - SCROLL_BAR_EXTENT * across
                    < content_height)
        return geometry, scale, across, down

    def _screen_point(self, x, y):
        left, top, width, height = self.geometry()
        if not (0 <= x < width and 0 <= y < height):
            raise E2EFailure(f"({x}, {y}) lies outside the {width}x{height} window {self.title!r}")
        return left + x, top + y

    def focus(self):
        # Without a window manager nobody answers an activation request: set the focus itself.
        action = "windowactivate" if self.session.window_manager else "windowfocus"
        self.session.run("xdotool", action, "--sync", str(self.id))

    def key(self, *keys):
        """Presses keys on the focused window, as a user does (xdotool names: "alt+f", "Return")."""
        self.focus()
        self.session.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.focus()
        self.session.run("xdotool", "type", "--delay", "40", text)

    def click(self, x, y, button=1):
        """Moves the pointer to window point (x, y) and clicks there."""
        sx, sy = self._screen_point(x, y)
        self.session.run("xdotool", "mousemove", "--sync", str(sx), str(sy), "click", str(button))

    def close_request(self, through_window_manager=False):
        """Asks the window to close as a close box does (WM_DELETE_WINDOW); or as a task bar
        does, through the window manager (_NET_CLOSE_WINDOW)."""
        tool = _env_path("QUORVEL_E2E_CLOSE_REQUEST")
        args = ["--ewmh"] if through_window_manager else []
        self.session.run(tool, *args, str(self.id))

    def screenshot(self, label):
        return self.session.screenshot(label)

    def pixel(self, x, y, image=None):
        """(r, g, b) at window point (x, y), from the image given or a fresh capture."""
        sx, sy = self._screen_point(x, y)
        return (image or self.session.capture()).pixel(sx, sy)

    def wait_for_pixel(self, x, y, matches, what, timeout=5):
        """Waits until matches((r, g, b)) holds at window point (x, y); returns the colour."""
        last = []

        def check():
            colour = self.pixel(x, y)
            last[:] = [colour]
            return colour if matches(colour) else None

        try:
            return self.session.wait_until(check, f"{what} at ({x}, {y}) of {self.title!r}", timeout)
        except E2EFailure as failure:
            raise E2EFailure(f"{failure}; last colour there {last[0] if last else None}")


# ---- Colours ----


def is_red(c):
    return c[0] >= 200 and c[1] <= 60 and c[2] <= 60


def is_green(c):
    return c[1] >= 200 and c[0] <= 60 and c[2] <= 140


def is_white(c):
    return min(c) >= 230


class E2ETestCase(unittest.TestCase):
    """A test case whose failures carry the harness's message as it is."""

    maxDiff = None
