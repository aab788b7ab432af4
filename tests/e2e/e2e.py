"""End-to-end run of the real window program in a real X server, driven over the
accessibility bus the way a screen reader user would drive it.

usage: e2e.py PROGRAM WORK_FOLDER [--tree FILE] [--scenario NAME]
  session   type, scramble, read, open and save through the real file dialogs,
            close through the unsaved-text prompt (the default)
  settings  two starts: what the first opens is in the second's Reopen menu
  keyboard  the focus, keys and names a keyboard and screen-reader user relies on
--settings-at FILE: after the scenario, the settings file must be there.
"""
import argparse
import os
import subprocess
import sys

import atspi_driver as d

TITLE = "FLARB quiffle program"
SOURCE = "Reading a scrambled sentence is surprisingly comfortable for everybody"


def started(program, env_extra=None):
    process = d.start(program, env_extra)
    app = d.application(os.path.basename(program), process)
    main = d.window(app, TITLE)
    # The menus and buttons open once the splash has gone.
    d.wait_for("the splash to end", lambda: d.enabled(d.find(main, "push button", "Open...")))
    d.no_window(app, "About " + TITLE)
    return process, app, main


def save_as_button(main, side):
    # The two "Save As ..." captions are told apart by their names.
    return d.find(main, "push button",
                  "Save Source File As" if side == "source" else "Save Processed File As")


def answer_file_dialog(app, title, path):
    dialog = d.window(app, title)
    name_field = d.wait_for("the file name field", lambda: [
        t for t in d.find_all(dialog, "text")
        if t.getState().contains(d.pyatspi.STATE_EDITABLE)][0])
    d.set_text(name_field, path)
    accept = "Open" if title == "Open" else "Save"
    d.press(d.find(dialog, "push button", accept))
    d.no_window(app, title)


def answer_prompt(app, button):
    box = d.window(app, "Warning")
    d.press(d.find(box, "push button", button))


def menu_item(app, main, menu, item):
    if d.find_all(app, "menu item", item):  # its menu is open already
        return d.find(app, "menu item", item)
    d.press(d.find(d.find(main, "menu bar"), "menu item", menu))
    return d.wait_for("the menu item %r" % item, lambda: d.find(app, "menu item", item))


def check(what, condition):
    if not condition:
        raise AssertionError(what)
    print("ok   " + what)


def scrambled_copy(source, result):
    """Same length, same non-letters in place, every word keeps its ends and letters."""
    if len(source) != len(result):
        return False
    for a, b in zip(source.split(" "), result.split(" ")):
        if len(a) != len(b) or a[0] != b[0] or a[-1] != b[-1] or sorted(a) != sorted(b):
            return False
    return True


def session(program, work, tree_file, shot_file=None):
    story = os.path.join(work, "story.txt")
    with open(story, "w", newline="") as f:
        f.write("Once upon a time\r\n")
    process, app, main = started(program)

    source = d.find(main, "text", "Source text")
    d.insert_text(source, SOURCE)
    check("typed text is in the source pane", d.text_of(source) == SOURCE)
    shown = d.Events("object:state-changed:showing")
    d.press(d.find(main, "push button", "Quiffle"))
    status = d.wait_for("the status line to reach 100%", lambda: d.find(
        d.find(main, "status bar", "Status"), "notification", "100% processed."))
    # A screen reader speaks a notification that shows itself: the end of the run.
    d.wait_for("the end of the run to be announced", lambda: (
        "notification", "100% processed.", 1) in shown.pump())
    shown.close()
    processed = d.find(main, "text", "Processed text")
    result = d.text_of(processed)
    check("processed pane holds a scrambled copy: %r" % result, scrambled_copy(SOURCE, result))
    check("gauge reads 100", d.value_of(d.find(main, "progress bar", "Progress")) == 100)
    check("status line is read as %r" % status.name, d.text_of(status) == "100% processed.")
    check("buttons are available again", d.enabled(d.find(main, "push button", "Quiffle")))

    saved = os.path.join(work, "scrambled.txt")
    d.press(save_as_button(main, "processed"))
    answer_file_dialog(app, "Save As", saved)
    d.wait_for("the processed file", lambda: os.path.exists(saved))
    with open(saved, newline="") as f:
        check("saved file holds the processed text", f.read() == result)
    bar = d.find(main, "label", "Processed file name")
    check("processed file bar reads the saved path", d.text_of(bar).endswith("scrambled.txt"))

    d.press(d.find(main, "push button", "Open..."))
    answer_prompt(app, "No")  # the typed source text was never saved
    answer_file_dialog(app, "Open", story)
    d.wait_for("the opened text", lambda: d.text_of(source) == "Once upon a time\n")
    bar = d.find(main, "label", "Source file name")
    check("source file bar reads the opened path", d.text_of(bar).endswith("story.txt"))
    if tree_file:
        with open(tree_file, "w") as f:
            f.write("\n".join(d.dump(main)) + "\n")
    if shot_file:
        subprocess.run(["import", "-window", "root", shot_file], check=True)

    d.insert_text(source, "Edited. ")
    d.press(menu_item(app, main, "File", "Exit"))
    answer_prompt(app, "Cancel")
    d.no_window(app, "Warning")
    check("cancelled close keeps the program and the edit",
          process.poll() is None and d.text_of(source).startswith("Edited. "))
    d.press(menu_item(app, main, "File", "Exit"))
    answer_prompt(app, "No")
    code = d.wait_for("the program to end", lambda: process.poll() is not None, 20)
    check("program ended by itself with code 0", process.returncode == 0)
    with open(story, newline="") as f:
        check("refused save left the file as it was", f.read() == "Once upon a time\r\n")


