#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tiktora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running clock as a screen reader does, through the desktop's accessibility bus
(AT-SPI): the objects of its windows, and the events it sends.

  screen_reader.py tree PID         one line for each object of the program's windows:
                                    role, name, description, and "focused" when it has the focus
  screen_reader.py listen PID FILE  appends one line for each event the program sends, until
                                    stopped: the event's type, then the object's name and
                                    description
  screen_reader.py press PID NAME   presses the button of that name, as a screen reader's command
                                    does, without moving the keyboard focus
"""

import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application of pid {pid} on the accessibility bus")


def objects(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from objects(child)


def line(node):
    focused = node.getState().contains(pyatspi.STATE_FOCUSED)
    return "\t".join([node.getRoleName(), node.name, node.description, "focused" if focused else ""])


def tree(pid):
    for node in objects(application(pid)):
        print(line(node))


def listen(pid, path):
    with open(path, "a", encoding="utf-8", buffering=1) as out:
        def record(event):
            source = event.source
            if source is not None and source.get_process_id() == pid:
                out.write("\t".join([event.type, source.name, source.description]) + "\n")

        pyatspi.Registry.registerEventListener(record, "object", "window")
        out.write("listening\n")
        pyatspi.Registry.start()


def press(pid, name):
    for node in objects(application(pid)):
        if node.getRoleName() == "push button" and node.name == name:
            node.queryAction().doAction(0)
            return
    sys.exit(f"no button named {name}")


if __name__ == "__main__":
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "tree":
        tree(pid)
    elif command == "listen":
        listen(pid, sys.argv[3])
    elif command == "press":
        press(pid, sys.argv[3])
    else:
        sys.exit(__doc__)
