"""The panel and the windows over it on small screens, where the trainee must still reach them
(a window larger than its screen opens at a size that fits, its content scrolling), the panel
clear of a desktop bar and enlarged past its content, and under a window manager that minimises
windows which offer no minimise box."""

import os
import re

from harness import MAIN_TITLE, MENU_BAR_HEIGHT, E2ETestCase, Session, is_red

SETTINGS_TITLE = "Settings"
ABOUT_TITLE = "About Quorvel"
SETTINGS_BUTTON = (340, 594)  # content coordinates of the panel
FILE_MENU = (20, 9)  # "File" on the panel's menu bar, window coordinates
HELP_MENU = (56, 9)

# _MOTIF_WM_HINTS: which fields are given, and the decoration bits of the title-bar boxes.
MOTIF_DECORATIONS_GIVEN = 0x2
MOTIF_DECORATION_BOXES = {"menu": 0x10, "minimise": 0x20, "maximise": 0x40}


def wait_framed(session, window):
    return session.wait_until(window.frame_geometry,
                              f"the window manager to frame {window.title!r}", 10)


def open_settings(app, main):
    # On a screen narrower than the panel its content scrolls across; the button lies at its
    # left end.
    at = main.scroll_to("left")
    main.wait_for_pixel(*at(6, 6), is_red, "the red turning-gear lamp", 10)
    main.click(*at(*SETTINGS_BUTTON))
    return app.wait_for_window(SETTINGS_TITLE)


