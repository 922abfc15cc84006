#!/usr/bin/env python3
"""quorvel.exe under wine on an X server (Xvfb), end to end: a click on the drop area opens wine's
open dialog, where the photo's path is typed; a click on the output path opens wine's folder
chooser, where a folder of the test's is picked, and a dropped photo goes there; the chooser
cancelled sends the next two dropped files, in their order, back to C:\\output. A stand-in
data\\convert.exe records its arguments and writes each output; every batch opens its output
folder in wine's file manager, which the test waits for and closes; closing the window saves the
settings file's four lines.

usage: end_to_end_test.py --program quorvel.exe --converter child_helper.exe --prefix WINEPREFIX
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "desktop"))
from Xlib import X, XK, display  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

import x_windows  # noqa: E402
import xdnd_source  # noqa: E402
import xtest_click  # noqa: E402

TIMEOUT_S = 60


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def wait_until(condition, timeout_s):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


# The keysym names of the characters a path holds besides letters and digits.
KEYSYM_NAMES = {":": "colon", "\\": "backslash", "/": "slash", ".": "period", "-": "minus",
                "_": "underscore", "\n": "Return"}


def press(disp, keysym_name, shift=False):
    """Presses and releases one key through XTEST, with Shift held if asked."""
    keysym = XK.string_to_keysym(keysym_name)
    keycode = disp.keysym_to_keycode(keysym)
    shift = shift or disp.keycode_to_keysym(keycode, 0) != keysym
    shift_key = disp.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
    if shift:
        xtest.fake_input(disp, X.KeyPress, shift_key)
    xtest.fake_input(disp, X.KeyPress, keycode)
    xtest.fake_input(disp, X.KeyRelease, keycode)
    if shift:
        xtest.fake_input(disp, X.KeyRelease, shift_key)
    disp.sync()


def type_text(disp, text):
    """Types `text` through XTEST into whatever has the keyboard focus, with Shift where the
    character needs it."""
    for char in text:
        press(disp, KEYSYM_NAMES.get(char, char))


def point_at(disp, window):
    """Rests the pointer on the window's top edge: with no window manager the keys may go to the
    window under the pointer."""
    left, top = x_windows.root_position(disp, window)
    xtest.fake_input(disp, X.MotionNotify, x=left + 40, y=top + 5)
    disp.sync()


def wait_for_dialog(disp, title):
    dialog = x_windows.wait_for_window(disp, title, TIMEOUT_S)
    if dialog is None:
        sys.exit(f"FAIL: no dialog {title!r} opened")
    point_at(disp, dialog)
    return dialog


def wait_until_closed(disp, title):
    if not wait_until(lambda: x_windows.find_window(disp, title) is None, TIMEOUT_S):
        sys.exit(f"FAIL: the window {title!r} stayed open")


def close_file_manager(disp, folder):
    """Waits for the file manager a batch opens on its output folder, and closes it: left open,
    it would lie over the program's window and take the next click or drop."""
    title = re.split(r"[\\/]", folder.rstrip("\\/"))[-1]
    manager = x_windows.wait_for_window(disp, title, TIMEOUT_S)
    if manager is None:
        sys.exit(f"FAIL: the batch did not open its output folder {folder}")
    x_windows.close_window(disp, manager)
    wait_until_closed(disp, title)


# wine's tree view takes the letters typed within 450 ms of each other as one name to find; a
# still picture for longer than that means the keys were handled and the next name starts afresh.
SETTLED_S = 0.8


def settled_after(window, action, what):
    """Runs `action` (keys sent to `window`), then waits until the window's picture has changed
    and then stayed still for SETTLED_S: the keys were handled before the next are sent, however
    slow the machine."""
    geometry = window.get_geometry()
    rect = (0, 0, geometry.width, geometry.height)
    before = x_windows.picture(window, *rect)
    action()
    if not x_windows.wait_for_change(window, rect, before, TIMEOUT_S):
        sys.exit(f"FAIL: the folder chooser did not answer {what}")
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        shown = x_windows.picture(window, *rect)
        time.sleep(SETTLED_S)
        if x_windows.picture(window, *rect) == shown:
            return
    sys.exit(f"FAIL: the folder chooser never came to rest after {what}")


def choose_folder(disp, chooser, path):
    """Picks the folder `path` (a path on the X server's machine, reached through wine's "/" item)
    in the open folder chooser and confirms it, with the keyboard alone: the focus goes back from
    the OK button to the folder tree, each typed name selects its item and the right arrow opens
    it."""
    press(disp, "Tab", shift=True)
    settled_after(chooser, lambda: type_text(disp, "/"), "the name /")
    for name in path.strip("/").split("/"):
        settled_after(chooser, lambda: press(disp, "Right"), "the right arrow")
        settled_after(chooser, lambda: type_text(disp, name), f"the name {name}")
    press(disp, "Return")


