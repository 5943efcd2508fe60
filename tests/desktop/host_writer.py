#!/usr/bin/python3
"""The host's weekly update of the date file and the price file, written as a host writes them.
As a module: the demo's state some weeks later (the 300-week window moved on, each new week's
prices its own), and its files saved in a folder. As a program:
    host_writer.py WAY SNAPSHOT_DIR DATA_DIR
writes the date file, then the price file of SNAPSHOT_DIR over those of DATA_DIR in one of the
ways of WAYS, with pauses inside the write far shorter than the viewer's quiet time."""
import datetime
import os
import struct
import sys
import time

DATES = "date.wek"
PRICES = os.path.join("w", "1", "w1004")
RECORD_BYTES = 26
# A host's pause inside one update: far shorter than the viewer's quiet time of 2 s.
PAUSE = 0.3


def later_snapshot(dates, prices, weeks):
    """The date and price files (bytes) `weeks` weeks after the given ones: each week the oldest
    slot leaves, and a new week comes 7 days after the last, its open, high, low and close all a
    step away from the last close (up and down by turns), its volume the last one's."""
    lines = dates.split(b"\n")
    while lines and not lines[-1].strip():
        lines.pop()
    last = datetime.datetime.strptime("20" + lines[-1].strip().decode(), "%Y%m%d").date()
    for k in range(weeks):
        lines.pop(0)
        last += datetime.timedelta(days=7)
        lines.append(last.strftime("%y%m%d").encode() + b"\r")
        record = bytearray(prices[-RECORD_BYTES:])
        (close,) = struct.unpack_from("<f", record, 12)
        step = close * (1.03 if k % 2 == 0 else 0.985)
        struct.pack_into("<4f", record, 0, step, step, step, step)
        prices = prices[RECORD_BYTES:] + bytes(record)
    return b"\n".join(lines) + b"\n", prices


def read_files(data_dir):
    with open(os.path.join(data_dir, DATES), "rb") as dates, \
            open(os.path.join(data_dir, PRICES), "rb") as prices:
        return dates.read(), prices.read()


def save(folder, dates, prices):
    """The snapshot as a data folder of its own, with the host type of the demo."""
    os.makedirs(os.path.join(folder, os.path.dirname(PRICES)), exist_ok=True)
    for name, data in ((DATES, dates), (PRICES, prices), ("COMTYPE.TBL", b"4\r\n")):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)


def write_file(path, data, mode="wb"):
    with open(path, mode) as file:
        file.write(data)


def in_place_in_chunks(path, data):
    with open(path, "r+b", buffering=0) as file:
        for at in range(0, len(data), 1000):
            file.write(data[at:at + 1000])
            time.sleep(PAUSE)
        file.truncate(len(data))


def by_rename(path, data):
    fresh = path + ".new"
    write_file(fresh, data[:len(data) // 2])
    time.sleep(PAUSE)
    write_file(fresh, data[len(data) // 2:], "ab")
    os.rename(fresh, path)


def truncate_then_write(path, data):
    write_file(path, b"")
    time.sleep(PAUSE)
    write_file(path, data)


def delete_then_create(path, data):
    os.remove(path)
    time.sleep(PAUSE)
    write_file(path, data[:100])
    time.sleep(PAUSE)
    write_file(path, data[100:], "ab")


WAYS = {
    "in place in chunks": in_place_in_chunks,
    "by rename": by_rename,
    "truncate then write": truncate_then_write,
    "delete then create": delete_then_create,
}


def write(way, snapshot_dir, data_dir):
    """The date file first, then the price file, as a host closing a week does."""
    dates, prices = read_files(snapshot_dir)
    WAYS[way](os.path.join(data_dir, DATES), dates)
    time.sleep(PAUSE)
    WAYS[way](os.path.join(data_dir, PRICES), prices)


if __name__ == "__main__":
    write(*sys.argv[1:4])
