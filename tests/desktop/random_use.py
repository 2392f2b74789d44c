"""A long random session with the real calculator, driven by real X input (xdotool on the
display in $DISPLAY) and read back through the accessibility bus (AT-SPI), which changes
nothing in the window: typing with and without modifiers, pastes, clicks and held buttons on
every control, the wheel, Tab, Alt access keys, another window taking the focus, and the
error boxes answered as they come.

After every step:
- at most one error box is open (also sampled while a button is held);
- the result fields are empty, or they are the command-line tool's texts for what the date
  fields hold; when the fields do not all hold integers, the last calculation's results stay,
  and then they must be the tool's texts for the date their Long Count names.
At the end the program is closed with Alt+E and must end with status 0.

    random_use.py PROGRAM TOOL WORK_DIR [SEED] [EVENTS]

Steps are taken until at least EVENTS X events (2,000 unless given) have been sent.

The seed and the failing step are printed on failure; the same seed gives the same session.
"""

import os
import random
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_app import find_app  # noqa: E402

PROGRAM, TOOL, WORK = sys.argv[1:4]
SEED = int(sys.argv[4]) if len(sys.argv) > 4 else 20261216
EVENTS = int(sys.argv[5]) if len(sys.argv) > 5 else 2000
BOX_TITLE = "Rivir Oradidedar"
RESULT_NAMES = ["Great Cycle", "Elapsed Kin", "Elapsed per cent", "Remaining Kin",
                "Remaining per cent", "Cycle Harmonic", "Tzolkin Day"]
DATE_FIELDS = ["Month", "Day", "Year"]

rng = random.Random(SEED)
x_events = 0  # key presses and releases, button presses and releases, pointer moves
log = []      # what was done, for the failure report
seen = {"compared with the tool": 0, "kept results checked": 0, "empty": 0, "boxes answered": 0}


class Failure(Exception):
    pass


def run(*args, timeout=10):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout).stdout


def xdo(*args):
    run("xdotool", *[str(a) for a in args])


def x_add(n):
    global x_events
    x_events += n


def focus(window):
    run("timeout", "5", "xdotool", "windowfocus", "--sync", window)


def key(*keys):
    xdo("key", "--delay", 20, *keys)
    # A press and a release for each key, and for each modifier held with it.
    x_add(sum(2 * (1 + k.count("+")) for k in keys))


def type_text(text):
    xdo("type", "--delay", 20, "--", text)
    x_add(2 * len(text))


def move_to(where):
    xdo("mousemove", where[0], where[1])
    x_add(1)


def click(where, button=1):
    move_to(where)
    xdo("click", button)
    x_add(2)


def windows(name):
    out = run("xdotool", "search", "--onlyvisible", "--name", name)
    return [w for w in out.split() if w]


def boxes():
    return windows("^" + BOX_TITLE + "$")


class Tool:
    """The command-line tool as a co-process: one line in, one answer out."""

    def __init__(self, *args):
        env = dict(os.environ, LC_ALL="C.UTF-8")
        self.process = subprocess.Popen([TOOL, *args], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, env=env)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().rstrip("\n")


dates = Tool("--batch")
long_counts = Tool("--batch", "--long-count")


def find_program():
    app = find_app()
    if app is None:
        raise Failure("the program did not appear on the accessibility bus")
    return app


def controls(app):
    """Every control of the calculator window by its accessible name and role."""
    found = {}

    def walk(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            role, name = child.get_role_name(), child.get_name()
            description = child.get_description()
            if role == "label" and description in ("Elapsed per cent", "Remaining per cent"):
                found[description] = child
            elif role in ("text", "spin button", "push button", "check box",
                          "combo box") and name:
                found.setdefault(name, child)
            walk(child)

    window = None
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name().startswith("Vuzovazu 1.1"):
            window = child
    if window is None:
        raise Failure("no calculator window on the accessibility bus")
    walk(window)
    needed = DATE_FIELDS + RESULT_NAMES + ["Era", " Auto Calculate", "Calculate", "Help",
                                           "Internet", "Exit", "Month up", "Month down",
                                           "Day up", "Day down", "Year up", "Year down"]
    missing = [n for n in needed if n not in found]
    if missing:
        raise Failure("controls missing from the accessibility tree: %s" % missing)
    return found


def centre(control):
    extents = control.get_extents(Atspi.CoordType.SCREEN)
    return (extents.x + extents.width // 2, extents.y + extents.height // 2)


def text_of(control):
    if control.get_role_name() == "label":
        return control.get_name()
    return Atspi.Text.get_text(control, 0, -1)


def snapshot(c):
    fields = tuple(text_of(c[n]) for n in DATE_FIELDS)
    results = tuple(text_of(c[n]) for n in RESULT_NAMES)
    # The era list is named "Era"; the choice it shows is its text.
    return fields, Atspi.Text.get_text(c["Era"], 0, -1), results


def settled(app, c):
    """The window's state once it has taken in every event sent: the same twice running."""
    previous = None
    for _ in range(40):
        time.sleep(0.05)
        app.clear_cache()
        now = snapshot(c)
        if now == previous:
            return now
        previous = now
    raise Failure("the window never settled: %r" % (previous,))


def check(app, c):
    open_boxes = boxes()
    if len(open_boxes) > 1:
        raise Failure("%d error boxes open at once" % len(open_boxes))
    fields, era, results = settled(app, c)
    if all(r == "" for r in results):
        seen["empty"] += 1
        return
    answer = dates.ask(" ".join(fields) + " " + era)
    if answer.count("\t") == 6 and answer.strip("\t"):
        expected = tuple(answer.split("\t"))
        if results != expected:
            raise Failure("fields %r %s show %r, the tool gives %r" % (fields, era, results,
                                                                       expected))
        seen["compared with the tool"] += 1
        return
    # The fields do not all hold integers: the last calculation's results stay, and must be
    # those of one date.
    seen["kept results checked"] += 1
    if results[0].startswith(" "):  # before or after the cycle: only the range message
        if any(results[1:]):
            raise Failure("a range message with other results: %r" % (results,))
        return
    date = long_counts.ask(results[0])
    expected = tuple(dates.ask(date).split("\t"))
    if results != expected:
        raise Failure("kept results %r are not those of %s (%r)" % (results, date, expected))


def answer_boxes():
    for _ in range(10):
        open_boxes = boxes()
        if not open_boxes:
            return
        focus(open_boxes[0])
        key(rng.choice(["Return", "space", "Escape"]))
        seen["boxes answered"] += 1
        time.sleep(0.1)
    raise Failure("an error box would not close")


def random_text():
    alphabet = "0123456789" * 4 + "+-.$ xqcAZ"
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 4)))