def keyboard(program, work, tree_file, shot_file=None):
    process, app, main = started(program)
    d.activate_window(TITLE)
    source = d.find(main, "text", "Source text")
    d.wait_for("the focus in the source pane", lambda: source in d.focused(main))
    check("the window starts with the focus in the source pane", True)
    d.type_text("Hello wonderful world")
    d.wait_for("the typed text", lambda: d.text_of(source) == "Hello wonderful world")
    d.keys("ctrl+r")
    processed = d.find(main, "text", "Processed text")
    d.wait_for("Ctrl+R to run", lambda: len(d.text_of(processed)) == len("Hello wonderful world"))
    check("Ctrl+R runs Quiffle: %r" % d.text_of(processed),
          scrambled_copy("Hello wonderful world", d.text_of(processed)))
    tip = d.find(main, "push button", "Quiffle").description
    check("Quiffle's tooltip names its keys: %r" % tip, "Ctrl+R" in tip and "F5" in tip)

    d.press(d.find(d.find(main, "menu bar"), "menu item", "Options"))
    letters = d.wait_for("the Options menu", lambda: d.find(app, "check box",
                                                            "Letters of All Alphabets"))
    check("Letters of All Alphabets is a tick box", not letters.getState().contains(
        d.pyatspi.STATE_CHECKED))
    d.press(letters)
    d.wait_for("the tick", lambda: letters.getState().contains(d.pyatspi.STATE_CHECKED))
    d.keys("Escape")

    d.press(menu_item(app, main, "Help", "Instructions"))
    help_window = d.window(app, "Instructions")
    check("the Instructions window is a dialog: %s" % d.role_name(help_window),
          d.role_name(help_window) == "dialog")
    text = d.text_of(d.find(help_window, "text", "Instructions"))
    check("the Instructions tell the keys and quiffle-cli",
          "Ctrl+R" in text and "quiffle-cli" in text and "formating" not in text)
    d.press(d.find(help_window, "push button", "Close"))

    d.press(menu_item(app, main, "Options", "Scramble Options..."))
    options = d.window(app, "Scramble Options")
    for box, caption in (("Shuffle the inner letters (the rule)", "Change:"),
                         ("Any letter", "Letters:")):
        labels = d.relation_targets(d.find(options, "combo box", box),
                                    d.pyatspi.RELATION_LABELLED_BY)
        check("the combo box %r is labelled %r: %s" % (box, caption, labels), caption in labels)
    restore = d.find(options, "push button", "Restore Defaults")
    d.activate_window("Scramble Options")
    d.wait_for("the focus in the dialog", lambda: d.focused(options))
    for _ in range(20):
        if restore in d.focused(options):
            break
        d.keys("Tab")
    check("Tab reaches Restore Defaults", restore in d.focused(options))
    d.keys("Tab")
    check("and then OK", d.find(options, "push button", "OK") in d.focused(options))
    d.press(d.find(options, "push button", "Cancel"))
    d.no_window(app, "Scramble Options")
    if tree_file:
        with open(tree_file, "w") as f:
            f.write("\n".join(d.dump(main)) + "\n")
    if shot_file:
        subprocess.run(["import", "-window", "root", shot_file], check=True)
    process.kill()
    process.wait()


def settings(program, work, tree_file, shot_file=None):
    first, second = (os.path.join(work, n) for n in ("first.txt", "second.txt"))
    for path in (first, second):
        with open(path, "w") as f:
            f.write("Text\n")
    process, app, main = started(program)
    for path in (first, second):
        d.press(d.find(main, "push button", "Open..."))
        answer_file_dialog(app, "Open", path)
    d.press(menu_item(app, main, "File", "Exit"))
    d.wait_for("the first start to end", lambda: process.poll() is not None, 20)
    check("first start ended with code 0", process.returncode == 0)

    process, app, main = started(program)
    d.press(d.find(d.find(main, "menu bar"), "menu item", "File"))
    reopen = d.wait_for("the Reopen menu", lambda: d.find(app, "menu item", "Reopen"))
    d.press(reopen)
    items = d.wait_for("the Reopen list", lambda: [
        i.name for i in d.find_all(app, "menu item") if first in i.name])
    check("second start offers the first file to reopen: %s" % items, items)
    d.press(menu_item(app, main, "File", "Exit"))
    d.wait_for("the second start to end", lambda: process.poll() is not None, 20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("work")
    parser.add_argument("--tree", help="write the main window's accessibility tree here")
    parser.add_argument("--shot", help="a screenshot of the session here (ImageMagick)")
    parser.add_argument("--settings-at", help="where the settings file must land")
    parser.add_argument("--scenario", default="session",
                        choices=["session", "settings", "keyboard"])
    args = parser.parse_args()
    {"session": session, "settings": settings, "keyboard": keyboard}[args.scenario](
        os.path.abspath(args.program), args.work, args.tree, args.shot)
    if args.settings_at:
        check("settings were written to " + args.settings_at, os.path.isfile(args.settings_at))
    print("passed: " + args.scenario)


if __name__ == "__main__":
    sys.exit(main())
