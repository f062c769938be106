#pragma once

// Reading the machine's font configuration, and the toolkit's font database from it, is the
// largest single cost of a first window where fontconfig serves the toolkit: every rule and
// cache file is parsed, every face listed. Started before the toolkit connects to the display,
// it runs on a thread of its own while the toolkit starts and the first window is built; the
// first use of a font waits for it. Private to the layer; all are called from the thread that
// starts the toolkit.

// Starts reading, unless the toolkit reads no such configuration or reading has started.
void StartReadingFontConfiguration();
// Once the toolkit has started: the reader goes on to fill its font database.
void FillFontDatabaseAlongside();
// Returns once the reading is done, at once when none runs.
void AwaitFontConfiguration();
