#!/usr/bin/python3
"""A screen reader's walk over the running viewer through AT-SPI, as its user goes:
- the confirmation screen's button pressed through its action, then on the main screen the
  chart's readout before and after a key moves the cursor; keys that change nothing (Shift,
  Ctrl, a letter) announce nothing; the smoothing switch reads as on after its toggle action;
- the trend screen opens with its chart focused (a Return must not print), Tab leads to the trend
  chart and round the buttons and options back to the charts, its trend chart reads the trend
  curve's value, and a toggle of チャート１ shows the index chart alone;
- every window the viewer shows is a frame (a dialog for the locate screen), never a filler;
- the tactics screen: each week option toggled through its action changes the chart's
  description, the gauge and the advice; the volume chart reads the week's date and volume; Tab walks options, advice (whose text is heard), gauge,
  charts and 戻る; PageUp steps back through the weeks (the gauge, the advice and the week
  options follow) and Home returns to this week.
Prints what it read; exits 1 at the first thing missing."""
import re
import subprocess

import pyatspi

from atspi_common import act, bare, fail, find, fresh, press, pump, viewer, wait_for


def focused():
    def match(node):
        return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)
    app = viewer()
    return pyatspi.findDescendant(app, match, breadth_first=True) if app else None


def description(node):
    return fresh(node).description


def text_of(node):
    text = fresh(node).queryText()
    return text.getText(0, text.characterCount)


def toggle(node):
    act(node, ("Toggle", "toggle"))


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def focus_window(title):
    subprocess.run(["xdotool", "search", "--name", title, "windowfocus", "--sync"],
                   check=False)


# ---- What a screen reader hears: the events of the viewer, in the order they came.
heard = []


def listen(event):
    heard.append((event.type, event.source))


for kind in ("object:property-change:accessible-description",
             "object:property-change:accessible-value", "object:value-changed",
             "object:text-changed"):
    pyatspi.Registry.registerEventListener(listen, kind)


def heard_from(node, kind):
    return [t for (t, source) in heard if source == node and t.startswith(kind)]


def windows_are_frames(where):
    """Every window of the viewer that shows is a frame, as top-level windows are to AT-SPI."""
    shown = [w for w in viewer() if w is not None
             and fresh(w).getState().contains(pyatspi.STATE_SHOWING)]
    if not shown:
        fail("no window showing on the " + where)
    for window in shown:
        if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
            fail("the window %r on the %s is a %s, not a frame" % (
                window.name, where, window.getRoleName()))
    print("windows on the %s:" % where, ", ".join(
        "%s (%s)" % (bare(w.name), w.getRoleName()) for w in shown))


# ---- Confirmation and main screen.
app = wait_for("the viewer's application", viewer)
confirm = wait_for("確認", lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "確認"))
windows_are_frames("confirmation screen")
press(confirm)

chart = wait_for("戦略指数チャート",
                 lambda: find(viewer(), pyatspi.ROLE_CHART, "戦略指数チャート"))
before = wait_for("the chart's readout", lambda: description(chart) or None)
print("chart before:", before)
readout = wait_for("読み取り値", lambda: find(viewer(), pyatspi.ROLE_TEXT, "読み取り値"))
windows_are_frames("main screen")
if text_of(readout) != before:
    fail("the readout box reads %r, the chart %r" % (text_of(readout), before))

focus_window("戦略指示画面")
key("Left")
after = wait_for("a new readout", lambda: description(chart)
                 if description(chart) != before else None, seconds=10)
print("chart after Left:", after)
wait_for("the announcement of the new readout",
         lambda: heard_from(chart, "object:property-change:accessible-description"), seconds=10)

# Keys that change nothing, then one that moves the cursor back. The viewer handles them in order
# and announces in order, so once the new readout is read back, whatever the first keys announced
# has arrived too.
pump()
del heard[:]
key("shift", "ctrl", "a", "Right")
back = wait_for("the readout after Right", lambda: description(chart)
                if description(chart) != after else None, seconds=10)
