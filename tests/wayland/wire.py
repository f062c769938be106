# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Wayland wire protocol, as the fake compositors of the tests speak it: every message is its
object's id, then its size in bytes (header included) in the upper half of a word and its opcode
in the lower; a string is its length (NUL counted) and its bytes, padded to a word."""
import struct


def message(object_id, opcode, payload=b""):
    return struct.pack("<II", object_id, (8 + len(payload)) << 16 | opcode) + payload


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def unstring(payload, offset):
    """The string at OFFSET in PAYLOAD, and the offset past it."""
    (length,) = struct.unpack_from("<I", payload, offset)
    text = payload[offset + 4 : offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


def global_(registry, name, interface, version=1):
    return message(registry, 0, struct.pack("<I", name) + string(interface) + struct.pack("<I", version))


def sync_done(callback):
    """The answer to wl_display.sync: the callback's done, and its id given back."""
    return message(callback, 0, struct.pack("<I", 1)) + message(1, 1, struct.pack("<I", callback))


# What a window needs, as wl_registry.global's name, interface and version.
WINDOW_GLOBALS = ((1, "wl_compositor", 4), (2, "wl_shm", 1), (3, "xdg_wm_base", 2))


def window_globals(registry):
    return b"".join(global_(registry, *announced) for announced in WINDOW_GLOBALS)


def each_request(connection):
    """The client's requests as they come, each as (object id, opcode, payload); ends with the
    connection."""
    data = b""
    while True:
        while len(data) >= 8:
            object_id, word = struct.unpack_from("<II", data)
            size = word >> 16
            if size < 8 or len(data) < size:
                break
            yield object_id, word & 0xFFFF, data[8:size]
            data = data[size:]
        try:
            more = connection.recv(4096)
        except OSError:
            return
        if not more:
            return
        data += more
