"""The settings window through the Settings button and the about window through Help > About."""

import http.server
import subprocess
import threading

from harness import (MAIN_TITLE, TOOL_TIMEOUT, E2EFailure, E2ETestCase, Session, is_green,
                     is_red, parse_xwd)

SETTINGS_TITLE = "Settings"
ABOUT_TITLE = "About Quorvel"
SETTINGS_BUTTON = (340, 594)  # centre of the main window's Settings button, content coordinates
OVALS = [(164, 178), (276, 178), (386, 178)]  # centres of the style ovals
MIDDLE_SEGMENT = (274, 221)  # "Option 2"
HELP_MENU = (56, 9)  # "Help" on the main window's menu bar, window coordinates


def window_image(session, window):
    """The window's own content. A screen capture shows a window that lies wholly inside
    another one black on Xvfb (Qt draws it: the window's own image is right), so the
    dialogs are read from their own X window."""
    try:
        data = subprocess.run(["xwd", "-id", str(window.id), "-silent"], env=session.env,
                              capture_output=True, timeout=TOOL_TIMEOUT, check=True).stdout
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
        raise E2EFailure(f"xwd could not capture {window.title!r}: {error}")
    return parse_xwd(data)


def is_blue(c):
    return c[2] >= 200 and c[0] <= 90 and c[1] <= 120


class UpdateServer:
    """The maker's site on 127.0.0.1: answers every request with one version record."""

    def __init__(self, record):
        self.requests = []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests.append(self.path)
                body = record.encode()
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.site = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class SecondaryWindowsTest(E2ETestCase):
    def test_settings_button_shows_the_start_up_settings_and_ok_closes(self):
        with UpdateServer("Quorvel*Generator*3.0.1") as site, Session(self) as session:
            session.env["QUORVEL_SITE"] = site.site
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            main.wait_for_pixel(*main.content_point(6, 6), is_red, "the red turning-gear lamp")
            self.assertEqual(len(site.requests), 1, "one update check at start-up")
            self.assertTrue(site.requests[0].startswith("/?sdc_download=840&key="),
                            site.requests[0])

            main.click(*main.content_point(*SETTINGS_BUTTON))
            settings = app.wait_for_window(SETTINGS_TITLE)
            # Mapped comes before painted.
            session.wait_until(lambda: is_red(window_image(session, settings).pixel(*OVALS[0])),
                               "the left oval to show red", 5)
            image = window_image(session, settings)
            shot = session.screenshot("settings-at-start", image)
            for point, expected in zip(OVALS, (is_red, is_green, is_green)):
                self.assertTrue(expected(image.pixel(*point)), f"oval at {point}; {shot}")
            # The window built at start-up is shown: no second check.
            self.assertEqual(len(site.requests), 1)

            settings.click(*MIDDLE_SEGMENT)
            session.wait_until(lambda: is_red(window_image(session, settings).pixel(*OVALS[1])),
                               "the middle oval to turn red", 5)
            image = window_image(session, settings)
            session.screenshot("settings-option-2", image)
            self.assertTrue(is_green(image.pixel(*OVALS[0])))

            settings.key("Return")
            app.wait_no_window(SETTINGS_TITLE, timeout=5)
            # The next press builds a new window, with a new check.
            main.click(*main.content_point(*SETTINGS_BUTTON))
            settings = app.wait_for_window(SETTINGS_TITLE)
            self.assertEqual(len(site.requests), 2)
            session.wait_until(lambda: is_red(window_image(session, settings).pixel(*OVALS[1])),
                               "the new window to show style 2", 5)
            settings.key("Return")
            app.wait_no_window(SETTINGS_TITLE, timeout=5)

            main.key("alt+f")
            main.key("x")
            app.assert_exit(0, timeout=5)

    def choose_about(self, session, main):
        # A new about window stands at the screen's corner, over the menu bar: raise the panel.
        session.run("xdotool", "windowraise", str(main.id))
        # A pointer already on the spot would keep a synchronous move waiting.
        session.run("xdotool", "mousemove", "0", "0")
        main.click(*HELP_MENU)
        main.key("Down", "Return")

    def test_help_about_shows_one_window_per_opening(self):
        with UpdateServer("Quorvel*Generator*3.0.2") as site, Session(self) as session:
            session.env["QUORVEL_SITE"] = site.site
            app = session.start_app()
            main = app.wait_for_window(MAIN_TITLE)
            main.wait_for_pixel(*main.content_point(6, 6), is_red, "the red turning-gear lamp")
            self.assertEqual(len(site.requests), 1)  # the settings window's, at start-up

            self.choose_about(session, main)
            about = app.wait_for_window(ABOUT_TITLE)
            self.assertEqual(len(site.requests), 2)
            session.wait_until(
                lambda: any(is_blue(window_image(session, about).pixel(x, 182))
                            for x in range(300, 420)),
                "the blue host link", 5)
            image = window_image(session, about)
            shot = session.screenshot("about", image)
            # The host link (member 4) is blue; the logo fills its canvas.
            link = [image.pixel(x, y) for x in range(300, 420) for y in range(175, 190)]
            self.assertTrue(any(is_blue(c) for c in link), f"no blue link text; {shot}")
            slow = [image.pixel(x, y) for x in range(75, 120) for y in range(126, 142)]
            self.assertTrue(any(is_red(c) for c in slow), f"no red SLOW of the logo; {shot}")

            # About again while it is open: the same window, no second check.
            self.choose_about(session, main)
            session.wait_until(lambda: app.find_windows(ABOUT_TITLE), "the about window", 5)
            self.assertEqual(len(app.find_windows(ABOUT_TITLE)), 1)
            self.assertEqual(len(site.requests), 2)

            about.key("Return")
            app.wait_no_window(ABOUT_TITLE, timeout=5)
            self.choose_about(session, main)
            about = app.wait_for_window(ABOUT_TITLE)
            self.assertEqual(len(site.requests), 3)
            about.key("Return")
            app.wait_no_window(ABOUT_TITLE, timeout=5)

            main.key("alt+f")
            main.key("x")
            app.assert_exit(0, timeout=5)
