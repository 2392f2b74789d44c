"""The program as the accessibility bus (AT-SPI) shows it, for the desktop tests."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The program's name on the bus: the application's title.
APP_NAME = "Rivir Oradidedar"


def find_app():
    """The program's application node, once it is on the bus; None if it never comes."""
    desktop = Atspi.get_desktop(0)
    for _ in range(200):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APP_NAME:
                return app
        time.sleep(0.1)
    return None
