#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when any text the program says lacks a finished translation: the .ts files are brought
up to date with the sources in a scratch copy, by lupdate as the build runs it, so that a text
added to the sources and not yet translated shows as unfinished. Every message of each
language's file must be translated, every numbered place of its English text kept; English's
own file needs only its plural forms.

    translations.py LUPDATE TS-FILE... -- LUPDATE-ARGUMENTS...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

separator = sys.argv.index("--")
lupdate, ts_files, arguments = sys.argv[1], sys.argv[2:separator], sys.argv[separator + 1 :]
places = re.compile(r"%(?:n|[1-9])")
failures = []
with tempfile.TemporaryDirectory() as scratch:
    for ts in ts_files:
        copy = os.path.join(scratch, os.path.basename(ts))
        shutil.copy(ts, copy)
        plurals = ["-pluralonly"] if copy.endswith("_en.ts") else []
        run = subprocess.run([lupdate, *arguments, *plurals, "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{ts}: lupdate failed: {run.stderr.strip()}")
            continue
        messages = 0
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                messages += 1
                source = message.findtext("source")
                where = f"{os.path.basename(ts)}: {name}: {source!r}"
                translation = message.find("translation")
                forms = translation.findall("numerusform") or [translation]
                texts = [form.text or "" for form in forms]
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(texts):
                    failures.append(f"{where}: not translated")
                    continue
                for text in texts:
                    wanted = set(places.findall(source)) - ({"%n"} if message.get("numerus") == "yes" else set())
                    if not wanted <= set(places.findall(text)):
                        failures.append(f"{where}: {text!r} drops {sorted(wanted - set(places.findall(text)))}")
        print(f"{os.path.basename(ts)}: {messages} messages")
        if messages == 0:
            failures.append(f"{ts}: no messages at all")
for failure in failures:
    print("FAIL:", failure)
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
