#pragma once

// Reading the machine's font configuration is the largest single cost of a first window where
// fontconfig serves the toolkit: every rule and cache file is parsed. Started before the toolkit
// connects to the display, it runs on a thread of its own while the toolkit starts and the first
// window is built; the first use of a font waits for it. Private to the layer; both are called
// from the thread that starts the toolkit.

// Starts reading, unless the toolkit reads no such configuration or reading has started.
void StartReadingFontConfiguration();
// Returns once the configuration is read, at once when no reading runs.
void AwaitFontConfiguration();
