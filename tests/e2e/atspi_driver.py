"""Drives a running Qt program over the accessibility bus (AT-SPI), as a screen
reader would: finds controls by role and name, reads their texts and values, and
presses buttons and menu items."""
import os
import subprocess
import time

import pyatspi
from gi.repository import Atspi, GLib

# A loaded machine answers slowly: wait long for replies, except for presses (below).
REPLY_MS, PRESS_REPLY_MS, STARTUP_MS = 10000, 1000, 15000
Atspi.set_timeout(REPLY_MS, STARTUP_MS)


class Timeout(AssertionError):
    pass


def wait_for(what, check, timeout=20.0, step=0.1):
    """Returns the first true result of check(), or fails naming what was awaited."""
    end = time.monotonic() + timeout
    while True:
        try:
            result = check()
        except (SystemExit, KeyboardInterrupt):
            raise
        except Exception:  # the tree changes under us while windows come and go
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise Timeout("waited %.0f s for %s" % (timeout, what))
        time.sleep(step)


def role_name(acc):
    return acc.getRoleName()


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc):
    for child in children(acc):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(root, role=None, name=None, showing=True):
    found = []
    for acc in descendants(root):
        if role is not None and role_name(acc) != role:
            continue
        if name is not None and acc.name != name:
            continue
        if showing and not acc.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(acc)
    return found


def find(root, role=None, name=None, showing=True):
    found = find_all(root, role, name, showing)
    if not found:
        raise LookupError("no %s named %r" % (role, name))
    return found[0]


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def value_of(acc):
    return acc.queryValue().currentValue


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def press(acc):
    """Presses a button or menu item. An item that opens a modal box answers only once
    the box has closed: the missing reply is expected, the box is answered next."""
    action = acc.queryAction()
    index = 0
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            index = i
    Atspi.set_timeout(PRESS_REPLY_MS, STARTUP_MS)
    try:
        action.doAction(index)
    except GLib.GError as error:
        if "did not receive a reply" not in str(error).lower():
            raise
    finally:
        Atspi.set_timeout(REPLY_MS, STARTUP_MS)


def set_text(acc, text):
    acc.queryEditableText().setTextContents(text)


def insert_text(acc, text):
    acc.queryEditableText().insertText(0, text, len(text.encode("utf-8")))


def screen_x(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def application(name, process, timeout=30.0):
    def lookup():
        if process.poll() is not None:
            raise SystemExit("the program ended at start with code %d" % process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == name:
                return app
        return None

    return wait_for("the application %r on the accessibility bus" % name, lookup, timeout)


def window(app, name, timeout=20.0):
    def lookup():
        for acc in children(app):
            if acc is not None and acc.name == name and acc.getState().contains(
                    pyatspi.STATE_SHOWING):
                return acc
        return None

    return wait_for("the window %r" % name, lookup, timeout)


def no_window(app, name, timeout=20.0):
    def gone():
        for acc in children(app):
            if acc is not None and acc.name == name and acc.getState().contains(
                    pyatspi.STATE_SHOWING):
                return False
        return True

    wait_for("the window %r to go" % name, gone, timeout)


def dump(acc, depth=0, out=None):
    """The tree as a screen reader sees it: role, name, and text or value."""
    lines = [] if out is None else out
    if acc is None:
        return lines
    state = acc.getState()
    if depth and not state.contains(pyatspi.STATE_SHOWING):
        return lines
    line = "%s%s %r" % ("  " * depth, role_name(acc), acc.name)
    try:
        text = text_of(acc)
        if text and text != acc.name:
            line += " text=%r" % (text if len(text) < 60 else text[:57] + "...")
    except NotImplementedError:
        pass
    try:
        line += " value=%g" % value_of(acc)
    except NotImplementedError:
        pass
    if acc.description and acc.description != acc.name:
        line += " description=%r" % acc.description
    if not state.contains(pyatspi.STATE_ENABLED):
        line += " (disabled)"
    lines.append(line)
    for child in children(acc):
        dump(child, depth + 1, lines)
    return lines


class Events:
    """Records the events of one kind that reach the bus, as a screen reader hears
    them: the role, name and first detail of each event's source."""

    def __init__(self, kind):
        self.kind = kind
        self.seen = []
        self._listener = Atspi.EventListener.new(self._record)
        self._listener.register(kind)

    def _record(self, event):
        try:
            self.seen.append((role_name(event.source), event.source.name, event.detail1))
        except GLib.GError:  # the source went away before it could be asked
            pass

    def pump(self):
        """Delivers the events that have arrived; call it while waiting."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return self.seen

    def close(self):
        self._listener.deregister(self.kind)


def relation_targets(acc, relation):
    return [r.getTarget(i).name for r in acc.getRelationSet() if r.getRelationType() == relation
            for i in range(r.getNTargets())]


def focused(root):
    return [acc for acc in descendants(root) if acc.getState().contains(pyatspi.STATE_FOCUSED)]


def activate_window(title):
    """Gives a window the keyboard as a window manager would (the test server has none)."""
    for window_id in subprocess.run(["xdotool", "search", "--name", "^%s$" % title],
                                    capture_output=True, text=True).stdout.split():
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def start(program, env_extra=None):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    env.update(env_extra or {})
    return subprocess.Popen([program], env=env)
