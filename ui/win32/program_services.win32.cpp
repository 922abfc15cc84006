/*
 * Builds the Win32 set of program services (event pump, message boxes, shell opener, dialog
 * backend, folder chooser) and hands them out by pointer in a Form1Services value, finished by
 * useProgramFiles.
 */
#include "form1_services.h"
#include "platform/native_event_pump.h"
#include "shell_calls.h"
#include "system_services.h"
#include "win32_dialog_backend.h"

namespace quorvel {

Form1Services programServices() {
    // Function-local statics live until exit, so every call points at the same objects.
    static platform::NativeEventPump pump;
    static win32::MessageBoxMessages messages(win32::systemShellFunctions());
    static win32::Win32ShellOpener opener(win32::systemShellFunctions());
    static win32::Win32FolderChooser folders(win32::systemShellFunctions());
    Form1Services services;
    services.pump = &pump;
    services.messages = &messages;
    services.opener = &opener;
    services.dialogs = &win32DialogBackend();
    services.folders = &folders;
    useProgramFiles(services);
    return services;
}

}  // namespace quorvel
