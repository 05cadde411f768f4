#pragma once
// Ctrl+C during a copy. The signal handler only counts the presses; the command reads the count
// on its own thread: the first press asks the worker to stop after the file being written, a
// second one ends the program at once. SIGTERM and SIGHUP, and on Windows closing the console
// window, count as that second press.

// Counts Ctrl+C (and SIGTERM and SIGHUP, as two) from now on instead of ending the program.
void contar_interrupcoes();
// The number of Ctrl+C pressed since contar_interrupcoes().
int interrupcoes();
