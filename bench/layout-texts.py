#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the label texts of a stored layout as C++ initialisers for bench/textfloor.cpp: each
label's place, line height and caption, in the order the layout gives them; and likewise each
push button's place, size, line height and caption.

    layout-texts.py LAYOUT TEXTS-OUT BUTTONS-OUT
"""
import re
import sys


def caption(value):
    """A caption's text: quoted runs ('' for a quote) and #NNN character codes, side by side."""
    text, rest = '', value.strip()
    while rest:
        quoted = re.match(r"'((?:[^']|'')*)'", rest)
        code = re.match(r'#(\d+)', rest)
        if quoted:
            text += quoted.group(1).replace("''", "'")
            rest = rest[quoted.end():]
        elif code:
            text += chr(int(code.group(1)))
            rest = rest[code.end():]
        else:
            sys.exit(f'layout-texts.py: a caption this script cannot read: {value}')
    return text


def literal(value):
    """A caption as a C++ UTF-16 string literal."""
    text = ''.join(c if c.isascii() and c.isprintable() and c not in '"\\' else f'\\u{ord(c):04x}'
                   for c in caption(value))
    return f'u"{text}"'


def main(layout, texts_out, buttons_out):
    objects, stack = [], []
    for line in open(layout, encoding='utf-8'):
        line = line.strip()
        header = re.match(r'object \w+: (\w+)$', line)
        if header:
            stack.append({'class': header.group(1), 'properties': {}})
            objects.append(stack[-1])
        elif line == 'end':
            stack.pop()
        elif stack and (prop := re.match(r'([\w.]+) = (.*)$', line)):
            stack[-1]['properties'][prop.group(1)] = prop.group(2)
    root = objects[0]['properties']
    with open(texts_out, 'w', encoding='utf-8') as texts, open(buttons_out, 'w', encoding='utf-8') as buttons:
        for control in objects:
            if control['class'] not in ('TLabel', 'TTntLabel', 'TButton'):
                continue
            props = control['properties']
            place = f'{props.get("Left", 0)}, {props.get("Top", 0)}'
            height = props.get('Font.Height', root['Font.Height'])
            text = literal(props.get('Caption', "''"))
            if control['class'] == 'TButton':
                buttons.write(f'{{{place}, {props["Width"]}, {props["Height"]}, {height}, {text}}},\n')
            else:
                texts.write(f'{{{place}, {height}, {text}}},\n')


if __name__ == '__main__':
    main(*sys.argv[1:])
