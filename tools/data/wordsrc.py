"""Reading the hand-written word sources (tools/data/words/*.txt).

A source line is `word|meaning`. A line `@1`, `@2` or `@3` sets the familiarity
tier of the lines after it (1 = everyday, 2 = common, 3 = less common);
words listed in less-familiar.txt always get tier 3.
Blank lines and lines starting with `#` are ignored.
"""
import os
from dataclasses import dataclass

HARF = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"
BANNED = {"لاشی", "تپو", "پتوس", "شوال", "نیره", "کوس"}
HERE = os.path.dirname(os.path.abspath(__file__))
ALLOW_LIST = os.path.join(HERE, "..", "..", "tests", "data", "allow-list.txt")
LESS_FAMILIAR = os.path.join(HERE, "less-familiar.txt")


def less_familiar():
    words = set()
    for line in open(LESS_FAMILIAR, encoding="utf-8"):
        if not line.startswith("#"):
            words.update(line.split())
    return words


def ALLOWED():
    words = set()
    if os.path.exists(ALLOW_LIST):
        for line in open(ALLOW_LIST, encoding="utf-8"):
            line = line.split("#", 1)[0].strip()
            if line:
                words.add(line)
    return words


def normalise(word):
    return word.strip().replace("\u064a", "\u06cc").replace("\u0643", "\u06a9")


@dataclass
class Entry:
    word: str
    meaning: str
    tier: int
    where: str


def read_sources(paths):
    entries, problems, seen = [], [], {}
    demoted = less_familiar()
    for path in paths:
        tier = 2
        for n, raw in enumerate(open(path, encoding="utf-8"), 1):
            line = raw.strip()
            where = f"{os.path.basename(path)}:{n}"
            if not line or line.startswith("#"):
                continue
            if line.startswith("@"):
                tier = int(line[1:])
                continue
            if "|" not in line:
                problems.append(f"{where}: no '|' in '{line}'")
                continue
            word, meaning = line.split("|", 1)
            word, meaning = normalise(word), " ".join(meaning.split())
            bad = [c for c in word if c not in HARF]
            if bad:
                problems.append(f"{where}: '{word}' has non-letter {[hex(ord(c)) for c in bad]}")
                continue
            if not 2 <= len(word) <= 7:
                problems.append(f"{where}: '{word}' has {len(word)} letters")
                continue
            if not meaning:
                problems.append(f"{where}: '{word}' has no meaning")
                continue
            if word in seen:
                problems.append(f"{where}: '{word}' repeats {seen[word]}")
                continue
            seen[word] = where
            entries.append(Entry(word, meaning, 3 if word in demoted else tier, where))
    return entries, problems
