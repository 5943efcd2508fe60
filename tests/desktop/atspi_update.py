#!/usr/bin/python3
"""The host's weekly update reaching the running viewer, as a screen reader hears it. Run in the
viewer's program folder, a copy of the demo installation, with the viewer on its confirmation
screen:
    atspi_update.py SORAMINA_CLI WORK_DIR
After the confirmation, the main screen; then the host writes later weeks over the demo's date
and price files, each in one of the ways a host writes (host_writer.py beside this script, a
process of its own). After each, the main screen says it updated to that week, its cursor stays
on the week it was on, and one step right reads the new last week. At every look (several a
second, while the host writes and after), every text read (the screen's description, the readout
box and the chart's description) is one that a whole week the host wrote gives, as soramina-cli
reads it from that week's files, and never only of weeks before one already read: a date file
read beside a price file of another week reads as none of them. Last, F5 with a cut price file
gives one line that names the price file and leaves the screen's texts as they were.
Prints what it read; exits 1 at the first thing missing or wrong."""
import atexit
import os
import subprocess
import sys
import time

import pyatspi

import host_writer
from atspi_common import bare, fail, find, fresh, press, pump, viewer, wait_for

# Longer than the viewer's quiet time (2 s) and one check interval (3 s): each week is read on
# its own, by the change notification or by the regular check.
BETWEEN_WEEKS = 5.5
# A bound for a hang only: a week is read after the quiet time.
GENEROUS = 60

cli, work = sys.argv[1:3]
install = os.getcwd()
data = os.path.join(install, "hostdata")


def run_cli(folder, *args):
    return subprocess.run([cli, "--install-dir", install, "--data-dir", folder, *args],
                          check=True, capture_output=True, text=True).stdout


def texts_of_week(folder):
    """What the main screen may read of the week in `folder`: its notice, the last bar's
    readout, as on loading, the readout of the week before, where the cursor stays when the week
    arrives (on the last bar's date before the update), and of the last week, where one step
    right brings the cursor."""
    info = dict(line.split("=", 1) for line in run_cli(folder, "info").splitlines())
    date = "%d年%d月%d日" % tuple(int(info[k]) for k in (
        "savedYearText", "savedMonthText", "savedDayText"))
    return {"notice": "データを更新しました（%sの週まで）" % date,
            "last bar": run_cli(folder, "readout").rstrip("\n"),
            "week before": run_cli(folder, "readout", "--bar", "299").rstrip("\n"),
            "last week": run_cli(folder, "readout", "--bar", "300").rstrip("\n")}


# ---- The weeks the host writes: the demo's own (week 0), then one later week for each way.
ways = list(host_writer.WAYS)
demo = host_writer.read_files(data)
weeks = []
for k in range(len(ways) + 1):
    folder = os.path.join(work, "week-%d" % k)
    host_writer.save(folder, *host_writer.later_snapshot(*demo, k))
    weeks.append(dict(texts_of_week(folder), folder=folder))
    print("week %d:" % k, weeks[-1]["notice"], "/", weeks[-1]["last week"])
# The weeks each text is one of: a week's readout reads alike in every week that holds it.
owners = {}
for k, week in enumerate(weeks):
    for key in ("notice", "last bar", "week before", "last week"):
        owners.setdefault(week[key], set()).add(k)
notice_of = {week["notice"]: k for k, week in enumerate(weeks)}
if len(notice_of) != len(weeks):
    fail("two weeks end on one date")

# ---- The main screen, reached as the walk reaches it.
wait_for("the viewer's application", viewer)
press(wait_for("確認", lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "確認")))
screen = wait_for("戦略指示画面", lambda: find(viewer(), pyatspi.ROLE_FRAME, "戦略指示画面"))
chart = wait_for("戦略指数チャート", lambda: find(screen, pyatspi.ROLE_CHART, "戦略指数チャート"))
readout = wait_for("読み取り値", lambda: find(screen, pyatspi.ROLE_TEXT, "読み取り値"))
own_description = fresh(screen).description


def text_of(node):
    text = fresh(node).queryText()
    return text.getText(0, text.characterCount)


newest = 0  # the latest week that a text read can only be of
notices = set()  # the weeks whose notice was read
looks = 0


