#!/usr/bin/env python3
"""Makes the program's nine own TrueType faces from free fonts by renaming their families.

Usage: make-fonts.py OUTPUT_FOLDER

Each face is a copy of a free font whose family, full and PostScript names are the face name, so
that the program finds it by that name. Every face is checked to cover letters of its script.
"""

import os
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("make-fonts.py: the fontTools module is missing (Debian package python3-fonttools)")

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
NOTO_HEBREW = "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf"
NOTO_ARABIC = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"

SOURCE_PACKAGES = {
    DEJAVU: "fonts-dejavu-core",
    NOTO_HEBREW: "fonts-noto-core",
    NOTO_ARABIC: "fonts-noto-core",
}

# (file, face, source, letters of the script the face must cover)
FACES = [
    ("palvexee.ttf", "Palvexee", DEJAVU, "ĄąČčĘęŁłŃńŐőŘřŠšŽž"),
    ("palvexru.ttf", "Palvexru", DEJAVU, "АБВЖЩЯабвжщяЁё"),
    ("palvexwe.ttf", "Palvexwe", DEJAVU, "AZazÀÉÑÖßàéñöÿ€"),
    ("palvexgr.ttf", "Palvexgr", DEJAVU, "ΑΒΓΩαβγωάέήίόύώΆΈ"),
    ("palvextu.ttf", "Palvextu", DEJAVU, "ĞğİıŞşÇçÖöÜü"),
    ("palvexhe.ttf", "Palvexhe", NOTO_HEBREW, "אבגדהוזחטיכלמנסעפצקרשת"),
    ("palvexar.ttf", "Palvexar", NOTO_ARABIC, "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"),
    ("palvexba.ttf", "Palvexba", DEJAVU, "ĀāČčĒēĢģĪīĶķĻļŅņŠšŪūŽžĄąĖėĮįŲų"),
    ("palvexvi.ttf", "PalvexVi", DEJAVU, "ĂăÂâĐđÊêÔôƠơƯưẠạẾếỮữ"),
]

FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT = 1, 2, 3, 4, 6
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY, WWS_FAMILY, WWS_SUBFAMILY = 16, 17, 21, 22


def check_sources():
    missing = [path for path in SOURCE_PACKAGES if not os.path.isfile(path)]
    for path in missing:
        print(f"make-fonts.py: source font {path} is missing "
              f"(Debian package {SOURCE_PACKAGES[path]})", file=sys.stderr)
    if missing:
        sys.exit(1)


def rename(font, face):
    names = font["name"]
    # Every record of the family names goes, in every language, so no old name remains.
    names.names = [record for record in names.names
                   if record.nameID not in (FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT,
                                            TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY,
                                            WWS_FAMILY, WWS_SUBFAMILY)]
    for name_id, text in ((FAMILY, face), (SUBFAMILY, "Regular"), (UNIQUE_ID, face + " Regular"),
                          (FULL_NAME, face), (POSTSCRIPT, face),
                          (TYPOGRAPHIC_FAMILY, face), (TYPOGRAPHIC_SUBFAMILY, "Regular")):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def missing_letters(font, letters):
    cmap = font.getBestCmap() or {}
    return [letter for letter in letters if ord(letter) not in cmap]


def make_face(out_dir, file_name, face, source, letters):
    font = TTFont(source)
    gaps = missing_letters(font, letters)
    if gaps:
        sys.exit(f"make-fonts.py: {source} lacks {''.join(gaps)} needed by {face}")
    rename(font, face)
    target = os.path.join(out_dir, file_name)
    temporary = target + ".tmp"
    font.save(temporary)
    os.replace(temporary, target)


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make-fonts.py OUTPUT_FOLDER")
    out_dir = argv[1]
    check_sources()
    os.makedirs(out_dir, exist_ok=True)
    for file_name, face, source, letters in FACES:
        make_face(out_dir, file_name, face, source, letters)


if __name__ == "__main__":
    main(sys.argv)
