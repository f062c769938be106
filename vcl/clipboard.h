#pragma once

#include <string>

// The system clipboard's text.
void SetClipboardText(const std::string &text);
std::string ClipboardText();
