"""Reads an application's accessible tree from the AT-SPI registry, or presses one of its objects.

  atspi_probe.py APP tree         one line per object: depth, role, name, description, focused, actions
  atspi_probe.py APP press NAME   runs the first action of the first object named NAME

Fields are separated by tabs. Exits with 1 when the application or the object is not found.
"""
import sys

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


def walk(accessible, depth=0):
    yield depth, accessible
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def line(depth, accessible):
    focused = accessible.getState().contains(pyatspi.STATE_FOCUSED)
    return "\t".join([str(depth), accessible.getRoleName(), accessible.name,
                      accessible.description, "focused" if focused else "",
                      ",".join(actions(accessible))])


def main(app_name, command, *arguments):
    app = application(app_name)
    if app is None:
        return 1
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
