"""The report of one attempt: the result window over the main window, dismissed by the user.

The cases start quorvel_result_report (tools/result_report), which starts the program as usual,
records the attempt given on its command line in the main window and shows the result window
modally over it, as the breaker's delayed result and the overspeed trip do; once the report is
dismissed the program ends, so its exit tells that the modal wait returned.
"""

import os
import time

from harness import E2EFailure, E2ETestCase, MAIN_TITLE, Session

REPORT_TITLE = "Synchronisation Attempt Report"
REPORT_SIZE = (468, 410)
TRIP = "Turbine Overspeed TRIP - try again"

# Areas of the report (window coordinates, the report has no menu bar): left, top, width, height.
BANNER = (20, 27, 428, 20)
PICTURE = (190, 70, 91, 80)
SPEED_ROW = (75, 204, 334, 20)  # caption, difference and penalty of the speed row
FAILURE_TEXT = (92, 223, 300, 32)
SCORE = (270, 328, 100, 20)


def has_ink(image, window, area):
    """Whether any pixel of the area is dark, as text and pictures are; the window's own
    background is light grey."""
    left, top, width, height = area
    x0, y0 = window.geometry()[:2]
    return any(max(image.pixel(x0 + x, y0 + y)) < 100
               for y in range(top, top + height) for x in range(left, left + width))


def picture_pixels(image, window):
    """The colours at the corner and at the middle of the score picture."""
    x0, y0 = window.geometry()[:2]
    left, top, width, height = PICTURE
    return (image.pixel(x0 + left + 2, y0 + top + 2),
            image.pixel(x0 + left + width // 2, y0 + top + height // 4))


def is_pure_white(c):
    return min(c) >= 250


def is_face_yellow(c):
    return c[0] >= 200 and c[1] >= 120 and c[2] <= 100


def report_tool():
    path = os.environ.get("QUORVEL_RESULT_REPORT")
    if not path:
        raise E2EFailure("QUORVEL_RESULT_REPORT is not set: run the end-to-end cases through ctest")
    return path


class ResultTest(E2ETestCase):
    def show_report(self, session, *attempt):
        app = session.start_app(*attempt, binary=report_tool())
        app.wait_for_window(MAIN_TITLE)
        report = app.wait_for_window(REPORT_TITLE)
        self.assertEqual(report.geometry()[2:], REPORT_SIZE)
        report.wait_for_pixel(5, 5, lambda c: min(c) > 150, "the report's light background")
        return app, report

    def dismiss_with_enter(self, app, report):
        report.key("Return")
        app.wait_no_window(REPORT_TITLE, timeout=5)
        app.assert_exit(0, timeout=5)

    def test_excellent_closing_with_both_levels_heavy_earns_the_trophy(self):
        with Session(self) as session:
            app, report = self.show_report(session, "--speed", "-1.5", "--phase", "355",
                                            "--volt", "-0.15", "--freq-level", "3",
                                            "--volt-level", "3")
            image = session.capture()
            shot = session.screenshot("trophy", image)
            # The trophy is drawn on white, corner to corner of its canvas; no face is.
            corner, middle = picture_pixels(image, report)
            self.assertTrue(is_pure_white(corner), f"picture corner {corner}; {shot}")
            self.assertFalse(is_face_yellow(middle), f"picture middle {middle}; {shot}")
            for name, area in (("banner", BANNER), ("speed row", SPEED_ROW), ("score", SCORE)):
                self.assertTrue(has_ink(image, report, area), f"{name} is empty; {shot}")
            self.assertFalse(has_ink(image, report, (92, 292, 300, 20)), f"stray text; {shot}")
            self.dismiss_with_enter(app, report)

    def test_poor_closing_shows_the_weary_face_and_no_score(self):
        with Session(self) as session:
            app, report = self.show_report(session, "--speed", "2", "--phase", "20",
                                            "--volt", "1.0")
            image = session.capture()
            shot = session.screenshot("destroyed", image)
            # A face on a see-through ground: the canvas corner shows the window behind it.
            corner, middle = picture_pixels(image, report)
            self.assertFalse(is_pure_white(corner), f"picture corner {corner}; {shot}")
            self.assertTrue(is_face_yellow(middle), f"picture middle {middle}; {shot}")
            for name, area in (("banner", BANNER), ("speed row", SPEED_ROW), ("score", SCORE)):
                self.assertTrue(has_ink(image, report, area), f"{name} is empty; {shot}")
            self.dismiss_with_enter(app, report)

    def test_trip_report_shows_the_failure_text_instead_of_the_table(self):
        with Session(self) as session:
            app, report = self.show_report(session, "--speed", "2", "--phase", "20",
                                            "--volt", "1.0", "--other", TRIP)
            image = session.capture()
            shot = session.screenshot("trip", image)
            self.assertTrue(has_ink(image, report, FAILURE_TEXT), f"no failure text; {shot}")
            self.assertFalse(has_ink(image, report, SPEED_ROW), f"table still shown; {shot}")
            for name, area in (("banner", BANNER), ("score", SCORE)):
                self.assertTrue(has_ink(image, report, area), f"{name} is empty; {shot}")
            self.assertTrue(is_face_yellow(picture_pixels(image, report)[1]), f"no face; {shot}")
            self.dismiss_with_enter(app, report)

    def test_only_ok_dismisses_the_report(self):
        with Session(self, window_manager=True) as session:
            app, report = self.show_report(session, "--speed", "0.5", "--phase", "5",
                                            "--volt", "0.1")
            # Neither a close request nor Escape ends the report; the OK button does.
            report.close_request(through_window_manager=True)
            report.close_request()
            report.key("Escape")
            # The requests and the key have reached the program in this order by now; give it
            # a moment to act on them before looking.
            time.sleep(0.5)
            shot = session.screenshot("after-close-requests")
            self.assertTrue(app.find_windows(REPORT_TITLE), f"the report went; {shot}")
            self.assertIsNone(app.process.poll(), "the program ended before OK")
            report.click(367 + 40, 370 + 10)
            app.wait_no_window(REPORT_TITLE, timeout=5)
            app.assert_exit(0, timeout=5)
