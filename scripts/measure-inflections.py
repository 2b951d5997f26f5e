#!/usr/bin/env python3
"""Measures the judged sample of inflected forms (scripts/inflection-sample.tsv) against the
staged program: for each form, the headword that mondaro-lookup gives (its best base form, or
the form itself when it is a headword and no other headword claims it) and whether that is one
the judge accepts. Reports each set as translated (some headword found), judged right, and
judged right or by its own entry: a form that is a headword of its own (went) whose first
translation is a translation of the judged headword or a form of one (πήγα, of πηγαίνω, which
translates go). The diaeresis set is measured as typed without its diaeresis too. A
measurement, not a test.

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


def lookup_all(lookup, data, language, forms, exact=False):
    """For each form: the headword the lookup gives (None when it finds none) and that entry's
    translations."""
    options = ["--exact"] if exact else []
    found = {}
    for start in range(0, len(forms), 50):
        batch = forms[start:start + 50]
        result = subprocess.run([lookup, "--data", data, "--from", language] + options + batch,
                                capture_output=True, text=True)
        current, after_base = None, False
        for line in result.stdout.splitlines():
            if ": base form " in line:
                form, base = line.split(": base form ", 1)
                found[form] = (base, [])
                current, after_base = form, True
            elif line.startswith("entry ") and "\t" in line:
                if not after_base:
                    # The nearest entry counts only where it is the form itself.
                    head = line.split("\t")[1]
                    pending = [f for f in batch if f not in found and stored(f) == head]
                    current = pending[0] if pending else None
                    if current:
                        found[current] = (head, [])
                after_base = False
            elif "\t" in line and current is not None:
                found[current][1].append(line.split("\t", 1)[1])
    return {form: found.get(form, (None, [])) for form in forms}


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
        other = "el" if language == "en" else "en"
        forms = [form for form, _ in items]
        lemmas = sorted({a for _, accepted in items for a in accepted})
        found = lookup_all(lookup, data, language, forms)
        known = lookup_all(lookup, data, language, lemmas, exact=True)
        # A form that is a headword of its own whose first translation is a translation of the
        # judged headword, or a form of one (went: πήγα, of πηγαίνω, which translates go).
        firsts = sorted({found[f][1][0] for f in forms if found[f][0] == stored(f) and found[f][1]})
        first_bases = lookup_all(lookup, data, other, firsts)
        translated = right = own = reachable = 0
        misses = []
        for form, accepted in items:
            head, translations = found[form]
            translated += head is not None
            reachable += any(known[a][0] is not None for a in accepted)
            if head is not None and head in [stored(a) for a in accepted]:
                right += 1
                continue
            judged = {t for a in accepted for t in known[a][1]}
            first = translations[0] if translations else None
            if head == stored(form) and first and (first in judged or
                                                   first_bases[first][0] in judged):
                own += 1
                continue
            misses.append(f"{form} → {head or '-'} (judged {accepted[0]})")
        total = len(items)
        percent = lambda n: f"{n} ({100 * n / total:.1f}%)"
        print(f"{name}: {total} forms, translated {percent(translated)}, judged right "
              f"{percent(right)}, or by its own entry {percent(right + own)}; {reachable} of them "
              f"with a judged headword in the dictionary")
        if show_misses:
            for miss in misses:
                print("    " + miss)
    return 0


if __name__ == "__main__":
    sys.exit(main())
