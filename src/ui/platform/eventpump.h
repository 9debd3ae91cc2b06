#pragma once

// The event pump and the pause of the long operations (load, run loop, download, fades).
// Any handler of the program may run inside processEvents(), also one already active further
// down the call chain.
void processEvents();
void pauseMilliseconds(int milliseconds);
