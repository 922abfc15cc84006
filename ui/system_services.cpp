#include "system_services.h"

#include "platform/program_folder.h"
#include "settings_file.h"
#include "staging.h"

namespace quorvel {

void useSystemPlatform(Form1Services& services) {
    services.fileSystem = &platform::systemFileSystem();
    services.codePage = &platform::systemCodePage();
    services.clock = &platform::systemClock();
    services.children = &platform::systemChildProcesses();
    services.processes = &platform::systemProcessTable();
}

void useProgramFiles(Form1Services& services) {
    useSystemPlatform(services);
    // Made once: the program has one settings file, however often its root is built.
    static SettingsFile settings = programSettingsFile(*services.pump);
    services.settings = &settings;
    services.programFolder = platform::programFolder();
    services.stagingFolder = defaultStagingFolder();
}

}  // namespace quorvel
