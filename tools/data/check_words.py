#!/usr/bin/env python3
"""Checks word source files while authoring: letters, length, hunspell, duplicates.

Usage: check_words.py FILE...   (prints every problem; exit 1 when there is one)
"""
import subprocess
import sys

from wordsrc import ALLOWED, BANNED, read_sources


def hunspell_unknown(words):
    out = subprocess.run(["hunspell", "-d", "fa_IR", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def main(paths):
    entries, problems = read_sources(paths)
    unknown = hunspell_unknown([e.word for e in entries])
    allow = ALLOWED()
    for e in entries:
        if e.word in unknown and e.word not in allow:
            problems.append(f"{e.where}: '{e.word}' unknown to hunspell")
        if e.word in BANNED:
            problems.append(f"{e.where}: '{e.word}' is banned")
    for p in problems:
        print(p)
    print(f"{len(entries)} entries, {len(problems)} problems", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
