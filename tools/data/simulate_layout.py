#!/usr/bin/env python3
"""Estimates, for every key word, how often one layout of its wheel places
enough board words for the presets that draw it.

Mirrors the game's layout (longest word in the middle, random crossings,
blocked neighbours). Each failed layout makes the game search again and wait
about a second, so a key word whose layouts often fail keeps the player
waiting. Usage: simulate_layout.py [layouts per key word] [--write]
(--write drops weak key words from resources/KeyWords.json).
"""
import collections
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "resources")

# name: (letters, min word size, board size, fewest valid words, fewest board words)
PRESETS = {
    "easy": (4, 2, 8, 10, 7),
    "online": (4, 2, 8, 12, 8),
    "medium": (5, 2, 10, 15, 10),
    "hard": (6, 3, 12, 20, 15),
}


class Cell:
    __slots__ = ("x", "y", "text", "block", "h", "v")

    def __init__(self, x, y):
        self.x, self.y, self.text, self.block, self.h, self.v = x, y, "", False, False, False


def spelled(letters, words, min_size):
    pool = collections.Counter(letters)
    return [w for w in words if min_size <= len(w) <= len(letters) and not (collections.Counter(w) - pool)]


def layout(valid, size, rng):
    grid = [[Cell(x, y) for y in range(size)] for x in range(size)]
    inside = lambda x, y: 0 <= x < size and 0 <= y < size
    active = []
    placed = []

    def cells_of(fx, fy, horizontal, n):
        return [(fx - i, fy) if horizontal else (fx, fy + i) for i in range(n)]

    def fits(fx, fy, horizontal, word):
        n = len(word)
        cells = cells_of(fx, fy, horizontal, n)
        if not all(inside(x, y) for x, y in cells):
            return False
        before = (fx + 1, fy) if horizontal else (fx, fy - 1)
        lx, ly = cells[-1]
        after = (lx - 1, ly) if horizontal else (lx, ly + 1)
        for x, y in (before, after):
            if inside(x, y) and grid[x][y].text:
                return False
        for (x, y), letter in zip(cells, word):
            c = grid[x][y]
            if c.block:
                return False
            if c.text:
                if c.text != letter:
                    return False
            else:
                sides = [(x, y - 1), (x, y + 1)] if horizontal else [(x - 1, y), (x + 1, y)]
                if any(inside(sx, sy) and grid[sx][sy].text for sx, sy in sides):
                    return False
        return True

    def place(fx, fy, horizontal, word):
        cells = cells_of(fx, fy, horizontal, len(word))
        for (x, y), letter in zip(cells, word):
            c = grid[x][y]
            c.text = letter
            if horizontal:
                c.h = True
            else:
                c.v = True
            active.append(c)
        placed.append(word)
        before = (fx + 1, fy) if horizontal else (fx, fy - 1)
        lx, ly = cells[-1]
        after = (lx - 1, ly) if horizontal else (lx, ly + 1)
        for x, y in (before, after):
            if inside(x, y) and not grid[x][y].text:
                grid[x][y].block = True
        for x, y in cells:
            sides = [(x, y - 1), (x, y + 1)] if horizontal else [(x - 1, y), (x + 1, y)]
            for sx, sy in sides:
                if not inside(sx, sy) or grid[sx][sy].text:
                    continue
                along = [(sx - 1, sy), (sx + 1, sy)] if horizontal else [(sx, sy - 1), (sx, sy + 1)]
                if any(inside(ax, ay) and grid[ax][ay].text for ax, ay in along):
                    grid[sx][sy].block = True

    pool = list(valid)
    tries = len(pool)
    if not pool:
        return 0
    longest = max(len(w) for w in pool)
    first = [i for i, w in enumerate(pool) if len(w) == longest][-1]
    word = pool.pop(first)
    if len(word) <= size:
        if rng.random() < 0.5:
            place(size - (size - len(word)) // 2 - 1, size // 2, True, word)
        else:
            place(size // 2, (size - len(word)) // 2, False, word)
    for _ in range(tries - 1):
        if not pool:
            break
        i = rng.randrange(len(pool))
        word = pool[i]
        for t in list(active):
            if t.text not in word:
                continue
            k = word.index(t.text)
            done = False
            if not t.h and fits(t.x + k, t.y, True, word):
                place(t.x + k, t.y, True, word)
                done = True
            elif not t.v and fits(t.x, t.y - k, False, word):
                place(t.x, t.y - k, False, word)
                done = True
            if done:
                active.remove(t)  # its first entry; the new word appended it again
                pool.pop(i)
                break
    return len(placed)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1].isdigit() else 200
    rng = random.Random(1)
    words = list(json.load(open(os.path.join(RES, "Dictionary", "Dictionary.json"), encoding="utf-8")))
    keys = json.load(open(os.path.join(RES, "KeyWords.json"), encoding="utf-8"))["Items"]
    weak = set()
    for name, (letters, min_size, size, fewest_valid, fewest_board) in PRESETS.items():
        rates = []
        for key in (k for k in keys if len(k) == letters):
            valid = spelled(key, words, min_size)
            ok = sum(1 for _ in range(runs) if layout(valid, size, rng) >= fewest_board) if len(valid) >= fewest_valid else 0
            rates.append((ok / runs, key))
        rates.sort()
        mean = sum(r for r, _ in rates) / len(rates)
        below = [k for r, k in rates if r < 0.25]
        weak.update(below)
        print(f"{name}: {len(rates)} key words, mean success {mean:.2f} per layout, "
              f"worst {rates[0][0]:.2f} ({rates[0][1]}), {len(below)} below 0.25")
    if "--write" in sys.argv and weak:
        kept = [k for k in keys if k not in weak]
        with open(os.path.join(RES, "KeyWords.json"), "w", encoding="utf-8") as f:
            f.write('{\n  "Items": [\n')
            f.write(",\n".join("    " + json.dumps(w, ensure_ascii=False) for w in kept))
            f.write("\n  ]\n}\n")
        print(f"dropped {len(weak)} weak key words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
