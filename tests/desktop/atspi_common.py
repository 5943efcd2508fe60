"""What the screen-reader walks over the running viewer share: finding its objects through
AT-SPI, waiting for them and acting on them."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("atspi walk: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    # Events from the viewer arrive while the walk waits.
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = find()
        if found is not None and found is not False:
            return found
        time.sleep(0.2)
    fail("not found: " + what)


def viewer():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "soramina":
            return app
    return None


def bare(name):
    return name.replace(" ", "").replace("\u3000", "")


def find(root, role, name):
    def match(node):
        return (node is not None and node.getRole() == role
                and bare(node.name) == name
                and node.getState().contains(pyatspi.STATE_SHOWING))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def fresh(node):
    # The registry may hold what it read first; the walk wants what the viewer says now.
    node.clear_cache()
    return node


def act(node, names):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail("no %s action on %s" % ("/".join(names), node.name))


def press(button):
    act(button, ("Press", "press", "click"))
