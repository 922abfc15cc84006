// The Win32 Form1's messages reach the shared window logic: a click opens the open dialog, the
// pointer lights the drop area, the option labels click, a drop lists its files and arms the
// timer, and the close saves the options and ends the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "control_table.h"
#include "conversion_batch.h"
#include "file_list_data.h"
#include "form1_fixture.h"
#include "run_timer.h"
#include "settings_file.h"

namespace quorvel {
namespace {

using test::shellScript;

// Reads at most 511 characters of a control's text; anything longer is cut.
std::string windowText(HWND control) {
    char text[512] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// Returns the list box's entries in order; a failed count (LB_ERR) makes the loop run no times.
std::vector<std::string> listed(HWND list) {
    std::vector<std::string> entries;
    const auto count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[512] = {};
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

class Win32Form1Events : public testing::Test {
protected:
    // The client pixel of a point given in twips, at the window's density.
    LPARAM at(double xTwips, double yTwips) const {
        // Truncates toward zero: at 15 twips per pixel, 3000 by 750 twips becomes pixel 200 by 50.
        const ScreenDensity d = fixture.form->core().density();
        return MAKELPARAM(static_cast<int>(xTwips / d.twipsPerPixelX),
                          static_cast<int>(yTwips / d.twipsPerPixelY));
    }
    HWND control(std::string_view name) const {
        return fixture.form->controls().byIndex[controlIndex(name)];
    }
    // Sends the window the WM_COMMAND a label's notification would carry: its control id and code
    // in wParam and its handle in lParam.
    void clickLabel(std::string_view name, WORD notification = STN_CLICKED) {
        HWND label = control(name);
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), notification),
                     reinterpret_cast<LPARAM>(label));
    }

    test::Form1Fixture fixture;
    // Initialised after fixture, which is declared first, so the form already exists here.
    HWND hwnd = fixture.form->hwnd();
};

TEST_F(Win32Form1Events, AClickOnTheDropAreaOpensTheOpenDialogOwnedByTheWindow) {
    // A press and a release, both inside the drop area, make a click; the dialog opens only once
    // pumped messages run the deferred call.
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(3000, 750));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, at(3000, 750));
    ASSERT_TRUE(fixture.pumpUntil([&] { return !fixture.dialogs.requests.empty(); }));
    const FileDialogRecord& request = fixture.dialogs.requests.front();
    EXPECT_EQ(request.owner, hwnd);
    EXPECT_TRUE(request.filter.starts_with(u"All Files(*.*)"));
    EXPECT_TRUE(listed(control("lstFile")).empty()) << "the dialog was cancelled";
}

TEST_F(Win32Form1Events, AReleaseWithoutItsPressIsNoClick) {
    SendMessageA(hwnd, WM_LBUTTONUP, 0, at(3000, 750));
    // Five passes, about 50 ms, give any deferred click time to show up before the check that none
    // did.
    fixture.pumpUntil([] { return false; }, 5);
    EXPECT_TRUE(fixture.dialogs.requests.empty());
}

TEST_F(Win32Form1Events, ThePointerLightsTheDropAreaInsideItsRectangleOnly) {
    const DropAreaPictures& pictures = fixture.form->core().pictures();
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, at(3000, 750));
    EXPECT_TRUE(pictures.showsHighlighted());
    // 5700 twips is the rectangle's right border.
    SendMessageA(hwnd, WM_MOUSEMOVE, 0, at(5700, 750));
    EXPECT_TRUE(pictures.showsNormal()) << "the border counts as outside";
}

TEST_F(Win32Form1Events, TheFormatLabelStepsOnEveryClickQuickOnesIncluded) {
    const std::vector<std::string> expected = {"PNG", "GIF", "TIF", "BMP", "JPG"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Odd steps come as double clicks, and these still advance the format.
        clickLabel("lblFormat", i % 2 ? STN_DBLCLK : STN_CLICKED);
        EXPECT_EQ(windowText(control("lblFormat")), expected[i]);
    }
}

TEST_F(Win32Form1Events, TheResizeSwitchEnablesTheWidthBox) {
    EXPECT_FALSE(IsWindowEnabled(control("txtResize")));
    clickLabel("Label5");
    EXPECT_EQ(windowText(control("Label5")), "YES");
    EXPECT_TRUE(IsWindowEnabled(control("txtResize")));
    EXPECT_EQ(windowText(control("txtResize")), "1600");
}