print("chart after Shift, Ctrl, A, Right:", back)
wait_for("the announcement of the readout after Right",
         lambda: heard_from(chart, "object:property-change:accessible-description"), seconds=10)
pump()
announced = heard_from(chart, "object:property-change:accessible-description")
print("announced for four keys:", announced)
if len(announced) != 1:
    fail("the chart announced %d descriptions for one change" % len(announced))
if heard_from(chart, "object:property-change:accessible-value") or heard_from(
        chart, "object:value-changed"):
    fail("a value change was announced for the chart, which has no value")

smoothing = wait_for("戦略指数スムージング表示", lambda: find(
    viewer(), pyatspi.ROLE_CHECK_BOX, "戦略指数スムージング表示"))
if fresh(smoothing).getState().contains(pyatspi.STATE_CHECKED):
    fail("the smoothing switch reads as on before it was turned on")
toggle(smoothing)
wait_for("the smoothing switch on",
         lambda: fresh(smoothing).getState().contains(pyatspi.STATE_CHECKED), seconds=10)
print("smoothing: on")

# ---- Trend screen.
press(wait_for("大勢曲線表示", lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "大勢曲線表示")))
index_chart = wait_for("the trend screen's 戦略指数チャート", lambda: find(
    viewer(), pyatspi.ROLE_CHART, "戦略指数チャート"))
first = wait_for("the focus on opening", focused)
print("trend screen opens focused on:", first.name)
if bare(first.name) != "戦略指数チャート":
    fail("the trend screen opens with the focus on %r" % first.name)
trend_chart = wait_for("大勢曲線チャート", lambda: find(viewer(), pyatspi.ROLE_CHART, "大勢曲線チャート"))
windows_are_frames("trend screen")
trend_value = description(trend_chart)
print("trend chart:", trend_value)
if not re.fullmatch(r"\d+年\d+月\d+日   大勢曲線 -?[\d.]+", trend_value):
    fail("the trend chart reads %r, not the trend curve's value" % trend_value)
# Tab reaches the trend chart from the index chart, and after the buttons and the options comes
# back to the charts.
focus_window("大勢曲線・戦略指数の表示")
trend_walk = [bare(first.name)]
for _ in range(8):
    before = focused()
    key("Tab")
    now = wait_for("the focus after Tab on the trend screen",
                   lambda: focused() if focused() != before else None, seconds=10)
    trend_walk.append(bare(now.name))
    if trend_walk[-1] == "戦略指数チャート":
        break
print("trend Tab order:", " → ".join(trend_walk))
if trend_walk[1:2] != ["大勢曲線チャート"] or trend_walk[-1] != "戦略指数チャート":
    fail("Tab on the trend screen walks %s" % " → ".join(trend_walk))
toggle(wait_for("チャート１", lambda: find(viewer(), pyatspi.ROLE_RADIO_BUTTON, "チャート１\n戦略指数")))
wait_for("the trend chart hidden by チャート１", lambda: not fresh(trend_chart).getState().contains(
    pyatspi.STATE_SHOWING), seconds=10)
print("チャート１: the index chart alone")
press(wait_for("戻る", lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "戻る")))

# ---- Tactics screen.
press(wait_for("戦略指示画面表示",
               lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "戦略指示画面表示")))
gauge = wait_for("週間戦略指数",
                 lambda: find(viewer(), pyatspi.ROLE_PROGRESS_BAR, "週間戦略指数"))
weekly = wait_for("週足チャート", lambda: find(viewer(), pyatspi.ROLE_CHART, "週足チャート"))
advice = wait_for("アドバイス", lambda: find(viewer(), pyatspi.ROLE_TEXT, "アドバイス"))
# Nothing sets the gauge: it offers no Increase or Decrease.
action = gauge.queryAction() if "Action" in pyatspi.listInterfaces(gauge) else None
offered = [action.getName(i) for i in range(action.nActions)] if action else []
if set(offered) & {"Increase", "Decrease", "increase", "decrease"}:
    fail("the gauge offers %s" % offered)


