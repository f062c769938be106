#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What tests/wayland-kwin.sh asks of KWin: its D-Bus interfaces (a script of its own for what it
knows of a window, ScreenShot2 for pixels) and its fake-input Wayland protocol for a pointer and
a keyboard, which no Debian tool speaks. Debian's python3-dbus; run in the session, with
DBUS_SESSION_BUS_ADDRESS, WAYLAND_DISPLAY, XDG_RUNTIME_DIR and KWIN_LOG (KWin's output, where its
scripts print) set.

    kwin.py ready SECONDS     waits until KWin takes screenshots; fails after SECONDS
    kwin.py window PID        waits (some 10 s) until the window of PID is shown and active, the same
                              twice in a row; prints its app id, its caption, its frame and its
                              surface "X,Y WxH", and the alpha of the surface's top corners
    kwin.py shot X,Y WxH FILE the screen there, as an RGB PNG
    kwin.py close PID         closes the window of PID as its close button would
    kwin.py input hold | move X,Y | click X,Y | type TEXT | key NAME
                              input through fake devices; hold keeps one until killed
"""
import json
import os
import socket
import struct
import sys
import threading
import time
import uuid
import zlib

import dbus


def die(message):
    sys.exit(f"kwin.py: {message}")


def script(body):
    """The value of a JavaScript function body run in KWin: it prints it, as JSON, to KWin's
    output (scripts have no other way back in 5.27)."""
    b = dbus.SessionBus()
    token = uuid.uuid4().hex
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], f"{token}.js")
    with open(path, "w") as f:
        f.write(f"var r; try {{ r = {{ok: (function() {{ {body} }})()}}; }}"
                f" catch (e) {{ r = {{error: String(e)}}; }}"
                f" print('@@{token} ' + JSON.stringify(r));\n")
    scripting = dbus.Interface(b.get_object("org.kde.KWin", "/Scripting"), "org.kde.kwin.Scripting")
    try:
        # loadScript is overloaded: python-dbus needs the signature told.
        sid = scripting.loadScript(path, token, signature="ss")
        if sid < 0:
            die("KWin did not load a script")
        b.call_blocking("org.kde.KWin", f"/{sid}", "org.kde.kwin.Script", "run", "", ())
        marker = f"@@{token} ".encode()
        for _ in range(100):
            with open(os.environ["KWIN_LOG"], "rb") as log:
                for line in log:
                    if marker in line:
                        r = json.loads(line.split(marker, 1)[1])
                        if "error" in r:
                            die("KWin's script failed: " + r["error"])
                        return r["ok"]
            time.sleep(0.05)
        die("KWin's script never answered")
    finally:
        scripting.unloadScript(token, signature="s")
        os.unlink(path)


def capture(method, *args, **options):
    """Pixels from ScreenShot2, written by KWin into a pipe: (width, height, RGBA rows)."""
    b = dbus.SessionBus()
    shot = dbus.Interface(b.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"), "org.kde.KWin.ScreenShot2")
    r, w = os.pipe()
    chunks = []
    reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(r, 1 << 20), b"")))
    reader.start()
    try:
        meta = getattr(shot, method)(*args, dbus.Dictionary(options, signature="sv"), dbus.types.UnixFd(w), timeout=10)
    finally:
        os.close(w)  # the reader ends once KWin's copy of it is closed too
        reader.join(10)
        os.close(r)
    width, height, stride, fmt = (int(meta[k]) for k in ("width", "height", "stride", "format"))
    data = b"".join(chunks)
    if len(data) < stride * height:
        die(f"a screenshot of {len(data)} bytes, not {stride * height}")
    rows = []
    for y in range(height):
        row = data[y * stride:y * stride + width * 4]
        if fmt in (4, 5, 6):  # QImage's (A)RGB32: B, G, R, A in memory
            swapped = bytearray(row)
            swapped[0::4], swapped[2::4] = row[2::4], row[0::4]
            row = bytes(swapped)
        elif fmt not in (16, 17, 18):  # RGBX8888, RGBA8888 (premultiplied)
            die(f"a screenshot in QImage format {fmt}")
        rows.append(row)
    return width, height, rows


def png(path, width, height, rows):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    raw = bytearray()
    for row in rows:
        rgb = bytearray(width * 3)
        for channel in range(3):
            rgb[channel::3] = row[channel::4]
        raw += b"\0" + rgb
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


WINDOW = """
var found = null;
var windows = workspace.clientList();
for (var i = 0; i < windows.length; i++) {
    var w = windows[i];
    if (w.pid != %d) continue;
    if (!w.active) workspace.activeClient = w;
    var f = w.frameGeometry, s = w.bufferGeometry;
    found = {appId: String(w.resourceClass), caption: w.caption, id: String(w.internalId),
             shown: !w.hidden && !w.minimized && w.active,
             frame: f.x + "," + f.y + " " + f.width + "x" + f.height,
             surface: s.x + "," + s.y + " " + s.width + "x" + s.height};
}
return found;
"""


def window(pid):
    last = None
    for _ in range(50):
        seen = script(WINDOW % pid)
        if seen and seen["shown"] and seen == last:
            print(seen["appId"], seen["caption"], seen["frame"], seen["surface"], sep="\n")
            # Qt's own frame has rounded top corners, its client area none.
            width, _, rows = capture("CaptureWindow", seen["id"], **{"include-decoration": False})
            print(rows[0][3], rows[0][width * 4 - 1])
            return
        last = seen
        time.sleep(0.2)
    die(f"no window of process {pid} shown and active: {last}")


def ready(seconds):
    deadline = time.monotonic() + seconds
    while True:
        try:
            xml = dbus.SessionBus().call_blocking("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                                                  "org.freedesktop.DBus.Introspectable", "Introspect", "", (),
                                                  timeout=2)
            if "CaptureArea" in xml:
                return
        except dbus.DBusException:  # no bus yet, or no KWin on it
            pass
        if time.monotonic() > deadline:
            die(f"KWin took no screenshots within {seconds} s")
        time.sleep(0.1)


# ---- org_kde_kwin_fake_input, on a Wayland connection of its own
class FakeInput:
    # Linux key codes (linux/input-event-codes.h), by what a US keyboard types.
    KEYS = {"Return": 28, **dict(zip("1234567890", range(2, 12))), **dict(zip("qwertyuiop", range(16, 26))),
            **dict(zip("asdfghjkl", range(30, 39))), **dict(zip("zxcvbnm", range(44, 51)))}
    BTN_LEFT = 0x110

    def __init__(self):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(5)
        self.sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
        self.buffer = b""
        self.next_id = 3
        self.send(1, 1, struct.pack("<I", 2))  # wl_display.get_registry as object 2
        offered = self.roundtrip(registry=2)
        if "org_kde_kwin_fake_input" not in offered:
            die("KWin offers no fake input (KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 unset?)")
        name, version = offered["org_kde_kwin_fake_input"]
        if version < 4:
            die(f"fake input version {version} has no keyboard")
        self.fake = self.new_id()
        self.send(2, 0, struct.pack("<I", name) + self.string("org_kde_kwin_fake_input") + struct.pack("<II", 4, self.fake))
        self.send(self.fake, 0, self.string("risistor tests") + self.string("to drive the program"))  # authenticate
        self.roundtrip()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def string(s):
        b = s.encode() + b"\0"
        return struct.pack("<I", len(b)) + b + b"\0" * (-len(b) % 4)

    def send(self, obj, opcode, payload=b""):
        self.sock.sendall(struct.pack("<II", obj, (8 + len(payload)) << 16 | opcode) + payload)

    def roundtrip(self, registry=None):
        """Waits until KWin has handled all sent; returns the globals the registry announced."""
        offered, done = {}, self.new_id()
        self.send(1, 0, struct.pack("<I", done))  # wl_display.sync
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from("<I", self.buffer, 4)[0] >> 16:
                more = self.sock.recv(65536)
                if not more:
                    die("KWin closed the fake input's connection")
                self.buffer += more
            obj, size_opcode = struct.unpack_from("<II", self.buffer)
            payload, self.buffer = self.buffer[8:size_opcode >> 16], self.buffer[size_opcode >> 16:]
            opcode = size_opcode & 0xFFFF
            if (obj, opcode) == (1, 0):  # wl_display.error
                die("protocol error: " + payload[12:-1].decode(errors="replace").rstrip("\0"))
            if (obj, opcode) == (registry, 0):  # wl_registry.global
                name, length = struct.unpack_from("<II", payload)
                interface = payload[8:8 + length - 1].decode()
                offered[interface] = (name, struct.unpack_from("<I", payload, 8 + length + -length % 4)[0])
            if (obj, opcode) == (done, 0):
                return offered

    def move(self, x, y):
        self.send(self.fake, 9, struct.pack("<ii", x * 256, y * 256))  # pointer_motion_absolute
        self.roundtrip()

    def click(self, x, y):
        self.move(x, y)
        for pressed in (1, 0):
            time.sleep(0.05)
            self.send(self.fake, 2, struct.pack("<II", self.BTN_LEFT, pressed))  # button
            self.roundtrip()

    def key(self, name):
        for pressed in (1, 0):
            self.send(self.fake, 10, struct.pack("<II", self.KEYS[name], pressed))  # keyboard_key
            self.roundtrip()
            time.sleep(0.03)


def point(text):
    x, y = text.split(",")
    return int(x), int(y)


def main(command, *args):
    if command == "ready":
        ready(float(args[0]))
    elif command == "window":
        window(int(args[0]))
    elif command == "shot":
        x, y = point(args[0])
        width, height = map(int, args[1].split("x"))
        png(args[2], *capture("CaptureArea", x, y, width, height))
    elif command == "close":
        script("var windows = workspace.clientList(); for (var i = 0; i < windows.length; i++)"
               f" if (windows[i].pid == {int(args[0])}) windows[i].closeWindow(); return 0;")
    elif command == "input":
        fake = FakeInput()
        args = list(args)
        while args:
            what = args.pop(0)
            if what == "hold":
                print("holding", flush=True)
                while True:
                    time.sleep(3600)
            elif what in ("move", "click"):
                getattr(fake, what)(*point(args.pop(0)))
            elif what == "type":
                for letter in args.pop(0):
                    fake.key(letter)
            elif what == "key":
                fake.key(args.pop(0))
            else:
                die(f"no input {what}")
    else:
        die(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