def check(what, text):
    """Fails on a text of no whole week, or only of weeks before one already read."""
    global newest
    if what.startswith("description") and text == own_description:
        return
    of_weeks = owners.get(text)
    if of_weeks is None:
        fail("the %s reads %r, which is no whole week's" % (what, text))
    if max(of_weeks) < newest:
        fail("the %s reads %r of weeks %s after week %d was read" % (
            what, text, sorted(of_weeks), newest))
    newest = max(newest, min(of_weeks))
    if text in notice_of:
        notices.add(notice_of[text])


def look():
    """Reads the main screen's texts and checks each; returns them."""
    global looks
    pump()
    looks += 1
    shown = {"description": fresh(screen).description,
             "readout": text_of(readout), "chart": fresh(chart).description}
    for what, text in shown.items():
        check(what, text)
    return shown


def reads(text):
    """Whether the readout box and the chart read `text`."""
    shown = look()
    return shown["readout"] == text and shown["chart"] == text


first = look()
if first["readout"] != weeks[0]["last bar"] or first["chart"] != weeks[0]["last bar"]:
    fail("the main screen reads %r, not the demo's last bar" % first)
print("main screen:", first["readout"])
subprocess.run(["xdotool", "search", "--name", "戦略指示画面", "windowfocus", "--sync"],
               check=False)

# A failing look ends the walk while a writer may still run: it is ended with it, so that it
# writes nothing into the folder being removed.
writers = []
atexit.register(lambda: [w.kill() for w in writers if w.poll() is None])

for k, way in enumerate(ways, start=1):
    host = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__),
                                                          "host_writer.py"),
                             way, weeks[k]["folder"], data])
    writers.append(host)
    while host.poll() is None:
        look()
        time.sleep(0.1)
    if host.returncode != 0:
        fail("the host's write %s ended with %d" % (way, host.returncode))
    written = time.monotonic()
    # The cursor stays on its week, the last one before the update.
    wait_for("week %d, written %s, on the main screen" % (k, way),
             lambda: reads(weeks[k]["week before"]) and k in notices, seconds=GENEROUS)
    print("week %d, written %s: %s" % (k, way, weeks[k]["notice"]))
    subprocess.run(["xdotool", "key", "Right"], check=True)
    wait_for("the readout of week %d's last week" % k,
             lambda: reads(weeks[k]["last week"]), seconds=GENEROUS)
    print("  its last week:", weeks[k]["last week"])
    while time.monotonic() < written + BETWEEN_WEEKS:
        look()
        time.sleep(0.1)

# ---- F5 with the price file cut, both files long written as far as their times say (else F5
# would wait for the host, which may be between its two files).
before = look()
prices = os.path.join(data, host_writer.PRICES)
host_writer.write_file(prices, host_writer.read_files(weeks[-1]["folder"])[1][:200 * 26 + 3])
past = time.time() - 120
for name in (host_writer.DATES, host_writer.PRICES):
    os.utime(os.path.join(data, name), (past, past))
subprocess.run(["xdotool", "search", "--name", "戦略指示画面", "windowfocus", "--sync"],
               check=False)
subprocess.run(["xdotool", "key", "F5"], check=True)


def error_box():
    def match(node):
        return (node is not None and node.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and bare(node.name) == "エラーメッセージ")
    return pyatspi.findDescendant(viewer(), match, breadth_first=True)


box = wait_for("the message box of F5", error_box, seconds=GENEROUS)
line = wait_for("the message box's line", lambda: pyatspi.findDescendant(
    box, lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL
    and "。" in node.name))
message = line.name
print("F5 with a cut price file:", message)
if "\n" in message or "\r" in message:
    fail("the message of F5 is more than one line: %r" % message)
if "w/1/w1004" not in message:
    fail("the message of F5 does not name the price file: %r" % message)
after = look()
for what in ("readout", "chart"):
    if after[what] != before[what]:
        fail("after F5 the %s reads %r, not %r" % (what, after[what], before[what]))
press(wait_for("the message box's OK", lambda: pyatspi.findDescendant(
    box, lambda node: node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)))
wait_for("the message box closed", lambda: error_box() is None, seconds=10)
after = look()
if after["readout"] != before["readout"] or after["chart"] != before["chart"]:
    fail("after the message box the main screen reads %r, not %r" % (after, before))
print("the main screen after F5:", after["readout"])
print("looks at the main screen, each checked:", looks)
