#!/usr/bin/env python3
"""Measures the dictionary's content against the judged sample beside this script.

For each word of english-words.tsv and greek-words.tsv: the entry that typing the word shows
(mondaro-lookup without --exact: the headword, else its base form's or the nearest entry) and
whether its first translation and first label are among those a bilingual reader accepts first.
For each word of the paragraphs in english-text.tsv and greek-text.tsv: whether the Source Text
translation of the word gives one of the accepted translations; the same for the Greek words of
greek-accents.tsv, which another word differs from only by accent.

Usage: bench/content/measure.py BUILD_DIR [--misses]
"""
import os
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))


def folded(text):
    """Capitals without accents, as the data stores its words."""
    decomposed = unicodedata.normalize("NFD", text.upper())
    return "".join(c for c in decomposed if not unicodedata.combining(c)).strip()


def read_sample(name):
    rows = []
    with open(os.path.join(HERE, name), encoding="utf-8") as sample:
        for line in sample:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            labels = set(fields[2].split("|")) if len(fields) > 2 else set()
            rows.append((fields[0], {folded(t) for t in fields[1].split("|")}, labels))
    return rows


def lookup(tool, data, language, word):
    out = subprocess.run([tool, "--data", data, "--from", language, word],
                         capture_output=True, text=True).stdout.splitlines()
    # A word that is no headword first names its base form, then shows the base form's entry.
    entry = next((i for i, line in enumerate(out) if line.startswith("entry ")), len(out))
    for line in out[entry + 1:]:
        label, _, text = line.partition("\t")
        return label, folded(text.split(": ", 1)[-1])
    return "", ""


def translate(tool, data, language, word):
    out = subprocess.run([tool, "--data", data, "--from", language, "--translate", word],
                         capture_output=True, text=True).stdout
    return folded(out)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    misses = "--misses" in sys.argv
    tool = os.path.join(build, "stage", "mondaro-lookup")
    data = os.path.join(build, "stage", "data")
    for language, words, text in (("en", "english-words.tsv", "english-text.tsv"),
                                  ("el", "greek-words.tsv", "greek-text.tsv")):
        sample = read_sample(words)
        translations = labels = 0
        for word, accepted, accepted_labels in sample:
            label, first = lookup(tool, data, language, word)
            translations += first in accepted
            labels += label in accepted_labels
            if misses and (first not in accepted or label not in accepted_labels):
                print(f"  {language} {word}: {label} {first}")
        running = read_sample(text)
        right = 0
        for word, accepted, _ in running:
            shown = translate(tool, data, language, word)
            right += shown in accepted
            if misses and shown not in accepted:
                print(f"  {language} text {word}: {shown}")
        print(f"{language}: first translation {translations}/{len(sample)} "
              f"({100.0 * translations / len(sample):.1f}%), first label {labels}/{len(sample)} "
              f"({100.0 * labels / len(sample):.1f}%), text words {right}/{len(running)} "
              f"({100.0 * right / len(running):.1f}%)")
    accents = read_sample("greek-accents.tsv")
    right = 0
    for word, accepted, _ in accents:
        shown = translate(tool, data, "el", word)
        right += shown in accepted
        if misses and shown not in accepted:
            print(f"  el accent {word}: {shown}")
    print(f"el: words told apart by accent {right}/{len(accents)} "
          f"({100.0 * right / len(accents):.1f}%)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
