#!/usr/bin/env python3
"""Expected local dates and times from Python's zoneinfo, an implementation independent of
the core's, reading the system's compiled zone files.

Prints one line per checked instant: `zone instant_ms YYYY-MM-DD hour minute`. The
instants are, for every zone and link named on stdin (one per line): one minute before,
at, and one minute after every change of offset from 1900 to 2100, plus random instants
over the same years. Changes are read from the compiled files' own transition lists up to
their last listed one and found by search beyond it (where the files hold a rule instead).

Usage: tz_oracle.py VERSION [--sample N] [--random N] [--seed S]
Exits 3 when zoneinfo is missing or the system data is not VERSION: the caller skips.
"""
import argparse
import os
import random
import struct
import sys
from datetime import datetime, timedelta, timezone

try:
    import zoneinfo
except ImportError:  # pragma: no cover
    print("python has no zoneinfo", file=sys.stderr)
    sys.exit(3)

LO = int(datetime(1900, 1, 1, tzinfo=timezone.utc).timestamp())
HI = int(datetime(2101, 1, 1, tzinfo=timezone.utc).timestamp())
EPOCH = datetime(1970, 1, 1, tzinfo=timezone.utc)


def system_version():
    for base in zoneinfo.TZPATH:
        path = os.path.join(base, "tzdata.zi")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                first = f.readline().strip()
            if first.startswith("# version "):
                return base, first[len("# version "):]
    return None, None


def listed_transitions(path):
    """Transition times (UTC seconds) listed in a TZif file's 64-bit section, and whether
    its closing rule (the footer) still changes the offset."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"TZif":
        return [], True
    footer = data.rstrip(b"\n").rsplit(b"\n", 1)[-1]
    changing = data[4] == 0 or b"," in footer

    def counts(at):
        return struct.unpack(">6l", data[at + 20:at + 44])

    isutc, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    if data[4] == 0:  # version 1: 32-bit times only
        return list(struct.unpack(">%dl" % timecnt, data[44:44 + 4 * timecnt])), changing
    at = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isutc
    isutc, isstd, leap, timecnt, typecnt, charcnt = counts(at)
    return list(struct.unpack(">%dq" % timecnt, data[at + 44:at + 44 + 8 * timecnt])), changing


def offset(zone, t):
    return (EPOCH + timedelta(seconds=t)).astimezone(zone).utcoffset()


def searched_transitions(zone, start, end, step=20 * 86400):
    """Changes of offset in (start, end], found by stepping and bisecting."""
    found = []
    t, off = start, offset(zone, start)
    while t < end:
        nxt = min(t + step, end)
        o = offset(zone, nxt)
        if o != off:
            a, b = t, nxt
            while b - a > 1:
                m = (a + b) // 2
                if offset(zone, m) == off:
                    a = m
                else:
                    b = m
            found.append(b)
            off = offset(zone, b)
            t = b
            continue
        t = nxt
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("version")
    ap.add_argument("--sample", type=int, default=0, help="check only every Nth name (0: all)")
    ap.add_argument("--random", type=int, default=200, help="random instants per name")
    ap.add_argument("--seed", type=int, default=20261215)
    args = ap.parse_args()

    base, version = system_version()
    if version != args.version:
        print(f"system zone data is {version}, not {args.version}", file=sys.stderr)
        sys.exit(3)

    names = [line.strip() for line in sys.stdin if line.strip()]
    if args.sample > 1:
        names = names[::args.sample]
    rng = random.Random(args.seed)
    out = sys.stdout
    write = out.write
    for name in names:
        zone = zoneinfo.ZoneInfo(name)
        listed, changing = listed_transitions(os.path.join(base, name))
        listed = [t for t in listed if LO <= t <= HI]
        last = max([LO] + listed)
        changes = listed + (searched_transitions(zone, last, HI) if changing else [])
        points = set()
        for t in changes:
            points.update((t - 60, t, t + 60))
        points.update(rng.randrange(LO, HI) for _ in range(args.random))
        for t in sorted(points):
            local = (EPOCH + timedelta(seconds=t)).astimezone(zone)
            # Milliseconds inside the second must not change the answer.
            ms = t * 1000 + rng.randrange(1000)
            write(f"{name} {ms} {local.year:04d}-{local.month:02d}-{local.day:02d} {local.hour} {local.minute}\n")
    out.flush()


if __name__ == "__main__":
    main()