class WindowManagerTest(E2ETestCase):
    def check_panel_frame_on_screen(self, size, scale=None, bar=None):
        """The panel's whole frame lies on the screen, clear of the strip that a desktop bar
        (edge, thickness) reserves, and its menu bar is in reach."""
        with Session(self, window_manager=True, size=size,
                     part=f"bar-at-the-{bar[0]}" if bar else None) as session:
            if scale:
                session.env["QT_SCALE_FACTOR"] = scale
            area = session.add_desktop_bar(*bar) if bar else None
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            main.wait_frame_inside_screen(area=area)
            x, y, _, _ = wait_framed(session, main)
            shot = session.screenshot("panel")
            self.assertTrue(0 <= x < size[0] and 0 <= y < size[1],
                            f"the frame's top-left ({x}, {y}) is off the {size} screen; {shot}")
            # The menu bar is in reach of the mouse: File opens, and its Exit ends the program.
            shown = lambda: set(session.run("xdotool", "search", "--onlyvisible", "--class",
                                            "^quorvel$", check=False).split())
            before = shown()
            main.click(*FILE_MENU)
            session.wait_until(lambda: shown() - before, "the File menu to open", 5)
            session.run("xdotool", "key", "x")
            app.assert_exit(0, timeout=5)

    def test_panel_frame_inside_an_800x600_screen(self):
        self.check_panel_frame_on_screen((800, 600))

    def test_panel_frame_inside_a_1024x768_screen(self):
        self.check_panel_frame_on_screen((1024, 768))

    def test_panel_frame_inside_a_1366x768_screen_at_125_percent(self):
        self.check_panel_frame_on_screen((1366, 768), scale="1.25")

    def test_panel_frame_inside_a_1600x1000_screen_at_150_percent(self):
        # The panel needs more pixels than the screen has, and the frame's one-pixel border is
        # two thirds of a logical pixel.
        self.check_panel_frame_on_screen((1600, 1000), scale="1.5")

    def test_panel_frame_clear_of_a_desktop_bar_on_a_1024x700_screen(self):
        # The panel is fitted to what a task bar leaves of the screen, wherever the bar stands.
        for edge in ("top", "bottom"):
            with self.subTest(bar=edge):
                self.check_panel_frame_on_screen((1024, 700), bar=(edge, 40))

    def test_settings_and_about_frames_inside_a_1024x768_screen(self):
        size = (1024, 768)
        with Session(self, window_manager=True, size=size) as session:
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            main.wait_frame_inside_screen()
            settings = open_settings(app, main)
            settings.wait_frame_inside_screen()
            settings.key("Return")
            app.wait_no_window(SETTINGS_TITLE, timeout=5)

            # A new about window stands at the screen's corner, over the menu bar: raise the
            # panel. A pointer already on the spot would keep a synchronous move waiting.
            session.run("xdotool", "windowraise", str(main.id))
            session.run("xdotool", "mousemove", "0", "0")
            main.click(*HELP_MENU)
            main.key("Down", "Return")
            about = app.wait_for_window(ABOUT_TITLE)
            about.wait_frame_inside_screen()
            about.key("Return")
            app.wait_no_window(ABOUT_TITLE, timeout=5)
            main.key("alt+f")
            main.key("x")
            app.assert_exit(0, timeout=5)

    def test_panel_enlarged_past_its_content_keeps_it_under_the_menu_bar(self):
        # Some window managers maximise a window whatever its size hints say. Without one the
        # panel is enlarged by hand, as they do: to the whole of the screen, where it fits.
        with Session(self) as session:
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            main.wait_for_pixel(*main.content_point(6, 6), is_red, "the red turning-gear lamp", 10)
            width, height = session.size
            session.run("xdotool", "windowmove", "--sync", str(main.id), "0", "0",
                        "windowsize", "--sync", str(main.id), str(width), str(height))
            # The window's new part shows the screen behind it, black, until the program has
            # painted the window at its new size.
            main.wait_for_pixel(width - 3, height - 3, lambda c: max(c) > 0,
                                "the enlarged window to be painted", 10)
            image = session.capture()
            shot = session.screenshot("enlarged", image)
            # The turning-gear lamp stands at the content's top-left corner.
            for x, y in ((1, 1), (170, 1), (1, 80)):
                self.assertTrue(is_red(main.pixel(x, MENU_BAR_HEIGHT + y, image)),
                                f"the content's ({x}, {y}) is not the red turning-gear lamp at "
                                f"({x}, {MENU_BAR_HEIGHT + y}) of the {width}x{height} window; "
                                f"{shot}")
            main.close_request()
            app.assert_exit(0, timeout=5)

    def test_settings_over_the_panel_stays_inside_the_screen(self):
        # The panel is wider than this screen, so centred on the panel the settings window
        # would run off the screen's right edge. Without a window manager nobody else moves it
        # back (openbox would).
        size = (900, 700)
        with Session(self, size=size) as session:
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            settings = open_settings(app, main)
            x, y, width, height = settings.geometry()
            shot = session.screenshot("settings")
            self.assertTrue(0 <= x and x + width <= size[0] and 0 <= y and y + height <= size[1],
                            f"the settings window {(x, y, width, height)} leaves the {size} "
                            f"screen; {shot}")
            settings.key("Return")
            app.wait_no_window(SETTINGS_TITLE, timeout=5)
            main.key("alt+f")
            main.key("x")
            app.assert_exit(0, timeout=5)

    def test_minimised_settings_window_comes_back_with_the_panel(self):
        with Session(self, window_manager=True) as session:
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            settings = open_settings(app, main)
            wait_framed(session, settings)

            hints = session.run("xprop", "-id", str(settings.id), "_MOTIF_WM_HINTS")
            fields = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", hints)]
            self.assertEqual(len(fields), 5, hints)
            self.assertTrue(fields[0] & MOTIF_DECORATIONS_GIVEN, f"no decorations given: {hints}")
            for box, bit in MOTIF_DECORATION_BOXES.items():
                self.assertFalse(fields[2] & bit, f"the decorations ask for a {box} box: {hints}")

            # Watch the window's own events, to see that it did go off the screen. A property
            # set on it tells when xev is listening.
            events_path = os.path.join(session.shots, "settings-events.txt")
            with open(events_path, "wb") as events_out:
                session.spawn(["stdbuf", "-oL", "xev", "-id", str(settings.id), "-event",
                               "structure", "-event", "property"], events_out)

            def events():
                with open(events_path) as f:
                    return f.read()

            def listening():
                session.run("xprop", "-id", str(settings.id), "-f", "QUORVEL_E2E_PROBE", "8s",
                            "-set", "QUORVEL_E2E_PROBE", "1")
                return "QUORVEL_E2E_PROBE" in events()

            session.wait_until(listening, "xev to watch the settings window", 10)
            session.run("xdotool", "windowminimize", str(settings.id))
            session.wait_until(lambda: "UnmapNotify event" in events(),
                               "the window manager to minimise the settings window", 10)
            session.wait_until(lambda: settings.viewable() and main.viewable(),
                               "the settings window and the panel to be back on screen", 2)
            session.screenshot("back")

            # Still the modal window it was: OK closes it, and the panel goes on.
            settings.key("Return")
            app.wait_no_window(SETTINGS_TITLE, timeout=5)
            main.key("alt+f")
            main.key("x")
            app.assert_exit(0, timeout=5)


if __name__ == "__main__":
    import unittest

    unittest.main()