// Tab goes round the tab stops in creation order, past the hidden text boxes and a disabled
// width box; Command1 is one of them though it lies beyond the window's edge. From the window
// itself, Tab reaches the first stop and Shift+Tab the last.
TEST_F(Win32Form1Events, TabAndShiftTabGoRoundTheTabStopsThatCanTakeTheFocus) {
    // Sets or clears Shift in the thread's keyboard state, sends Tab's key-down and character to
    // the focused control, then clears Shift again so the next press starts unshifted.
    const auto pressTab = [&](bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        HWND focused = GetFocus();
        SendMessageA(focused, WM_KEYDOWN, VK_TAB, 0);
        SendMessageA(focused, WM_CHAR, '\t', 0);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return GetFocus();
    };
    SetFocus(hwnd);
    EXPECT_EQ(pressTab(true), control("Command1"));
    SetFocus(hwnd);
    EXPECT_EQ(pressTab(), control("Text1"));
    EXPECT_EQ(pressTab(), control("Command1"));
    EXPECT_EQ(pressTab(), control("Text1")) << "the disabled width box is passed over";
    // Start at 1 and end at 0, so the checks prove that EM_GETSEL wrote both.
    DWORD start = 1, end = 0;
    SendMessageA(control("Text1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u) << "the quality box is reached with its text selected";
    EXPECT_EQ(windowText(control("Text1")), "85") << "the tab is no character of the text";

    // With the switch on, the enabled width box joins the round between Command1 and Text1.
    clickLabel("Label5");
    EXPECT_EQ(pressTab(), control("Command1"));
    EXPECT_EQ(pressTab(), control("txtResize"));
    EXPECT_EQ(pressTab(), control("Text1"));
    EXPECT_EQ(pressTab(true), control("txtResize"));
    EXPECT_EQ(pressTab(true), control("Command1"));
}

TEST_F(Win32Form1Events, ThePathLabelChoosesTheOutputFolder) {
    EXPECT_EQ(windowText(control("lblPath")), "Output Path (C:\\Output)");
    // The scripted shell answers the folder chooser with this path.
    shellScript().chosenFolder = "D:\\Converted";
    clickLabel("lblPath");
    ASSERT_TRUE(shellScript().request);
    EXPECT_EQ(shellScript().request->hwndOwner, hwnd);
    EXPECT_EQ(shellScript().requestTitle, "Please select a folder:");
    EXPECT_EQ(windowText(control("lblPath")), "D:\\Converted");
    EXPECT_EQ(windowText(control("Command1")), "D:\\Converted");
    EXPECT_EQ(fixture.form->core().batch().OutputFolder(), "D:\\Converted");
}

TEST_F(Win32Form1Events, TheMakersLinkOpensItsPage) {
    clickLabel("Label3");
    ASSERT_EQ(shellScript().opened.size(), 1u);
    EXPECT_EQ(shellScript().opened[0].verb, "open");
    EXPECT_EQ(shellScript().opened[0].file, std::string(kMakerPageAddress));
}

TEST_F(Win32Form1Events, ADragHidesThePromptAndADropListsItsFilesAndArmsTheTimer) {
    IDropTarget& target = fixture.form->dropTarget();
    test::FileListData data({L"C:\\photos\\b.NEF", L"C:\\photos\\a.heic"});
    // The source offers copy and move; the drop must narrow this to copy alone.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragEnter(&data, MK_LBUTTON, POINTL{}, &effect);
    // The prompt counts as hidden once its WS_VISIBLE style bit is cleared.
    EXPECT_FALSE(GetWindowLongPtrA(control("Label1"), GWL_STYLE) & WS_VISIBLE);
    target.Drop(&data, 0, POINTL{}, &effect);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(listed(control("lstFile")),
              (std::vector<std::string>{"C:\\photos\\b.NEF", "C:\\photos\\a.heic"}));
    EXPECT_TRUE(fixture.form->timerRun().enabled());
}

TEST_F(Win32Form1Events, ClosingSavesTheOptionsAndEndsTheWindow) {
    // One click moves the format to PNG, so the save shows the current caption and not the
    // start-up one.
    clickLabel("lblFormat");
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(fixture.settings.kept);
    EXPECT_EQ(*fixture.settings.kept, (OptionValues{"PNG", "85", "NO", "1600"}));
    // The window is hidden at once but destroyed later, so the pump runs until it is gone.
    EXPECT_FALSE(IsWindowVisible(hwnd));
    ASSERT_TRUE(fixture.pumpUntil([&] { return !IsWindow(hwnd); }));
    EXPECT_TRUE(fixture.form->ended());
}

TEST(Win32Form1Start, RestoredOptionsAreShownAndYesEnablesTheWidthBox) {
    // The fixture's settings hold these values before the window is built, so Form_Load restores
    // them.
    test::Form1Fixture fixture(OptionValues{"TIF", "90", "YES", "1024"});
    const win32::Win32Controls& controls = fixture.form->controls();
    EXPECT_EQ(windowText(QUORVEL_CONTROL(controls, lblFormat)), "TIF");
    EXPECT_EQ(windowText(QUORVEL_CONTROL(controls, Text1)), "90");
    EXPECT_EQ(windowText(QUORVEL_CONTROL(controls, Label5)), "YES");
    EXPECT_EQ(windowText(QUORVEL_CONTROL(controls, txtResize)), "1024");
    EXPECT_TRUE(IsWindowEnabled(QUORVEL_CONTROL(controls, txtResize)));
}

TEST(Win32Form1Start, TheSettingsFileLivesInTheApplicationDataFolder) {
    const char* appData = std::getenv("APPDATA");
    ASSERT_TRUE(appData);
    // The file name follows APPDATA after a backslash.
    EXPECT_EQ(settingsFilePath(), std::string(appData) + "\\settingquorvel.ini");
}

}  // namespace
}  // namespace quorvel
