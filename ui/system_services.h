#pragma once
// The part of Form1's composition root that no window toolkit changes. A shell's root sets its
// own pump, messages, shell opener, dialogs and folder chooser and takes the rest from here, so
// every shell, and every test window over the real platform, runs on the same system objects.
#include "form1_services.h"

namespace quorvel {

// The real file system, code page, clock, child processes and process table.
void useSystemPlatform(Form1Services& services);

// The real platform, and the program's own files: the settings file (which waits through
// `services.pump`, so set that first), the program's folder and the staging folder.
void useProgramFiles(Form1Services& services);

}  // namespace quorvel
