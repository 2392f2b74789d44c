"""The real program as assistive technology meets it, over the accessibility bus (AT-SPI):
what the tree holds, and writes into the fields, which must obey the rules the keyboard
meets (characters, length, read-only, at most one error box).

    assistive.py PROGRAM WORK_DIR
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_app import find_app  # noqa: E402

PROGRAM, WORK = sys.argv[1:3]
BOX_TITLE = "Rivir Oradidedar"
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def windows(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           capture_output=True, text=True, timeout=10).stdout.split()
    return found


def walk(node, found):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found.append(child)
            walk(child, found)
    return found


def window(app, title):
    for _ in range(100):
        app.clear_cache()
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name().startswith(title):
                return child
        time.sleep(0.1)
    raise SystemExit("FAILED: no window %r on the accessibility bus" % title)


def by_name(nodes, role, name):
    for node in nodes:
        if node.get_role_name() == role and node.get_name() == name:
            return node
    raise SystemExit("FAILED: no %s %r" % (role, name))


BOUNDARIES = [Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START,
              Atspi.TextBoundaryType.WORD_END, Atspi.TextBoundaryType.SENTENCE_START,
              Atspi.TextBoundaryType.SENTENCE_END, Atspi.TextBoundaryType.LINE_START,
              Atspi.TextBoundaryType.LINE_END]


def text(node):
    return Atspi.Text.get_text(node, 0, -1)


def write(node, contents):
    """Sets a field's text; a write that brings up an error box is answered only when the
    box closes, and a read-only field offers no editing: both end in an error here."""
    try:
        Atspi.EditableText.set_text_contents(node, contents)
        return True
    except GLib.Error:
        return False


def settle(app):
    time.sleep(0.3)
    app.clear_cache()


def main():
    Atspi.get_desktop(0).get_child_count()  # starts the accessibility bus first
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    log = open(os.path.join(WORK, "program.log"), "w")
    program = subprocess.Popen([PROGRAM], env=env, stdout=log, stderr=log)
    try:
        subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                        "--name", "Vuzovazu 1.1"], capture_output=True, check=True)
        app = find_app()
        if app is None:
            raise SystemExit("FAILED: the program did not appear on the accessibility bus")
        calc = window(app, "Vuzovazu 1.1")
        expect(calc.get_role_name() in ("frame", "window"),
               "the calculator window is a %r" % calc.get_role_name())
        nodes = walk(calc, [])
        for node in nodes:
            states = node.get_state_set()
            if node.get_role_name() in ("list", "list item", "table cell"):
                expect(not states.contains(Atspi.StateType.SHOWING),
                       "%s %r claims to be showing" % (node.get_role_name(), node.get_name()))
        expect(all(n.get_name() != "Muluc  (Water)" for n in nodes),
               "the hidden day-name list is in the tree")
        era = by_name(nodes, "combo box", "Era")
        expect(text(era) in ("A.D.", "B.C."), "the era list shows %r" % text(era))

        # The date fields are spin buttons, read by their value.
        year, month, day = (by_name(nodes, "spin button", n) for n in ("Year", "Month", "Day"))
        great_cycle = by_name(nodes, "text", "Great Cycle")
        tzolkin = by_name(nodes, "text", "Tzolkin Day")
        write(month, "6")
        write(day, "15")
        write(year, "2000")
        settle(app)
        expect((text(month), text(day), text(year)) == ("6", "15", "2000"),
               "plain writes: %r" % ((text(month), text(day), text(year)),))
        shown = text(great_cycle)
        expect(shown.startswith("12.19.8."), "2000 calculates: %r" % shown)
        expect(Atspi.Value.get_current_value(month) == 6.0,
               "the month's value: %r" % Atspi.Value.get_current_value(month))
        # A step by a key is told by the value it ends at: December up wraps to January.
        values = []
        listener = Atspi.EventListener.new(
            lambda event: values.append((event.source.get_name(), event.any_data)))
        listener.register("object:property-change:accessible-value")
        write(month, "12")
        settle(app)
        values.clear()
        xdotool_window = windows("^Vuzovazu 1.1")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", xdotool_window, "mousemove",
                        "--window", xdotool_window, "95", "77", "click", "1", "key", "Up"],
                       timeout=10)
        context = GLib.MainContext.default()
        for _ in range(100):
            while context.iteration(False):
                pass
            if values:
                break
            time.sleep(0.02)
        listener.deregister("object:property-change:accessible-value")
        expect(text(month) == "1" and [name for name, _ in values] == ["Month"],
               "after Up on December: %r, told %r" % (text(month), values))
        write(month, "6")
        settle(app)
        for field, contents in ((year, "20x0"), (month, "123456789"), (day, "1 5"),
                                (year, "2000000")):
            before = text(field)
            write(field, contents)
            settle(app)
            expect(text(field) == before, "%s took %r: %r" % (field.get_name(), contents,
                                                               text(field)))
        for field in (great_cycle, tzolkin):
            before = text(field)
            write(field, "9.9.9.9.9")
            settle(app)
            expect(text(field) == before, "read-only %s became %r" % (field.get_name(),
                                                                   text(field)))
        # A text that is not a number brings up the error box; writes behind it change
        # nothing and bring up no second box.
        write(year, "-")
        for _ in range(50):
            if windows("^" + BOX_TITLE + "$"):
                break
            time.sleep(0.1)
        expect(len(windows("^" + BOX_TITLE + "$")) == 1, "no error box for the year '-'")
        write(month, "+")
        write(day, "-")
        write(year, "1999")
        settle(app)
        expect(len(windows("^" + BOX_TITLE + "$")) == 1,
               "%d error boxes" % len(windows("^" + BOX_TITLE + "$")))
        expect((text(month), text(day), text(year)) == ("6", "15", "-"),
               "fields behind the box: %r" % ((text(month), text(day), text(year)),))
        box = windows("^" + BOX_TITLE + "$")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Return"], timeout=10)
        for _ in range(50):
            if not windows("^" + BOX_TITLE + "$"):
                break
            time.sleep(0.1)
        expect(write(year, "1999"), "a write after the box was refused")
        settle(app)
        expect(text(year) == "1999" and text(great_cycle).startswith("12.19.7."),
               "after the box: %r %r" % (text(year), text(great_cycle)))

        # The help window: a window, its text a document, its contents links links.
        help_button = by_name(nodes, "push button", "Help")
        Atspi.Action.do_action(help_button, 0)
        viewer = window(app, "Vuzovazu Help")
        expect(viewer.get_role_name() in ("frame", "window"),
               "the help window is a %r" % viewer.get_role_name())
        links = [n for n in walk(viewer, []) if n.get_role_name() == "link"]
        names = [link.get_name() for link in links]
        expect("Entering a date" in names and "Tzolkin day" in names,
               "help links: %r" % names[:8])
        # A topic link is told by its words; only an address outside the help is described,
        # never a raw anchor.
        for link in links:
            described = link.get_description()
            expect(described == "" or (":" in described and "#IDH_" not in described),
                   "link %r is described as %r" % (link.get_name(), described))

        # Everything a screen reader asks of a text, at every offset of the calculator's
        # texts and of the start and the end of the help text (and a sample between): the
        # piece before, at and after it by every boundary; the program answers each at once
        # (Qt's own answer loops for ever on the word at the end of a text).
        document = next(n for n in walk(viewer, []) if n.get_role_name() == "document frame")
        asked = 0
        app.clear_cache()
        for node in [n for n in walk(calc, [])
                     if n.get_role_name() in ("text", "spin button", "combo box")] + \
                [document]:
            try:
                count = Atspi.Text.get_character_count(node)
            except GLib.Error as error:  # gone since the walk (a list no longer dropped down)
                expect("No such object" in str(error), "%r: %s" % (node.get_name(), error))
                continue
            offsets = range(count + 1)
            if count > 400:
                offsets = sorted(set(range(200)) | set(range(count - 50, count + 1)) |
                                 set(range(0, count, 37)))
            for offset in offsets:
                for boundary in BOUNDARIES:
                    for ask in (Atspi.Text.get_text_before_offset, Atspi.Text.get_text_at_offset,
                                Atspi.Text.get_text_after_offset):
                        piece = ask(node, offset, boundary)
                        asked += 1
                        expect(0 <= piece.start_offset <= piece.end_offset <= count,
                               "%r: %s at %d by %s gives %r" % (
                                   node.get_name(), ask.__name__, offset, boundary,
                                   (piece.start_offset, piece.end_offset)))
            if count:
                _, start, end = Atspi.Text.get_attribute_run(node, 0, False)
                expect((start, end) == (0, count),
                       "the attributes of %r cover %r of %d" % (node.get_name(), (start, end),
                                                               count))
        write(year, "2001")
        settle(app)
        expect(text(great_cycle).startswith("12.19.9.") and asked > 1000,
               "after %d questions the program answers %r" % (asked, text(great_cycle)))
    finally:
        program.kill()
        program.wait()
    report = open(os.path.join(WORK, "program.log")).read()
    expect("Sanitizer" not in report and "runtime error:" not in report,
           "sanitizer report:\n" + report[-2000:])
    if failures:
        subprocess.run(["import", "-window", "root", os.path.join(WORK, "failure.png")])
        return 1
    print("ok: the tree and every write through the accessibility bus as expected")
    return 0


sys.exit(main())
