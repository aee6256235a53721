# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an application's accessible tree from the AT-SPI registry, or presses one of its objects.

  atspi_probe.py APP tree         one line per object: depth, role, name, description, focused, actions
                                  and text (of an object with a text interface)
  atspi_probe.py APP press NAME   runs the first action of the first object named NAME
  atspi_probe.py APP key KEY HEARD
                                  presses KEY with xdotool, waits until an object of APP that
                                  reads as HEARD takes the focus (role, name and text, by tabs) and
                                  prints the last one that took it, as a screen reader hears of it

Fields are separated by tabs; a tab or newline inside a field reads as a space. Exits with 1 when the
application or the object is not found.
"""
import subprocess
import sys
import time

import pyatspi


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text(accessible):
    try:
        content = accessible.queryText()
    except NotImplementedError:
        return ""
    return content.getText(0, content.characterCount)


def field(value):
    return value.replace("\t", " ").replace("\n", " ")


def walk(accessible, depth=0):
    yield depth, accessible
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def line(depth, accessible):
    focused = accessible.getState().contains(pyatspi.STATE_FOCUSED)
    return "\t".join(field(value) for value in [
        str(depth), accessible.getRoleName(), accessible.name, accessible.description,
        "focused" if focused else "", ",".join(actions(accessible)), text(accessible)])


def heard(accessible):
    return "\t".join(field(value) for value in [
        accessible.getRoleName(), accessible.name, text(accessible)])


def key(app_name, key_name, expected):
    """Presses the key and waits, ten seconds at most, until an object of the application that
    reads as expected takes the focus; prints the last one that took it. A popup menu is no child
    of the application, so the tree never shows its items: a screen reader hears of them in
    these events."""
    from gi.repository import GLib
    last = [""]

    def on_focus(event):
        if event.detail1 == 1 and event.host_application is not None \
                and event.host_application.name == app_name:
            last[0] = heard(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    context = GLib.MainContext.default()
    subprocess.run(["xdotool", "key", key_name], check=True)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and last[0] != expected:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    print(last[0])
    return 0


def main(app_name, command, *arguments):
    app = application(app_name)
    if app is None:
        return 1
    if command == "key":
        return key(app_name, *arguments)
    if command == "tree":
        for depth, accessible in walk(app):
            print(line(depth, accessible))
        return 0
    for _, accessible in walk(app):
        if accessible.name == arguments[0] and actions(accessible):
            accessible.queryAction().doAction(0)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
