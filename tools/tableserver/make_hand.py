#!/usr/bin/env python3
"""Writes the scenario lines of one recorded hand at the demo table (own seat North, mask 1, the
dealer): the hand start, the deal in three groups and the five single draws, eight rounds of draws
and discards (the server discards for every seat, the own one included), the bao tile, a self-drawn
win by East and the reveal of the three other hands.

Where another seat discards a tile that North could peng (a pair in hand), or that North could chi
from the seat on its left (East), the server offers North the claim with pass beside it and waits
for the answer time. The server grants no claim: whether the player takes it or lets it pass, the
hand goes on as recorded.

    tools/tableserver/make_hand.py > hand.part

The tiles come from a shuffled set with a fixed seed, so the hand is the same on every run."""

import random

SEATS = [1, 2, 4, 8]  # North (own), West, South, East: seat index 0..3
NAMES = {1: "North", 2: "West", 4: "South", 8: "East"}
OWN = 1
DEALER = 1
DICE = (3, 4, 2, 5)
ROUNDS = 8
WINNER = 8
LEFT_OF_OWN = 8  # East sits on North's left: its discards may be taken for a chi
MOST_OFFERS = 3
OFFER_SECONDS = 6  # the answer time the offer carries (frame byte 100)
PASS, CHI, PENG = 1, 4, 8


def tile_set():
    codes = [0x10 | r for r in range(1, 8)]
    for suit in (0x20, 0x40, 0x80):
        codes += [suit | r for r in range(1, 10)]
    return [c for c in codes for _ in range(4)]


def sort_key(code):
    return (-(code >> 4), code & 15)


def choose_discard(hand):
    """The tile with the fewest neighbours: honours alone first, then loose suit tiles."""
    def score(code):
        same = hand.count(code)
        if code >> 4 == 1:
            return same * 3
        near = sum(1 for c in hand if c >> 4 == code >> 4 and c != code and abs((c & 15) - (code & 15)) <= 2)
        return same * 3 + near
    return min(sorted(hand, key=sort_key), key=score)


def chi_possible(hand, code):
    """A run of three with two tiles of the hand, for a suited tile."""
    if code >> 4 == 1:
        return False
    r, suit = code & 15, code & 0xF0
    has = lambda k: 1 <= k <= 9 and (suit | k) in hand
    return (has(r - 2) and has(r - 1)) or (has(r - 1) and has(r + 1)) or (has(r + 1) and has(r + 2))


def offer_mask(hand, code, discarder):
    mask = 0
    if hand.count(code) >= 2:
        mask |= PENG
    if discarder == LEFT_OF_OWN and chi_possible(hand, code):
        mask |= CHI
    return mask | PASS if mask else 0


def main():
    rng = random.Random(20261212)
    wall = tile_set()
    rng.shuffle(wall)
    hands = {s: [] for s in SEATS}
    out = []
    say = out.append
    say("# One recorded hand (written by tools/tableserver/make_hand.py): North (the own seat) deals;")
    say("# the server discards for every seat; East wins by self-draw and the hands are laid open.")
    say(f"send HandStart seat {DEALER} value {' '.join(map(str, DICE))} body 16 u8 0")
    say("pause 1200")
    # The deal: three groups of four to every seat; the frame carries the own seat's four.
    for g in range(3):
        for s in SEATS:
            hands[s] += [wall.pop() for _ in range(4)]
        own = hands[OWN][4 * g:4 * g + 4]
        body = " ".join(f"body {16 + 2 * k} u8 {c & 15} body {17 + 2 * k} u8 {c >> 4}"
                        for k, c in enumerate(own))
        say(f"send Deal value 0 4 0 0 {body}")
        say("pause 700")
    # The thirteenth tile of every seat, then the dealer's fourteenth.
    for s in SEATS + [DEALER]:
        code = wall.pop()
        hands[s].append(code)
        shown = code if s == OWN else 0
        say(f"send DrawTile seat {s} value {shown} 0 0 {shown}")
        say("pause 500")
    say("pause 1200")

    order = SEATS  # North, West, South, East, in seat-index order
    turn = 0  # the dealer discards first
    first = True
    offers = 0
    for rnd in range(ROUNDS * 4):
        s = order[turn]
        if not first:
            code = wall.pop()
            hands[s].append(code)
            shown = code if s == OWN else 0
            say(f"send DrawTile seat {s} value {shown} 0 0 {shown}")
            say("pause 600")
            if s == WINNER and rnd >= ROUNDS * 4 - 4:
                break
        first = False
        code = choose_discard(hands[s])
        hands[s].remove(code)
        say(f"# {NAMES[s]} discards {code:#04x}")
        say(f"send Discard seat {s} value 0 0 0 {code}")
        say("pause 700")
        mask = offer_mask(hands[OWN], code, s) if s != OWN else 0
        if mask and offers < MOST_OFFERS:
            offers += 1
            say(f"# North may claim it (ClaimOp {mask}); the server grants nothing and goes on.")
            say(f"send ClaimOffer seat {OWN} param {offers} value {mask} 0 0 0 "
                f"body 100 u8 {OFFER_SECONDS}")
            # Long enough for the countdown to run out and pass (a countdown of N acts N + 1 s on).
            say(f"pause {OFFER_SECONDS * 1000 + 2000}")
        if rnd == 9:
            say("# The bao tile shows.")
            say(f"send BaoTileEvent seat {OWN} value 0 1 {wall[0]} 0")
            say("pause 3500")
        turn = (turn + 1) % 4
    # East has drawn its winning tile.
    win = hands[WINNER][-1]
    say(f"# East wins by self-draw with {win:#04x}.")
    say(f"send ClaimOperation seat {WINNER} value 128 0 0 {win}")
    say("pause 1000")
    for s in SEATS[1:]:
        tiles = hands[s]
        # Four tiles a frame, taken from Value(3) down to Value(0).
        for k in range(0, len(tiles), 4):
            group = tiles[k:k + 4]
            values = [0] * (4 - len(group)) + list(reversed(group))
            say(f"send RevealTiles seat {s} value {' '.join(map(str, values))}")
    say("pause 4000")
    print("\n".join(out))


if __name__ == "__main__":
    main()