def runs(log):
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n").split("\x1f") for line in f if line.strip()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--converter", required=True)
    parser.add_argument("--prefix", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="quorvel-e2e-")
    app = os.path.join(work, "app")
    os.makedirs(os.path.join(app, "data"))
    shutil.copy(args.program, os.path.join(app, "quorvel.exe"))
    shutil.copy(args.converter, os.path.join(app, "data", "convert.exe"))
    photos = [os.path.join(work, "in", name) for name in ("b.nef", "a.heic")]
    os.makedirs(os.path.dirname(photos[0]))
    for photo in photos:
        with open(photo, "wb") as f:
            f.write(b"not really a photo")
    chosen = os.path.join(work, "chosen")
    os.makedirs(chosen)
    output = os.path.join(args.prefix, "drive_c", "output")
    shutil.rmtree(output, ignore_errors=True)
    for old in glob.glob(os.path.join(args.prefix, "drive_c", "users", "*", "AppData",
                                      "Roaming", "settingquorvel.ini")):
        os.remove(old)
    log = os.path.join(work, "runs.log")
    env = dict(os.environ, WINEPREFIX=args.prefix, QUORVEL_FAKE_LOG=windows_path(log))
    program = subprocess.Popen(["wine", os.path.join(app, "quorvel.exe")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        disp = display.Display()
        window = x_windows.wait_for_window(disp, "Quorvel", TIMEOUT_S,
                                           alive=lambda: program.poll() is None)
        if window is None:
            sys.exit("FAIL: the window did not appear")
        left, top = x_windows.root_position(disp, window)
        converter = windows_path(os.path.join(app, "data", "convert.exe"))

        def run_of(photo, given=None, folder="C:\\output"):
            """The converter's arguments for `photo`, given to the program as `given`, written
            to `folder`."""
            name = os.path.splitext(os.path.basename(photo))[0] + ".JPG"
            return [converter, "-quality", "85%", given or windows_path(photo),
                    folder + "\\" + name]

        def expect_runs(expected, what):
            """Waits for the batch's runs and finds them exact; the log starts afresh after."""
            if not wait_until(lambda: len(runs(log)) >= len(expected), TIMEOUT_S):
                sys.exit(f"FAIL: {what}: the converter ran {runs(log)}, not {expected}")
            time.sleep(0.5)  # a run too many would show now
            if runs(log) != expected:
                sys.exit(f"FAIL: {what}: the converter ran {runs(log)}, not {expected}")
            os.remove(log)

        def drop(paths):
            result = xdnd_source.drop_files(disp, window, *drop_area, paths)
            if not result.accepted or not result.finished:
                sys.exit(f"FAIL: the window did not take the drop: {result}")

        # In client pixels at 96 DPI: the middle of the drop area, and a point of lblPath, whose
        # 4020 x 210 twips lie at (170, 3240) twips, (11, 216) pixels.
        drop_area = (left + 237, top + 60)
        output_path = (left + 30, top + 222)

        xtest_click.click(disp, *drop_area)
        wait_for_dialog(disp, "Open")
        # Typed in lower case: the drive letter needs no Shift, and wine's paths ignore case.
        typed = windows_path(photos[1]).lower()
        type_text(disp, typed + "\n")
        expect_runs([run_of(photos[1], given=typed)], "the photo picked in the open dialog")
        close_file_manager(disp, "C:\\output")

        xtest_click.click(disp, *output_path)
        chooser = wait_for_dialog(disp, "Browse for Folder")
        choose_folder(disp, chooser, chosen)
        wait_until_closed(disp, "Browse for Folder")
        drop([photos[0]])
        expect_runs([run_of(photos[0], folder=windows_path(chosen))],
                    "a drop after a folder was chosen")
        if not os.path.exists(os.path.join(chosen, "b.JPG")):
            sys.exit("FAIL: no output b.JPG in the chosen folder")
        close_file_manager(disp, chosen)

        # A cancelled chooser goes back to C:\output, whatever was chosen before.
        xtest_click.click(disp, *output_path)
        wait_for_dialog(disp, "Browse for Folder")
        press(disp, "Escape")
        wait_until_closed(disp, "Browse for Folder")
        drop(photos)
        expect_runs([run_of(photo) for photo in photos], "two dropped files")
        for name in ("b.JPG", "a.JPG"):
            if not os.path.exists(os.path.join(output, name)):
                sys.exit(f"FAIL: no output {name}")
        close_file_manager(disp, "C:\\output")

        x_windows.close_window(disp, window)
        if not wait_until(lambda: program.poll() is not None, TIMEOUT_S):
            sys.exit("FAIL: the program did not end after its window closed")
        settings = glob.glob(os.path.join(args.prefix, "drive_c", "users", "*", "AppData",
                                          "Roaming", "settingquorvel.ini"))
        if not settings:
            sys.exit("FAIL: no settings file")
        with open(settings[0], "rb") as f:
            if f.read() != b"JPG\r\n85\r\nNO\r\n1600\r\n":
                sys.exit("FAIL: the settings file is not JPG, 85, NO, 1600")
        print("PASS")
    finally:
        if program.poll() is None:
            program.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