FIELD_LENGTHS = {"Month": 2, "Day": 2, "Year": 5}


def assistive_writes(app, c):
    """Texts written into fields through the accessibility bus, as voice control and
    automation tools write them: a date field or a result field, replaced or added to, and
    once more at once, when the first write may have brought up an error box."""
    done = []
    for _ in range(rng.choice([1, 2, 3])):
        name = rng.choice(DATE_FIELDS + ["Great Cycle", "Tzolkin Day"])
        text = rng.choice([random_text(), "123456789", "20x0", "-", "+", ""])
        before = Atspi.Text.get_text(c[name], 0, -1)
        # A read-only field offers no editing, and a write that brings up an error box is
        # answered only once the box is closed: both end the call with an error here.
        try:
            if rng.random() < 0.7:
                Atspi.EditableText.set_text_contents(c[name], text)
                done.append("%s set to %r" % (name, text))
            else:
                Atspi.EditableText.insert_text(c[name], len(before), text, len(text))
                done.append("%r added to %s" % (text, name))
        except GLib.Error as error:
            done.append("%s refused %r (%s)" % (name, text, error.message))
        app.clear_cache()
        after = Atspi.Text.get_text(c[name], 0, -1)
        if name not in DATE_FIELDS:
            if after != before:
                raise Failure("read-only %s changed from %r to %r" % (name, before, after))
        elif len(after) > FIELD_LENGTHS[name] or any(ch not in "0123456789+-." for ch in after):
            raise Failure("%s took %r" % (name, after))
        if len(boxes()) > 1:
            raise Failure("%d error boxes open at once" % len(boxes()))
    seen["assistive writes"] = seen.get("assistive writes", 0) + len(done)
    return "; ".join(done)


