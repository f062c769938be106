#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""No text the program speaks holds a symbol that the screen reader reads out by its name: each
spoken text of English and of each translation is spoken through the speech-dispatcher that
tests/spoken-punctuation.sh runs, in the text's language, at Orca's usual punctuation level
("most"), and what reaches the speech module must hold no word that the text did not ("dubbele
punt" for a colon, "min" for a Dutch hyphen, "マル" for 。).

    spoken-punctuation.py SPOKEN-LOG SOURCE-TS TS-FILE...      (with SPEECHD_ADDRESS set)
"""
import difflib
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

# What screen readers are told and what announcements say; the tooltip is only shown.
spoken_contexts = {"band", "colour", "colours", "entry", "result", "standard", "swatch", "value", "choice", "resistor"}
shown_only = {("swatch", "%1, %2 — %3")}


def texts(ts, english):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        if name not in spoken_contexts:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            if (name, source) in shown_only:
                continue
            if english:
                yield name, source, source
                continue
            translation = message.find("translation")
            for form in translation.findall("numerusform") or [translation]:
                yield name, source, form.text or ""


def spoken(log, text, language):
    """What the speech module is given for the text: the log's next line."""
    before = os.path.getsize(log)
    subprocess.run(["spd-say", "--wait", "--language", language, "--punctuation-mode", "most", text], check=True, timeout=10)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        with open(log, encoding="utf-8", errors="replace") as f:
            f.seek(before)
            line = f.readline()
        if line.endswith("\n"):
            return line.rstrip("\n")
        time.sleep(0.02)
    sys.exit(f"FAIL: speech-dispatcher spoke nothing of {text!r} in {language} within 5 s")


def added_words(text, heard):
    """Words the speech holds that the text does not: spacing and punctuation aside."""
    words = []
    for tag, _, _, j1, j2 in difflib.SequenceMatcher(None, text, heard, autojunk=False).get_opcodes():
        if tag in ("insert", "replace"):
            inserted = re.sub(r"[\W_]+", " ", heard[j1:j2]).strip()
            if inserted:
                words.append(inserted)
    return words


log, source_ts, translated = sys.argv[1], sys.argv[2], sys.argv[3:]
failures = 0
for ts in [source_ts] + translated:
    locale = "en" if ts == source_ts else re.search(r"_([A-Za-z_]+)\.ts$", ts).group(1)
    language = locale.lower().replace("_", "-")  # as a speech client names it: "pt-br"
    for context, source, text in texts(ts, ts == source_ts):
        # A placeholder holds a number or a name; the symbols to find are the text's own.
        said = re.sub(r"%[1-9n]", "x", text)
        heard = spoken(log, said, language)
        if words := added_words(said, heard):
            failures += 1
            print(f"FAIL: {locale}: {context}: {source!r} is {text!r}, heard as {heard!r}: {', '.join(words)}")
print(f"{len(translated) + 1} languages, {failures} spoken texts with a symbol read out")
sys.exit(1 if failures else 0)
