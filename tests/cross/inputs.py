#!/usr/bin/env python3
"""Writes the inputs the tool on another architecture is held to the native one with:
  inputs.py DIR
  DIR/days         every day of the Great Cycle and 1,000 on either side, one date a line, in
                   every spelling the tool reads (eras in any case or none, ISO 8601 dates)
  DIR/long_counts  every Long Count of the cycle, 0.0.0.0.0 to 13.0.0.0.0
  DIR/hostile      300,000 lines a script or an attacker might send: bytes of every value,
                   numbers at and past the 32-bit limits, lines past 4,096 bytes, carriage
                   returns, half-written dates; the last without its newline
The dates come from the calendar's rules (days from the civil date, by floor division), not
from the tool. Seeded, so every run writes the same files."""

import os
import random
import sys

START_DAY = 583_863   # the day number of 0.0.0.0.0
CYCLE = 1_872_000
MARGIN = 1_000
UNIX_EPOCH_DAY = 2_440_588  # the day number of 1 January 1970


def civil_from_day_number(day_number):
    """(year, month, day) of the proleptic Gregorian calendar, astronomical years."""
    z = day_number - UNIX_EPOCH_DAY + 719_468
    era = z // 146_097
    doe = z - era * 146_097
    yoe = (doe - doe // 1460 + doe // 36_524 - doe // 146_096) // 365
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
    mp = (5 * doy + 2) // 153
    day = doy - (153 * mp + 2) // 5 + 1
    month = mp + 3 if mp < 10 else mp - 9
    return yoe + era * 400 + (month <= 2), month, day


AD_WORDS = ["A.D.", "AD", "a.d.", "ad", "Ad", ""]
BC_WORDS = ["B.C.", "BC", "b.c.", "bc", "bC"]


def date_line(i, year, month, day):
    if i % 11 == 0:
        sign = "-" if year < 0 else ""
        return f"{sign}{abs(year):04d}-{month:02d}-{day:02d}"
    if year <= 0:
        return f"{month} {day} {1 - year} {BC_WORDS[i % len(BC_WORDS)]}"
    era = AD_WORDS[i % len(AD_WORDS)]
    return f"{month} {day} {year} {era}" if era else f"{month} {day} {year}"


def write_days(path):
    with open(path, "w") as out:
        for i, n in enumerate(range(START_DAY - MARGIN, START_DAY + CYCLE + MARGIN + 1)):
            out.write(date_line(i, *civil_from_day_number(n)) + "\n")


def write_long_counts(path):
    with open(path, "w") as out:
        for elapsed in range(CYCLE + 1):
            places = []
            for value in (144_000, 7_200, 360, 20, 1):
                places.append(elapsed // value)
                elapsed %= value
            out.write(".".join(map(str, places)) + "\n")


# How often each kind of line below comes, in per cent.
KIND_WEIGHTS = [15, 10, 1, 10, 10, 10, 10, 8, 1, 5, 20]


def hostile_line(rng):
    kind = rng.choices(range(len(KIND_WEIGHTS)), KIND_WEIGHTS)[0]
    if kind == 0:  # any bytes but the newline
        return bytes(rng.choice([b for b in range(256) if b != 10])
                     for _ in range(rng.randrange(60)))
    if kind == 1:  # numbers at and past the limits of 32 bits
        edge = [0, 1, -1, 2**31 - 1, -2**31, 2**31, 2**32, 10**19, -10**30]
        words = [str(rng.choice(edge)) for _ in range(3)]
        return (" ".join(words) + rng.choice(["", " BC", " AD"])).encode()
    if kind == 2:  # past the length limit, or just at it
        length = 70_000 if rng.random() < 0.01 else rng.choice([4095, 4096, 4097, 5000])
        return (b"1 1 2000 " + b"x" * length)[:length]
    if kind == 3:  # carriage returns, tabs and blanks where they may or may not go
        return rng.choice([b"1 1 2000\r", b"1\t1\t2000", b"  3 21 2000 AD", b"3 21 2000\r\r",
                           b"\r", b"3  21 2000", b"3 21 2000 ", b"\t", b""])
    if kind == 4:  # half-written and overlong dates
        text = f"{rng.randrange(-30, 30)} {rng.randrange(-40, 40)} {rng.randrange(-9999, 99999)}"
        return text[:rng.randrange(len(text) + 1)].encode() + rng.choice([b"", b" B.", b" A.D"])
    if kind == 5:  # ISO dates of any shape
        return rng.choice([f"{rng.randrange(-99999, 99999)}-{rng.randrange(0, 14):02d}-"
                           f"{rng.randrange(0, 33):02d}", "2000-1-1", "2000/03/21",
                           "+2000-03-21", "-0000-01-01", "000000002000-03-21",
                           "2000-03-21T00:00"]).encode()
    if kind == 6:  # Long Counts of any shape, for the long-count reader
        places = [str(rng.choice([0, 1, 12, 13, 17, 18, 19, 20, 99, -1]))
                  for _ in range(rng.choice([4, 5, 5, 5, 6]))]
        return ".".join(places).encode()
    if kind == 7:  # control bytes and broken UTF-8 inside a date
        junk = bytes([rng.choice([0, 1, 7, 8, 27, 127, 0x80, 0xc3, 0xff])])
        return b"3 21 " + junk + b"2000 AD"
    if kind == 8:  # a byte-order mark away from the start
        return b"\xef\xbb\xbf1 1 2000"
    if kind == 9:  # many leading zeros
        return f"{'0' * rng.randrange(30)}3 21 {'0' * rng.randrange(30)}2000 bc".encode()
    year = rng.randrange(1, 6000)  # dates of history, read the fast way
    return f"{rng.randrange(1, 13)} {rng.randrange(1, 29)} {year} {rng.choice(BC_WORDS + AD_WORDS)}".strip().encode()


def write_hostile(path):
    rng = random.Random(25)
    with open(path, "wb") as out:
        out.write(b"\xef\xbb\xbf")
        lines = [hostile_line(rng) for _ in range(300_000)]
        out.write(b"\n".join(lines))  # the last line without its newline


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_days(os.path.join(folder, "days"))
    write_long_counts(os.path.join(folder, "long_counts"))
    write_hostile(os.path.join(folder, "hostile"))


if __name__ == "__main__":
    main()