def step(app, c, calc, other):
    """One random action, as a person might do it; returns what was done."""
    kind = rng.choices(
        ["type", "retype", "modified", "click", "hold", "wheel", "tab", "paste", "switch",
         "access", "era", "window", "escape", "auto", "assistive"],
        weights=[16, 10, 8, 16, 6, 5, 8, 4, 3, 3, 4, 2, 3, 1, 4])[0]
    if kind == "assistive":
        return assistive_writes(app, c)
    if kind == "auto":
        click(centre(c[" Auto Calculate"]))
        return "clicked Auto Calculate"
    if kind == "type":
        text = random_text()
        type_text(text)
        return "typed %r" % text
    if kind == "retype":  # a field replaced by a plausible value
        field = rng.choice(DATE_FIELDS)
        value = str(rng.choice([rng.randint(-1, 14), rng.randint(0, 33), rng.randint(0, 99999)]))
        click(centre(c[field]))
        key("ctrl+a")
        type_text(value)
        return "%s replaced by %r" % (field, value)
    if kind == "modified":
        keys = rng.choice(["alt", "ctrl", "shift", "ctrl+shift"]) + "+" + rng.choice("bcdqxz")
        key(keys)
        return "pressed " + keys
    if kind == "click":
        name = rng.choice(DATE_FIELDS + RESULT_NAMES[:2] + [RESULT_NAMES[3], RESULT_NAMES[5],
                                                            RESULT_NAMES[6], "Month up",
                                                            "Month down", "Day up", "Day down",
                                                            "Year up", "Year down",
                                                            "Calculate"])
        click(centre(c[name]))
        return "clicked " + name
    if kind == "hold":
        name = rng.choice(["Month up", "Month down", "Day up", "Day down", "Year up",
                           "Year down"])
        move_to(centre(c[name]))
        xdo("mousedown", 1)
        held = rng.choice([0.2, 0.5, 0.9])
        deadline = time.time() + held
        while time.time() < deadline:  # a box may come up while the button is down
            if len(boxes()) > 1:
                xdo("mouseup", 1)
                raise Failure("%d boxes while %s was held" % (len(boxes()), name))
            time.sleep(0.1)
        xdo("mouseup", 1)
        x_add(2)
        return "held %s for %.1f s" % (name, held)
    if kind == "wheel":
        name = rng.choice(DATE_FIELDS)
        move_to(centre(c[name]))
        button = rng.choice([4, 5])
        xdo("click", "--repeat", rng.randint(1, 3), "--delay", 30, button)
        x_add(2)
        return "wheel %s over %s" % ("up" if button == 4 else "down", name)
    if kind == "tab":
        keys = rng.choice(["Tab", "shift+Tab"])
        key(keys)
        return "pressed " + keys
    if kind == "paste":
        text = rng.choice(["12", "7", "1x", "abc", "-3", "2000", " 5", "99999999"])
        subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, timeout=5)
        key("ctrl+v")
        return "pasted %r" % text
    if kind == "switch":
        focus(other)
        time.sleep(0.1)
        focus(calc)
        x_add(2)
        return "switched to another window and back"
    if kind == "access":
        keys = rng.choice(["alt+c", "alt+C"])
        key(keys)
        return "pressed " + keys
    if kind == "era":
        click(centre(c["Era"]))
        time.sleep(0.1)
        # Arrows move in the open list; Return takes the item, Esc leaves the list as it was.
        keys = [rng.choice(["Down", "Up"]) for _ in range(rng.randint(0, 2))]
        keys.append(rng.choice(["Return", "Escape"]))
        key(*keys)
        return "opened the era list and pressed " + " ".join(keys)
    if kind == "window":  # the Help or Internet window, by key or button, closed by Esc
        name, title = rng.choice([("Help", "Vuzovazu Help"), ("Internet", "Thank You for Using")])
        how = rng.choice(["key", "button"])
        if how == "key":
            key("alt+" + name[0].lower())
        else:
            click(centre(c[name]))
        shown = []
        for _ in range(100):
            shown = windows(title)
            if shown:
                break
            time.sleep(0.1)
        if not shown:
            raise Failure("%s by %s showed no window" % (name, how))
        focus(shown[0])
        key("Escape")
        for _ in range(100):
            if not windows(title):
                break
            time.sleep(0.1)
        else:
            raise Failure("Esc did not close the %s window" % name)
        focus(calc)
        return "opened %s by %s and closed it with Esc" % (name, how)
    key("Escape")
    return "pressed Escape"


def main():
    print("seed %d, at least %d X events" % (SEED, EVENTS), flush=True)
    # The first question starts the accessibility bus, which the program looks for as it starts.
    Atspi.get_desktop(0).get_child_count()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    program_log = open(os.path.join(WORK, "program.log"), "w")
    program = subprocess.Popen([PROGRAM], env=env, stdout=program_log, stderr=program_log)
    other_window = subprocess.Popen(["xmessage", "-name", "other", "another window"],
                                    stderr=subprocess.DEVNULL)
    number = 0
    try:
        calc = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                   "Vuzovazu 1.1").split()[0]
        other = run("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--class",
                    "xmessage").split()[0]
        app = find_program()
        c = controls(app)
        focus(calc)
        check(app, c)
        while x_events < EVENTS:
            number += 1
            if program.poll() is not None:
                raise Failure("the program ended by itself with status %d" % program.returncode)
            log.append(step(app, c, calc, other))
            check(app, c)
            answer_boxes()
            if number % 25 == 0:  # now and then a person puts the window back in front
                focus(calc)
        number += 1
        answer_boxes()
        focus(calc)
        if rng.random() < 0.5:
            key("alt+e")
            log.append("pressed alt+e")
        else:
            click(centre(c["Exit"]))
            log.append("clicked Exit")
        status = program.wait(timeout=30)
        if status != 0:
            raise Failure("the program ended with status %d" % status)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAILED at step %d of seed %d: %s" % (number, SEED, failure))
        print("last steps:\n  " + "\n  ".join(log[-8:]))
        run("import", "-window", "root", os.path.join(WORK, "failure.png"))
        program.kill()
        return 1
    finally:
        other_window.kill()
    program_log.close()
    report = open(os.path.join(WORK, "program.log")).read()
    if "Sanitizer" in report or "runtime error:" in report:
        print("FAILED: sanitizer report:\n" + report[-2000:])
        return 1
    print("ok: %d steps, %d X events, seed %d, status 0; steps: %s" % (
        number - 1, x_events, SEED, ", ".join("%s %d" % item for item in seen.items())))
    return 0


sys.exit(main())
