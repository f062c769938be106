#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream metadata carry exactly the program's languages, those its
translation files name: for each, the entry's Name, GenericName, Comment and Keywords, and the
metadata's name, summary and description; and no language besides.

    languages-listed.py DESKTOP-ENTRY METAINFO LANGUAGE...
"""
import re
import sys
import xml.etree.ElementTree as ET

desktop, metainfo, languages = sys.argv[1], sys.argv[2], set(sys.argv[3:])
failures = []

keys = {}
with open(desktop, encoding="utf-8") as entry:
    for line in entry:
        if match := re.match(r"^(\w+)\[([^\]]+)\]=", line):
            keys.setdefault(match.group(1), set()).add(match.group(2))
for key in ("Name", "GenericName", "Comment", "Keywords"):
    has = keys.get(key, set())
    for language in sorted(languages - has):
        failures.append(f"{desktop}: no {key}[{language}]")
for key, has in keys.items():
    for language in sorted(has - languages):
        failures.append(f"{desktop}: {key}[{language}] is not one of the program's languages")

lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(metainfo).getroot()
for path in ("name", "summary", "description/p"):
    has = {element.get(lang) for element in root.findall(path) if element.get(lang)}
    for language in sorted(languages - has):
        failures.append(f"{metainfo}: no <{path}> in {language}")
    for language in sorted(has - languages):
        failures.append(f"{metainfo}: <{path}> in {language}, not one of the program's languages")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(languages)} languages, {len(failures)} failures")
sys.exit(1 if failures else 0)
