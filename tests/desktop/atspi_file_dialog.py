#!/usr/bin/python3
"""A screen reader on the file dialog of the locate screen: after 検索, the dialog's list reads a
file's size in KB and a folder's type as フォルダー, the Japanese it shows (Qt's own model says
"KiB" and "Folder"); キャンセル closes the dialog and leaves the locate screen.
The viewer runs on an installation whose data folder has no COMTYPE.TBL beside the advice
texts. Prints what it read; exits 1 at the first thing missing."""
import re

import pyatspi

from atspi_common import bare, fail, find, press, viewer, wait_for


def cells(root):
    found = []
    pyatspi.findAllDescendants(root, lambda node: node is not None and node.getRole() in (
        pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM) and found.append(bare(node.name)))
    return found


def heard(dialog):
    names = cells(dialog)
    sizes = [n for n in names if re.fullmatch(r"[\d.,]+KB", n)]
    return (sizes, names) if sizes and "フォルダー" in names else None


wait_for("the viewer's application", viewer)
locate = wait_for("the locate screen", lambda: find(viewer(), pyatspi.ROLE_DIALOG,
                                                    "[ﾌｧｲﾙを開く]ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ"))
press(wait_for("検索", lambda: find(locate, pyatspi.ROLE_PUSH_BUTTON, "検索")))
dialog = wait_for("the file dialog", lambda: find(viewer(), pyatspi.ROLE_DIALOG, "開く"))
sizes, names = wait_for("a size in KB and the type フォルダー in the file dialog",
                        lambda: heard(dialog))
print("file dialog reads sizes", sizes, "and フォルダー")
for english in ("KiB", "Folder", "bytes"):
    if any(english in name for name in names):
        fail("the file dialog reads %r" % [n for n in names if english in n])
press(wait_for("the file dialog's キャンセル",
               lambda: find(dialog, pyatspi.ROLE_PUSH_BUTTON, "キャンセル")))
wait_for("the file dialog closed",
         lambda: find(viewer(), pyatspi.ROLE_DIALOG, "開く") is None, seconds=10)
wait_for("the locate screen after the file dialog",
         lambda: find(viewer(), pyatspi.ROLE_PUSH_BUTTON, "検索"), seconds=10)
print("キャンセル closes the file dialog")