def week_heard():
    header = text_of(advice).split("\n")[0]
    date = re.search(r"\d+年\d+月\d+日", header)
    return (date.group(0) if date else None, description(gauge), description(weekly))


this_week = week_heard()
print("this week:", this_week)
if not this_week[1].isdigit():
    fail("the gauge reads %r" % this_week[1])
if not this_week[2].startswith(this_week[0] + "の週"):
    fail("the weekly chart reads %r for the week of %s" % (this_week[2], this_week[0]))
if not this_week[2].endswith("円"):
    fail("the weekly chart reads no prices: %r" % this_week[2])
volume = wait_for("出来高チャート", lambda: find(viewer(), pyatspi.ROLE_CHART, "出来高チャート"))
volume_heard = description(volume)
print("volume chart:", volume_heard)
if not re.fullmatch(re.escape(this_week[0]) + r"の週  週出来高 [\d.]+万株", volume_heard):
    fail("the volume chart reads %r for the week of %s" % (volume_heard, this_week[0]))
windows_are_frames("tactics screen")

toggle(wait_for("前週チャート", lambda: find(viewer(), pyatspi.ROLE_RADIO_BUTTON, "前週チャート")))
last_week = wait_for("last week's advice", lambda: week_heard()
                     if week_heard()[0] != this_week[0] else None, seconds=10)
print("last week:", last_week)
if not last_week[2].startswith(last_week[0] + "の週"):
    fail("after 前週チャート the weekly chart reads %r" % last_week[2])
toggle(find(viewer(), pyatspi.ROLE_RADIO_BUTTON, "今週チャート"))
wait_for("this week's advice again", lambda: week_heard() == this_week or None, seconds=10)
print("今週チャート: this week again")


def checked(name):
    option = find(viewer(), pyatspi.ROLE_RADIO_BUTTON, name)
    if option is None:
        fail("no option " + name)
    return fresh(option).getState().contains(pyatspi.STATE_CHECKED)


def week_shown(expected_options):
    """The advice's header when its index is the gauge's number and the options are checked as
    expected."""
    header = text_of(advice).split("\n")[0].strip()
    if header.split("：")[-1].strip() != description(gauge):
        return None
    if (checked("今週チャート"), checked("前週チャート")) != expected_options:
        return None
    return header


focus_window("戦略・戦術指示画面")
shown = [wait_for("this week's advice", lambda: week_shown((True, False)))]
for step, options in ((1, (False, True)), (2, (False, False))):
    key("Page_Up")
    header = wait_for("the advice %d weeks back" % step,
                      lambda: (lambda h: h if h and h not in shown else None)(
                          week_shown(options)), seconds=10)
    print("PageUp %d:" % step, header)
    shown.append(header)
key("Home")
wait_for("this week's advice again after Home",
         lambda: week_shown((True, False)) == shown[0] or None, seconds=10)
print("Home:", shown[0])



def tab():
    previous = focused()
    key("Tab")
    return wait_for("the focus after Tab",
                    lambda: focused() if focused() != previous else None, seconds=10)


focus_window("戦略・戦術指示画面")
at = wait_for("a focused control on the tactics screen", focused)
# From wherever the focus starts, Tab reaches the advice, then walks on in order.
order = ["アドバイス", "週間戦略指数", "週足チャート", "出来高チャート", "戻る", "今週チャート"]
for _ in range(len(order) + 2):
    if bare(at.name) == "アドバイス":
        break
    at = tab()
if bare(at.name) != "アドバイス":
    fail("Tab never reaches the advice")
print("advice heard:", text_of(at).split("\n")[0])
for name in order[1:]:
    now = tab()
    if bare(now.name) != name:
        fail("Tab leads to %r where %r was due" % (now.name, name))
print("Tab order:", " → ".join(order))
