#!/usr/bin/env python3
"""Writes claims.scn: the demo table (as demo.scn seats it), then one recorded hand in which the
other three seats make every kind of claim: chi (one completed with an honour), peng, exposed and
concealed kong, the fourth tile onto a peng, wind eggs of winds and of dragons, a fourth wind, a
honour stacked onto a wind egg and ting; the own seat declares ting; East wins on a discard and the
hands are laid open.

    tools/tableserver/make_claims.py > tools/tableserver/scenarios/claims.scn

The hand starts after the line "# The claims hand.", so that it can follow another scenario's
hands. The other seats' concealed tiles are known only to the server: the script counts them, so
that every meld takes tiles a hand holds, and reveals what is left at the end."""

import os

OWN, WEST, SOUTH, EAST = 1, 2, 4, 8  # North (own), right, across, left
NAMES = {OWN: "North", WEST: "West (right)", SOUTH: "South (across)", EAST: "East (left)"}
CHI, PENG, KONG, CONCEALED_KONG, ADDED_KONG, HU, WIND_EGG, TING = 4, 8, 16, 32, 64, 128, 512, 2

# The own hand: three dealt groups of four and the dealer's two single draws.
OWN_DEAL = [[0x21, 0x22, 0x24, 0x25], [0x41, 0x42, 0x43, 0x46], [0x81, 0x81, 0x87, 0x88]]
OWN_SINGLES = [0x13, 0x29]
# What the other seats hold at the end, laid open four at a time.
REVEALED = {
    EAST: [0x44, 0x44, 0x45, 0x45],
    WEST: [0x26, 0x27, 0x28, 0x86],
    SOUTH: [0x23, 0x23, 0x23, 0x47, 0x48, 0x49, 0x89],
}

HERE = os.path.dirname(os.path.abspath(__file__))


class Hand:
    def __init__(self):
        self.out = []
        self.count = {OWN: 0, WEST: 0, SOUTH: 0, EAST: 0}
        self.own = []

    def say(self, line):
        self.out.append(line)

    def pause(self, ms):
        self.say(f"pause {ms}")

    def take(self, seat, n):
        self.count[seat] -= n
        assert self.count[seat] >= 0, (seat, self.count[seat])

    def draw(self, seat, code=0):
        self.count[seat] += 1
        if seat == OWN:
            self.own.append(code)
        self.say(f"send DrawTile seat {seat} value {code} 0 0 {code}")
        self.pause(500)

    def discard(self, seat, code):
        if seat == OWN:
            self.own.remove(code)
        self.take(seat, 1)
        self.say(f"# {NAMES[seat]} discards {code:#04x}")
        self.say(f"send Discard seat {seat} value 0 0 0 {code}")
        self.pause(700)

    def claim(self, seat, op, tiles, what, taken):
        self.take(seat, taken)
        self.say(f"# {NAMES[seat]}: {what}")
        self.say(f"send ClaimOperation seat {seat} value {op} {tiles[0]} {tiles[1]} {tiles[2]}")
        self.pause(1500)


def prelude():
    """demo.scn without its last step, the day-long pause."""
    with open(os.path.join(HERE, "scenarios", "demo.scn"), encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    assert lines[-1].startswith("pause ")
    lines[0] = "# Every kind of claim at every seat, after the demo table is seated (as in demo.scn):"
    lines[1] = "# written by tools/tableserver/make_claims.py. The lobby's account is \"demo\"."
    return lines[:-1] + ["pause 2000", ""]


def main():
    h = Hand()
    say = h.say
    say("# The claims hand. North (the own seat) deals.")
    say(f"send HandStart seat {OWN} value 3 4 2 5 body 16 u8 0")
    h.pause(1200)
    for group in OWN_DEAL:
        body = " ".join(f"body {16 + 2 * k} u8 {c & 15} body {17 + 2 * k} u8 {c >> 4}"
                        for k, c in enumerate(group))
        say(f"send Deal value 0 4 0 0 {body}")
        h.pause(700)
        h.own += group
        for seat in h.count:
            h.count[seat] += 4
    for seat, code in [(OWN, OWN_SINGLES[0]), (WEST, 0), (SOUTH, 0), (EAST, 0), (OWN, OWN_SINGLES[1])]:
        h.draw(seat, code)
    h.pause(1000)

    h.discard(OWN, 0x29)
    h.claim(WEST, CHI, (0x27, 0x28, 0x29), "chi", 2)
    h.discard(WEST, 0x85)
    h.claim(SOUTH, PENG, (0x85, 0x85, 0x85), "peng", 2)
    h.discard(SOUTH, 0x46)
    h.claim(EAST, KONG, (0x46, 0x46, 0x46), "exposed kong", 3)
    h.draw(EAST)  # the replacement, from the back of the wall
    h.discard(EAST, 0x22)

    h.draw(OWN, 0x17)
    h.claim(OWN, TING, (0, 0, 0), "ting", 0)
    h.discard(OWN, 0x17)
    h.draw(WEST)
    h.claim(WEST, CONCEALED_KONG, (0, 0, 0x26), "concealed kong", 4)
    h.draw(WEST)
    h.discard(WEST, 0x83)
    h.draw(SOUTH)
    h.claim(SOUTH, ADDED_KONG, (0, 0, 0x85), "the fourth tile onto the peng", 1)
    h.draw(SOUTH)
    h.discard(SOUTH, 0x44)
    h.draw(EAST)
    h.claim(EAST, WIND_EGG, (0x11, 0x12, 0x13), "wind egg of winds", 3)
    h.discard(EAST, 0x89)

    h.draw(OWN, 0x82)
    h.discard(OWN, 0x82)
    h.draw(WEST)
    h.claim(WEST, WIND_EGG, (0x15, 0x16, 0x17), "wind egg of dragons", 3)
    h.discard(WEST, 0x24)
    h.draw(SOUTH)
    h.claim(SOUTH, WIND_EGG, (0x11, 0x12, 0x13), "wind egg of winds", 3)
    h.discard(SOUTH, 0x48)
    h.draw(EAST, 0)
    h.claim(EAST, ADDED_KONG, (0, 0, 0x14), "North, the fourth wind", 1)
    h.draw(EAST)
    h.discard(EAST, 0x87)

    h.draw(OWN, 0x45)
    h.discard(OWN, 0x13)
    h.claim(EAST, CHI, (0x11, 0x12, 0x13), "chi completed with an honour, laid face down", 2)
    h.discard(EAST, 0x28)
    h.draw(WEST)
    h.claim(WEST, TING, (0, 0, 0), "ting", 0)
    h.discard(WEST, 0x49)
    h.draw(SOUTH)
    h.claim(SOUTH, ADDED_KONG, (0, 0, 0x11), "East stacked onto the wind egg", 1)
    h.draw(SOUTH)
    h.discard(SOUTH, 0x16)

    h.draw(OWN, 0x88)
    h.discard(OWN, 0x88)
    h.claim(EAST, HU, (0, 0, 0), "wins on North's discard", 0)
    for seat in (WEST, SOUTH, EAST):
        tiles = REVEALED[seat]
        assert len(tiles) == h.count[seat], (seat, h.count[seat])
        for k in range(0, len(tiles), 4):
            group = tiles[k:k + 4]
            values = [0] * (4 - len(group)) + list(reversed(group))
            say(f"send RevealTiles seat {seat} value {' '.join(map(str, values))}")
    h.pause(4000)
    say("pause 86400000")
    print("\n".join(prelude() + h.out))


if __name__ == "__main__":
    main()
