"""The command line reaches the GUI toolkit argument by argument."""

from harness import E2ETestCase, Session


class CommandLineTest(E2ETestCase):
    def test_argument_holding_a_blank_stays_one_argument(self):
        # Qt's own option: the first window takes this title, so the title shows the argument.
        with Session(self) as session:
            app = session.start_app("-qwindowtitle", "Two Words")
            window = app.wait_for_window("Two Words")
            window.close_request()
            app.assert_exit(0, timeout=5)
