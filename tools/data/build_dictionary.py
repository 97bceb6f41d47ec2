#!/usr/bin/env python3
"""Builds resources/Dictionary/*.json from the word sources in tools/data/words/.

Member order: tier 3 (less common) first, tier 1 (everyday) last; inside a tier,
shorter words first, then the source order. The layout puts the last of the
longest words in the middle of the board, so the most familiar word wins a tie.
"""
import glob
import json
import os
import sys

from wordsrc import BANNED, read_sources

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "..", "resources", "Dictionary")


def write_dictionary(path, entries):
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        for i, e in enumerate(entries):
            comma = "," if i + 1 < len(entries) else ""
            f.write(f"  {json.dumps(e.word, ensure_ascii=False)}: {json.dumps(e.meaning, ensure_ascii=False)}{comma}\n")
        f.write("}\n")


def main():
    entries, problems = read_sources(sorted(glob.glob(os.path.join(HERE, "words", "*.txt"))))
    problems += [f"{e.where}: banned word '{e.word}'" for e in entries if e.word in BANNED]
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    ordered = sorted(enumerate(entries), key=lambda p: (-p[1].tier, len(p[1].word), p[0]))
    ordered = [e for _, e in ordered]
    write_dictionary(os.path.join(RES, "Dictionary.json"), ordered)
    write_dictionary(os.path.join(RES, "LevelsDictionary.json"), ordered)
    counts = {}
    for e in ordered:
        counts[len(e.word)] = counts.get(len(e.word), 0) + 1
    print(f"{len(ordered)} words; by length: {dict(sorted(counts.items()))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
