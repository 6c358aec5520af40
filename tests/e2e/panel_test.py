"""The main panel as the user first sees it."""

from harness import MAIN_TITLE, E2ETestCase, Session, is_green, is_red

LAMP_WIDTH, LAMP_HEIGHT = 174, 83
# The sequence lamps down the left edge of the content: caption, top, colour at rest.
SEQUENCE_LAMPS = [
    ("Turning gear ON", 0, is_red),
    ("Run to Speed", 88, is_green),
    ("Excitation ON", 176, is_green),
    ("AUTO runup Comp", 264, is_green),
    ("FSNL", 352, is_green),
    ("CB CLOSED", 440, is_green),
    ("Turbine TRIP", 528, is_green),
]


class PanelTest(E2ETestCase):
    def test_sequence_lamps_at_rest(self):
        with Session(self) as session:
            app = session.start_app()
            window = app.wait_for_window(MAIN_TITLE)
            window.wait_for_pixel(*window.content_point(6, 6), is_red, "the red turning-gear lamp")
            image = session.capture()
            shot = session.screenshot("panel-at-rest", image)
            # Corners inside each lamp, clear of its caption and of any border.
            for caption, top, expected in SEQUENCE_LAMPS:
                for x, y in ((6, top + 6), (LAMP_WIDTH - 7, top + LAMP_HEIGHT - 7)):
                    colour = window.pixel(*window.content_point(x, y), image=image)
                    with self.subTest(lamp=caption, point=(x, y)):
                        self.assertTrue(expected(colour),
                                        f"{caption} lamp is {colour} at content ({x}, {y}); {shot}")
            window.close_request()
            app.assert_exit(0, timeout=5)
