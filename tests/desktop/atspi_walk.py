#!/usr/bin/python3
"""A screen reader's walk over the running viewer through AT-SPI: from the confirmation screen
to the main screen, the main chart's readout before and after a key moves the cursor, then
戦略指示画面表示 pressed through its action, the gauge's value on the tactics screen, and the
gauge, advice text and week options as PageUp steps back through the weeks and Home returns.
Prints what it read; exits 1 at the first thing missing."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("atspi walk: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        # Events from the viewer arrive while the walk waits.
        while GLib.MainContext.default().iteration(False):
            pass
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("not found: " + what)


def viewer():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "soramina":
            return app
    return None


def find(root, role, name):
    def match(node):
        return (node is not None and node.getRole() == role
                and node.name.replace(" ", "").replace("\u3000", "") == name
                and node.getState().contains(pyatspi.STATE_SHOWING))
    return pyatspi.findDescendant(root, match, breadth_first=True)


def description(node):
    # The registry may hold the text it read first; the walk wants what the viewer says now.
    node.clear_cache()
    return node.description


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    fail("no press action on " + button.name)


app = wait_for("the viewer's application", viewer)
confirm = wait_for("確認", lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "確認"))
press(confirm)

chart = wait_for("戦略指数チャート",
                 lambda: find(viewer(), pyatspi.ROLE_CHART, "戦略指数チャート"))
before = wait_for("the chart's readout", lambda: description(chart) or None)
print("chart before:", before)

# What a screen reader hears: the chart's changes announced as they happen.
announced = []


def announce(event):
    if event.source == chart:
        announced.append(event.type)


pyatspi.Registry.registerEventListener(announce, "object:property-change:accessible-description")
subprocess.run(["xdotool", "search", "--name", "戦略指示画面", "windowfocus", "--sync"],
               check=False)
subprocess.run(["xdotool", "key", "Left"], check=True)
after = wait_for("a new readout", lambda: description(chart)
                 if description(chart) != before else None, seconds=10)
print("chart after Left:", after)
wait_for("the announcement of the new readout", lambda: announced or None, seconds=10)
print("announced:", announced[0])

press(wait_for("戦略指示画面表示",
               lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "戦略指示画面表示")))
gauge = wait_for("週間戦略指数",
                 lambda: find(viewer(), pyatspi.ROLE_PROGRESS_BAR, "週間戦略指数"))
value = gauge.queryValue().currentValue
if not 0 <= value <= 100:
    fail("gauge value out of range: %r" % value)
print("gauge:", value)


def find_role(root, role):
    def match(node):
        return (node is not None and node.getRole() == role
                and node.getState().contains(pyatspi.STATE_SHOWING))
    return pyatspi.findDescendant(root, match, breadth_first=True)


advice = wait_for("the advice text", lambda: find_role(viewer(), pyatspi.ROLE_TEXT))


def advice_header():
    text = advice.queryText()
    return text.getText(0, text.characterCount).splitlines()[0].strip()


def gauge_value():
    gauge.clear_cache()
    return gauge.queryValue().currentValue


def checked(name):
    option = find(viewer(), pyatspi.ROLE_RADIO_BUTTON, name)
    if option is None:
        fail("no option " + name)
    return option.getState().contains(pyatspi.STATE_CHECKED)


def week_shown(expected_options):
    """The header's index is the gauge's value, and the options are checked as expected."""
    header = advice_header()
    index = float(header.split("：")[-1])
    if gauge_value() != index:
        return None
    if (checked("今週チャート"), checked("前週チャート")) != expected_options:
        return None
    return header


this_week = wait_for("this week's advice", lambda: week_shown((True, False)))
print("this week:", this_week)
subprocess.run(["xdotool", "search", "--name", "戦略・戦術指示画面", "windowfocus", "--sync"],
               check=False)
headers = [this_week]
for step, options in ((1, (False, True)), (2, (False, False))):
    subprocess.run(["xdotool", "key", "Page_Up"], check=True)
    header = wait_for("the advice %d weeks back" % step,
                      lambda: (lambda h: h if h and h not in headers else None)(
                          week_shown(options)), seconds=10)
    print("PageUp %d:" % step, header, "gauge", gauge_value())
    headers.append(header)
subprocess.run(["xdotool", "key", "Home"], check=True)
wait_for("this week's advice again",
         lambda: week_shown((True, False)) == this_week or None, seconds=10)
print("Home:", advice_header())
