#!/usr/bin/env python3
"""Chooses resources/KeyWords.json from the dictionary.

A key word's letters become the wheel, so a key word is kept only when its
letters spell well over the fewest valid words of every preset that draws words
of its length (the generator otherwise keeps drawing new letters, and the
layout needs spare words to place its board words). Five letters must
spell twice the preset's fewest, six letters one and a half times; four letters
a quarter more, because four letters give only 60 arrangements of two to four
letters and even the richest Persian sets hold few more than 24 real words.
Only familiar words (tiers 1 and 2) become key words.
"""
import collections
import glob
import json
import os
import sys

from wordsrc import read_sources

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "resources")

# length -> (shortest word the search accepts, fewest valid words wanted, margin)
# 4: easy (2, 10) and online (2, 12); 5: medium (2, 15); 6: hard (3, 20).
# The margins also leave enough different letter sets for every campaign level of that
# length to have a wheel of its own (levels 2-65 take four letters, 201-400 six).
PRESETS = {4: (2, 12, 1.25), 5: (2, 15, 2.0), 6: (3, 20, 1.5)}
MAX_PER_LENGTH = 400


def spelled(key, words, min_size):
    pool = collections.Counter(key)
    n = 0
    for w in words:
        if min_size <= len(w) <= len(key) and not (collections.Counter(w) - pool):
            n += 1
    return n


def main():
    entries, problems = read_sources(sorted(glob.glob(os.path.join(HERE, "words", "*.txt"))))
    words = [e.word for e in entries]
    items = []
    for length, (min_size, fewest, margin) in PRESETS.items():
        cands = []
        for e in entries:
            if len(e.word) == length and e.tier <= 2:
                n = spelled(e.word, words, min_size)
                if n >= margin * fewest:
                    cands.append((n, e.word))
        cands.sort(key=lambda c: -c[0])
        chosen = [w for _, w in cands[:MAX_PER_LENGTH]]
        print(f"length {length}: {len(cands)} qualify, {len(chosen)} kept", file=sys.stderr)
        items += chosen
    with open(os.path.join(RES, "KeyWords.json"), "w", encoding="utf-8") as f:
        f.write('{\n  "Items": [\n')
        f.write(",\n".join("    " + json.dumps(w, ensure_ascii=False) for w in items))
        f.write("\n  ]\n}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
