#!/usr/bin/env python3
"""Measures the judged sample of inflected forms (scripts/inflection-sample.tsv) against the
staged program: for each form, the headword that mondaro-lookup gives (its best base form, or
the form itself when it is a headword and no other headword claims it) and whether that is one
the judge accepts. Reports each set as translated (some headword found) and judged right; the
diaeresis set also as typed without its diaeresis. A measurement, not a test.

Usage: scripts/measure-inflections.py BUILD_DIR [--misses]
"""
import os
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))


def stored(word):
    """The stored form of a word: capitals without accents, the diaeresis kept."""
    decomposed = unicodedata.normalize("NFD", word.upper())
    kept = "".join(c for c in decomposed if c not in "\u0301\u0300\u0342")
    return unicodedata.normalize("NFC", kept)


def without_diaeresis(word):
    decomposed = unicodedata.normalize("NFD", word)
    return unicodedata.normalize("NFC", decomposed.replace("\u0308", ""))


def headwords(lookup, data, language, forms, exact=False):
    """The headword the lookup gives for each form, None when it finds none."""
    options = ["--exact"] if exact else []
    result = subprocess.run([lookup, "--data", data, "--from", language] + options + forms,
                            capture_output=True, text=True)
    found = {}
    current = None
    for line in result.stdout.splitlines():
        if ": base form " in line:
            form, base = line.split(": base form ", 1)
            found[form] = base
            current = form
        elif line.startswith("entry ") and "\t" in line:
            head = line.split("\t", 1)[1]
            # The nearest entry counts only where it is the form itself.
            pending = [f for f in forms if f not in found and stored(f) == head]
            for form in pending:
                found[form] = head
    return {form: found.get(form) for form in forms}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    show_misses = "--misses" in sys.argv
    lookup = os.path.join(build, "stage", "mondaro-lookup")
    data = os.path.join(build, "stage", "data")
    sets = {}
    with open(os.path.join(HERE, "inflection-sample.tsv"), encoding="utf-8") as sample:
        for line in sample:
            if line.startswith("#") or not line.strip():
                continue
            name, form, accepted = line.rstrip("\n").split("\t")
            sets.setdefault(name, []).append((form, accepted.split("|")))
    if "diaeresis" in sets:
        sets["diaeresis, typed without"] = [(without_diaeresis(f), a) for f, a in sets["diaeresis"]]
    for name, items in sets.items():
        language = "en" if name == "en" else "el"
        forms = [form for form, _ in items]
        lemmas = sorted({a for _, accepted in items for a in accepted})
        found, known = {}, {}
        for start in range(0, len(forms), 50):
            found.update(headwords(lookup, data, language, forms[start:start + 50]))
        for start in range(0, len(lemmas), 50):
            known.update(headwords(lookup, data, language, lemmas[start:start + 50], exact=True))
        translated = right = reachable = 0
        misses = []
        for form, accepted in items:
            head = found[form]
            translated += head is not None
            reachable += any(known[a] is not None for a in accepted)
            if head is not None and head in [stored(a) for a in accepted]:
                right += 1
            else:
                misses.append(f"{form} → {head or '-'} (judged {accepted[0]})")
        total = len(items)
        print(f"{name}: {total} forms, translated {translated} ({100 * translated / total:.1f}%), "
              f"judged right {right} ({100 * right / total:.1f}%); "
              f"{reachable} of them with a judged headword in the dictionary")
        if show_misses:
            for miss in misses:
                print("    " + miss)
    return 0


if __name__ == "__main__":
    sys.exit(main())
