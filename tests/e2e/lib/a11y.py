#!/usr/bin/python3
"""Reads and presses the windows of a running program by name, as a screen reader does.

Run inside the session bus that session_start_a11y (session.sh) starts, with the program started
after it (Qt publishes its windows when QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Needs python3-pyatspi,
which the system Python carries: call it as /usr/bin/python3, not through another interpreter.

  a11y.py [--app NAME] [--timeout S] wait NAME [--role ROLE]   # until such an object is shown
  a11y.py [--app NAME] [--timeout S] gone NAME [--role ROLE]   # until none is shown
  a11y.py [--app NAME] [--timeout S] text NAME [--role ROLE]   # prints its text (or its name)
  a11y.py [--app NAME] [--timeout S] press NAME [--role ROLE]  # runs its first action (press, click)
  a11y.py [--app NAME] dump                                     # the whole tree, one object a line

wait, text and press look at shown objects only; with --hidden they take hidden ones too (an item
of a menu that is not open, whose action runs all the same).

NAME matches an object's accessible name exactly, or, as /REGEX/, by a regular expression
(searched). ROLE is a role name as dump prints it ("push button", "label", "menu item"). The exit
status is 0 on success, 1 when nothing matched in time, 2 on a usage error.

As a module: find(app, name, role) -> the first matching object or None; text_of(obj); press(obj);
shown_objects(app) -> every shown object.
"""

import argparse
import re
import sys
import time

import pyatspi


def _matcher(name):
    if len(name) >= 2 and name.startswith("/") and name.endswith("/"):
        pattern = re.compile(name[1:-1])
        return lambda candidate: bool(pattern.search(candidate or ""))
    return lambda candidate: candidate == name


def application(app_name):
    """The program's root object on the bus, or None while it has not registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == app_name:
                return app
        except Exception:  # an application that left the bus while being read
            continue
    return None


def _walk(node, depth=0):
    """Every object below node, depth first. Objects that vanish while read are skipped."""
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is not None:
            yield from _walk(child, depth + 1)


def _showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(app_name, name, role=None, showing=True):
    """The first object whose accessible name matches (and role, when given)."""
    app = application(app_name)
    if app is None:
        return None
    matches = _matcher(name)
    for obj, _ in _walk(app):
        try:
            if not matches(obj.name):
                continue
            if role and obj.getRoleName() != role:
                continue
        except Exception:
            continue
        if showing and not _showing(obj):
            continue
        return obj
    return None


def shown_objects(app_name):
    """Every shown object of the program, depth first (nothing while it has not registered)."""
    app = application(app_name)
    if app is None:
        return
    for obj, _ in _walk(app):
        if _showing(obj):
            yield obj


def text_of(obj):
    """What the object shows: its text when it has one, else its name."""
    try:
        text = obj.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return obj.name
    except Exception:
        return obj.name


def press(obj):
    """Runs the object's first action (press, click, toggle)."""
    action = obj.queryAction()
    if action.nActions < 1:
        raise RuntimeError("%s has no action" % obj.name)
    return action.doAction(0)


def _wait(app_name, name, role, timeout, want_present=True, showing=True):
    deadline = time.monotonic() + timeout
    while True:
        obj = find(app_name, name, role, showing)
        if (obj is not None) == want_present:
            return obj if want_present else True
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def dump(app_name, out=sys.stdout):
    app = application(app_name)
    if app is None:
        return False
    for obj, depth in _walk(app):
        try:
            flag = "" if _showing(obj) else " (hidden)"
            out.write("%s[%s] %r%s\n" % ("  " * depth, obj.getRoleName(), obj.name, flag))
        except Exception:
            continue
    return True


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="nuvar", help="the application's accessible name")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds to wait for a match")
    parser.add_argument("command", choices=["wait", "gone", "text", "press", "dump"])
    parser.add_argument("name", nargs="?")
    parser.add_argument("--role")
    parser.add_argument("--hidden", action="store_true", help="hidden objects count as well")
    args = parser.parse_args(argv)

    if args.command == "dump":
        found = _wait_for_app(args.app, args.timeout)
        return 0 if found and dump(args.app) else 1
    if not args.name:
        parser.error("%s needs a NAME" % args.command)
    if args.command == "gone":
        return 0 if _wait(args.app, args.name, args.role, args.timeout, want_present=False) else 1

    obj = _wait(args.app, args.name, args.role, args.timeout, showing=not args.hidden)
    if obj is None:
        sys.stderr.write("a11y: no %sobject named %r in %s\n" % ("" if args.hidden else "shown ", args.name, args.app))
        return 1
    if args.command == "text":
        print(text_of(obj))
    elif args.command == "press":
        press(obj)
    return 0


def _wait_for_app(app_name, timeout):
    deadline = time.monotonic() + timeout
    while application(app_name) is None:
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.2)
    return True


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
