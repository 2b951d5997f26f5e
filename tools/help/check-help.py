#!/usr/bin/env python3
"""Checks the help pages and the compiled help file made from them.

Usage: check-help.py PROJECT.hhp COMPILED.chm

Every page of the project's folder is in the project's file list and in its contents; every
file the project, its contents or its index names exists; every link and picture of every page
leads to a file of the project; every page has a title and a heading; and the compiled file's
directory holds every file of the list. Exits 1 naming each fault.
"""
import html.parser
import pathlib
import re
import sys


class PageReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []
        self.title = ""
        self.heading = ""
        self._in = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        for name in ("href", "src"):
            if attributes.get(name):
                self.targets.append(attributes[name])
        if tag == "param" and attributes.get("name", "").lower() == "local":
            self.targets.append(attributes.get("value", ""))
        if tag in ("title", "h1"):
            self._in = tag

    def handle_endtag(self, tag):
        if tag == self._in:
            self._in = None

    def handle_data(self, data):
        if self._in == "title":
            self.title += data
        elif self._in == "h1":
            self.heading += data


def read(path):
    reader = PageReader()
    reader.feed(path.read_text(encoding="utf-8"))
    reader.close()
    return reader


def project_files(hhp):
    files, options, section = [], {}, None
    for line in hhp.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1].upper()
        elif section == "FILES":
            files.append(line)
        elif section == "OPTIONS" and "=" in line:
            key, value = line.split("=", 1)
            options[key.strip()] = value.strip()
    return files, options


def main():
    hhp, chm = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    folder = hhp.parent
    faults = []
    files, options = project_files(hhp)
    for name in files:
        if not (folder / name).is_file():
            faults.append(f"{hhp.name} lists {name}, which does not exist")
    pages = sorted(p.name for p in folder.glob("*.html"))
    for page in pages:
        if page not in files:
            faults.append(f"{page} is not in the file list of {hhp.name}")

    known = set(files)
    contents = set()
    for key in ("Contents file", "Index file"):
        sitemap = options.get(key)
        if not sitemap or not (folder / sitemap).is_file():
            faults.append(f"{hhp.name}: its {key.lower()} is missing")
            continue
        for target in read(folder / sitemap).targets:
            if target not in known:
                faults.append(f"{sitemap} names {target}, which is not in the project")
            if key == "Contents file":
                contents.add(target)
    for page in pages:
        if page not in contents:
            faults.append(f"{page} is not in the contents")
    if options.get("Default topic") not in known:
        faults.append(f"{hhp.name}: the default topic is not in the project")

    for page in pages:
        reader = read(folder / page)
        if not reader.title.strip():
            faults.append(f"{page} has no title")
        if not reader.heading.strip():
            faults.append(f"{page} has no heading")
        for target in reader.targets:
            if re.match(r"^[a-z]+:", target):
                faults.append(f"{page} links outside the help: {target}")
                continue
            name = target.split("#", 1)[0]
            if name and name not in known:
                faults.append(f"{page} links to {target}, which is not in the project")

    if not chm.is_file():
        faults.append(f"{chm} was not written")
    else:
        data = chm.read_bytes()
        if not data.startswith(b"ITSF"):
            faults.append(f"{chm} is not a compiled help file")
        for name in files:
            if ("/" + name).encode() not in data:
                faults.append(f"{chm} does not hold {name}")

    for fault in faults:
        print(f"help: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
