"""Every way out of the program ends the process with status 0, promptly and quietly."""

import subprocess

from harness import MAIN_TITLE, TIME_SCALE, E2ETestCase, Session


def file_exit(app, window):
    window.key("alt+f")
    window.key("x")


def close_box(app, window):
    window.close_request()


def close_through_window_manager(app, window):
    window.close_request(through_window_manager=True)


def alt_f4(app, window):
    # The window manager takes Alt+F4 only once it has framed the window; on a busy machine
    # the press can come first and go to the program, which leaves it alone, as it should.
    window.session.wait_until(
        lambda: "_NET_FRAME_EXTENTS(CARDINAL) =" in window.session.run(
            "xprop", "-id", str(window.id), "_NET_FRAME_EXTENTS", check=False),
        "the window manager to frame the window", 10)
    window.key("alt+F4")
    # Now and then, on a loaded machine, the window manager lets a synthetic Alt+F4 go by; the
    # close request it would send is a case of its own. A user would press again.
    try:
        app.process.wait(3 * TIME_SCALE)
    except subprocess.TimeoutExpired:
        print(f"Alt+F4 not taken; pressed again; screen: {window.session.screenshot('alt-f4')}")
        window.key("alt+F4")


# name: (with a window manager, how the user quits)
QUIT_WAYS = {
    "file_exit": (False, file_exit),
    "file_exit_with_window_manager": (True, file_exit),
    "close_request": (False, close_box),
    "close_request_from_window_manager": (True, close_through_window_manager),
    "alt_f4_with_window_manager": (True, alt_f4),
}


class QuitTest(E2ETestCase):
    def quit_and_check(self, window_manager, quit):
        with Session(self, window_manager=window_manager) as session:
            app = session.start_app()
            window = app.wait_for_window(MAIN_TITLE)
            quit(app, window)
            app.assert_exit(0, timeout=5)


for _name, (_window_manager, _quit) in QUIT_WAYS.items():
    setattr(QuitTest, "test_" + _name,
            lambda self, w=_window_manager, q=_quit: self.quit_and_check(w, q))
