/*
 * Builds the Qt program's Form1Services from the Qt pump, messages, dialogs and folder chooser and
 * the desktop opener, then lets useProgramFiles add the rest, which needs the pump already set.
 */
#include "desktop_shell_opener.h"
#include "form1_services.h"
#include "qt_dialog_backend.h"
#include "qt_event_pump.h"
#include "qt_folder_chooser.h"
#include "qt_user_messages.h"
#include "system_services.h"

namespace quorvel {

Form1Services programServices() {
    Form1Services services;
    services.pump = &qtEventPump();
    services.messages = &qtUserMessages();
    services.opener = &desktopShellOpener();
    services.dialogs = &qtDialogBackend();
    services.folders = &qtFolderChooser();
    useProgramFiles(services);
    return services;
}

}  // namespace quorvel
