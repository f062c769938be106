// SPDX-FileCopyrightText: 2026 Risistor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Windows itself says of the top-level windows with a title, for tests/windows.sh, which
// runs it under Wine beside the program: for each, a line with its rectangle, its client area
// (on the screen) and its class, then a line for each of its child windows with a text (a message
// box's text and buttons), in UTF-8.
//
//   window-info.exe TITLE
//   window 292,204 532x611 client 296,227 524x584 class Qt642QWindowIcon
//   text OK

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static void PutUtf8(const wchar_t *text)
{
    char bytes[4096];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (size > 1)
        fwrite(bytes, 1, (size_t)size - 1, stdout);
}

static BOOL CALLBACK PutChildText(HWND child, LPARAM unused)
{
    (void)unused;
    wchar_t text[1024];
    if (GetWindowTextW(child, text, 1024) > 0) {
        fputs("text ", stdout);
        PutUtf8(text);
        fputs("\n", stdout);
    }
    return TRUE;
}

static const wchar_t *title;

static BOOL CALLBACK PutWindow(HWND window, LPARAM unused)
{
    (void)unused;
    wchar_t text[1024];
    wchar_t name[256];
    RECT outer;
    RECT client;
    POINT origin = {0, 0};
    if (GetWindowTextW(window, text, 1024) <= 0 || wcscmp(text, title) != 0 || !IsWindowVisible(window))
        return TRUE;
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client) || !ClientToScreen(window, &origin) ||
        !GetClassNameW(window, name, 256))
        return TRUE;
    printf("window %ld,%ld %ldx%ld client %ld,%ld %ldx%ld class ", outer.left, outer.top, outer.right - outer.left,
           outer.bottom - outer.top, origin.x, origin.y, client.right, client.bottom);
    PutUtf8(name);
    fputs("\n", stdout);
    EnumChildWindows(window, PutChildText, 0);
    return TRUE;
}

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        fputs("usage: window-info.exe TITLE\n", stderr);
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    title = argv[1];
    EnumWindows(PutWindow, 0);
    return 0;
}
