#!/usr/bin/python3
"""QXBêta on X servers of its own: at every Qt scale factor a screenshot of
the whole screen's device pixels is taken and one a pixel off is not, and
the pick shows it over the whole screen, one image pixel on each device
pixel. At scale 1 and 1.5 the tester masks a secret in the screenshot with
a drag and picks the incident by keyboard: the secret is gone from the
archive's bitmap, from the PNG `qxr extract` writes and from the printed
page, the arrow is where the keys put it, and a click there puts it on the
same pixel.

Environment: QX_BIN_DIR (qxbeta, qxr), QX_DEMO_INSTALLATION (the
installation maker)."""

import os
import re
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import masking  # noqa: E402
import xsession as xs  # noqa: E402

QXBETA = os.path.join(os.environ["QX_BIN_DIR"], "qxbeta")
QXR = os.path.join(os.environ["QX_BIN_DIR"], "qxr")
MAKE_INSTALLATION = os.environ["QX_DEMO_INSTALLATION"]
SCREEN = (2560, 1440)
# How long a refused image is given to open a notice it must not open.
REFUSAL_SECONDS = 3
# The secret (left, top, right, bottom, the last two excluded), the drag
# over it (device pixels) and the keys from the drag's end to the incident.
SECRET = (1400, 600, 1640, 840)
DRAG = ((1390, 590), (1650, 850))
KEYS = ["shift+Right"] * 5 + ["Down"] * 7
INCIDENT = (1700, 857)
# The report dialog is 407 logical pixels high; the capture notice and the
# progress window, which share its caption, are less than half that (and at
# factor 2 wider than 500 device pixels too).
REPORT_LOGICAL_HEIGHT_OVER = 300
# Packing the archive of the whole screen and printing it are the program's
# long steps, which a loaded machine stretches to minutes.
LONG_STEP_SECONDS = 300


class OwnServerTest(unittest.TestCase):
    """The program on an X server of the test's own, started with SCREENS."""
    SCREENS = ["-screen", "0", "%dx%dx24" % SCREEN]

    def setUp(self):
        self.server = xs.start_x_server(screens=self.SCREENS)
        self.environment = xs.Environment(MAKE_INSTALLATION, extra_keys=["INFO=0", "INFOEMAL=0", "EMALAUTO=0"])

    def tearDown(self):
        xs.end_clipboard_servers()
        reports = self.environment.sanitizer_reports()
        self.environment.remove()
        xs.end(self.server)
        self.assertEqual(reports, [])

    def notices(self, process):
        return xs.dialogs(process.pid)

    def offer(self, name, size):
        path = os.path.join(self.environment.root, name + ".png")
        xs.make_image(path, size)
        xs.put_image_on_clipboard(path)
        xs.wait_for("xclip to own the clipboard", lambda: "image/png" in xs.run(
            "xclip", "-o", "-selection", "clipboard", "-t", "TARGETS", check=False))
        return path


class XineramaTest(OwnServerTest):
    """Monitors that only Xinerama knows (RandR sees one, the root): each
    screen's image is taken, and the whole desktop's. Where Xvfb lays its
    screens is its own affair (this one lays both at the origin), so the
    sizes are the server's own."""
    SCREENS = ["+xinerama", "-screen", "0", "1920x1080x24", "-screen", "1", "1280x1024x24"]

    def server_sizes(self):
        heads = re.findall(r"head #\d+: (\d+)x(\d+) @", xs.run("xdpyinfo", "-ext", "XINERAMA"))
        sizes = [(int(w), int(h)) for w, h in heads]
        self.assertEqual(len(sizes), 2, "Xinerama's screens")
        root = xs.screen_size()
        return sizes + ([root] if root not in sizes else [])

    def test_each_screen_and_the_whole_desktop_are_taken(self):
        for size in self.server_sizes():
            with self.subTest(size=size):
                process = self.environment.start(QXBETA)
                try:
                    xs.wait_for("the watcher window", lambda: xs.windows(
                        "^" + xs.WATCHER_TITLE + "$", visible=False, pid=process.pid))
                    self.offer("%dx%d" % size, size)
                    xs.wait_for("the capture notice", lambda: self.notices(process))
                finally:
                    xs.end(process)
                    xs.end_clipboard_servers()


class ScaleTest(OwnServerTest):

    def surfaces(self, process):
        """The pick surface: where the factor does not divide the screen, Qt's
        whole logical units make the window a device pixel larger."""
        return [w for w in xs.windows(pid=process.pid)
                if SCREEN[0] <= w.size()[0] <= SCREEN[0] + 1 and SCREEN[1] <= w.size()[1] <= SCREEN[1] + 1]

    def other_windows(self, process):
        """The platform's dialogs: the save and printer dialogs."""
        return [w for w in xs.windows(pid=process.pid) if w.title() not in (xs.CAPTION, xs.WATCHER_TITLE, "")]

    def report_dialog(self, process, factor):
        """The report dialog once it is shown, whatever else is open above it."""
        return xs.wait_for("the report dialog, painted", lambda: [
            w for w in self.notices(process)
            if w.size()[1] > REPORT_LOGICAL_HEIGHT_OVER * float(factor) and w.is_viewable()])[0]

    def report_alone(self, process, report):
        return [w.wid for w in self.notices(process)] == [report.wid] and report.is_viewable()

    def check_pick(self, process, report, image_path, factor):
        """The pick surface covers the screen and shows the image pixel for
        pixel; a right click cancels it and the printer dialog is closed."""
        from PIL import Image
        # The report takes keys once the progress window over it has gone.
        xs.wait_for("the report dialog alone", lambda: self.report_alone(process, report))
        report.key("alt+i")

        def surface():
            return self.surfaces(process)
        pick = xs.wait_for("the pick surface", surface)[0]
        self.assertEqual(pick.geometry()[:2], (0, 0))
        # The cursor drawn by the surface stays clear of the points checked.
        xs.run("xdotool", "mousemove", "5", "5")
        shown_path = os.path.join(self.environment.root, "shown-%s.png" % factor)
        expected = Image.open(image_path).convert("RGB")

        def shows_the_image():
            xs.screenshot_root(shown_path)
            shown = Image.open(shown_path).convert("RGB")
            points = [(x, y) for x in range(100, SCREEN[0], 397) for y in range(100, SCREEN[1], 211)]
            return all(shown.getpixel(p) == expected.getpixel(p) for p in points)
        xs.wait_for("the image pixel for pixel", shows_the_image)
        xs.run("xdotool", "click", "3")
        xs.wait_for("the pick to end", lambda: not surface())
        printer = xs.wait_for("the printer dialog", lambda: self.other_windows(process))[0]
        printer.key("Escape")
        xs.wait_for("the report dialog again", lambda: report.is_viewable())

    def test_the_full_screen_is_taken_at_every_scale_and_a_pixel_off_is_not(self):
        width, height = SCREEN
        for factor in ("1", "1.25", "1.5", "1.75", "2"):
            with self.subTest(factor):
                os.environ["QT_SCALE_FACTOR"] = factor
                process = self.environment.start(QXBETA)
                try:
                    xs.wait_for("the watcher window", lambda: xs.windows(
                        "^" + xs.WATCHER_TITLE + "$", visible=False, pid=process.pid))
                    for size in ((width + 1, height), (width, height - 1)):
                        self.offer("off-%dx%d" % size, size)
                        time.sleep(REFUSAL_SECONDS)
                        self.assertEqual(self.notices(process), [], "%s refused" % (size,))
                    screen = self.offer("screen", SCREEN)
                    notice = xs.wait_for("the capture notice", lambda: self.notices(process))[0]
                    notice.key("Return")
                    report = self.report_dialog(process, factor)
                    self.check_pick(process, report, screen, factor)
                finally:
                    xs.end(process)
                    xs.end_clipboard_servers()
                    del os.environ["QT_SCALE_FACTOR"]

    def email(self, process, report, path):
        """"&E-mail" into `path`, up to the pick surface."""
        xs.wait_for("the report dialog alone", lambda: self.report_alone(process, report))
        report.key("alt+e")
        save = xs.wait_for("the save dialog", lambda: self.other_windows(process))[0]
        save.key("ctrl+a")
        # The path's completion list opens under the line; a pointer left
        # there by an earlier drag would choose one of its folders on Return.
        xs.run("xdotool", "mousemove", "0", "0")
        xs.run("xdotool", "type", "--delay", "10", path)
        xs.run("xdotool", "key", "Return")
        xs.wait_for("the pick surface", lambda: self.surfaces(process))

    def archived(self, process, report, path):
        xs.wait_for("the archive " + path, lambda: self.report_alone(process, report) and subprocess.run(
            [QXR, "list", path], capture_output=True).returncode == 0, patience=LONG_STEP_SECONDS)

    def test_a_masked_secret_leaves_in_no_output_and_the_keys_pick_the_pixel_the_mouse_does(self):
        for factor in ("1", "1.5"):
            with self.subTest(factor):
                root = os.path.join(self.environment.root, "masking-" + factor)
                os.makedirs(root)
                pdf = os.path.join(root, "report.pdf")
                os.environ.update(QT_SCALE_FACTOR=factor, QX_PRINT_TO_PDF=pdf)
                process = self.environment.start(QXBETA)
                try:
                    self.mask_and_pick(process, root, pdf, factor)
                finally:
                    xs.end(process)
                    xs.end_clipboard_servers()
                    del os.environ["QT_SCALE_FACTOR"]
                    del os.environ["QX_PRINT_TO_PDF"]

    def mask_and_pick(self, process, root, pdf, factor):
        xs.wait_for("the watcher window", lambda: xs.windows(
            "^" + xs.WATCHER_TITLE + "$", visible=False, pid=process.pid))
        screen = os.path.join(root, "secret.png")
        masking.make_secret_image(screen, SCREEN, SECRET)
        xs.put_image_on_clipboard(screen)
        xs.wait_for("the capture notice", lambda: self.notices(process))[0].key("Return")
        report = self.report_dialog(process, factor)

        # A real drag over the secret, then the incident by keys alone. The
        # program is held up during the drag, as a loaded machine does: it
        # reads the press once the pointer has long moved on, and must take
        # each position from its event.
        by_keys = os.path.join(root, "KEYS01.QXR")
        self.email(process, report, by_keys)
        (x0, y0), (x1, y1) = DRAG
        os.kill(process.pid, signal.SIGSTOP)
        try:
            xs.run("xdotool", "mousemove", "--sync", str(x0), str(y0), "mousedown", "1")
            for step in range(1, 11):
                xs.run("xdotool", "mousemove", "--sync", str(x0 + (x1 - x0) * step // 10),
                       str(y0 + (y1 - y0) * step // 10))
            xs.run("xdotool", "mouseup", "1")
        finally:
            os.kill(process.pid, signal.SIGCONT)
        xs.run("xdotool", "key", "--clearmodifiers", *KEYS, "Return")
        self.archived(process, report, by_keys)

        # The same capture again, the incident clicked where the keys put it:
        # the arrow lands on the first one, the image does not change.
        by_mouse = os.path.join(root, "MOUSE02.QXR")
        self.email(process, report, by_mouse)
        xs.run("xdotool", "mousemove", "--sync", str(INCIDENT[0]), str(INCIDENT[1]), "click", "1")
        self.archived(process, report, by_mouse)

        # Printed with no new arrow.
        xs.wait_for("the report dialog alone", lambda: self.report_alone(process, report))
        report.key("alt+i")
        xs.wait_for("the pick surface", lambda: self.surfaces(process))
        xs.run("xdotool", "click", "3")
        xs.wait_for("the printout", lambda: self.report_alone(process, report) and subprocess.run(
            ["pdfinfo", pdf], capture_output=True).returncode == 0, patience=LONG_STEP_SECONDS)

        mask = DRAG[0] + DRAG[1]
        keys_images = masking.extract(QXR, by_keys, os.path.join(root, "keys"))
        masking.check_masked_image(self, screen, keys_images, mask, INCIDENT)
        mouse_images = masking.extract(QXR, by_mouse, os.path.join(root, "mouse"))
        for keys_image, mouse_image in zip(keys_images, mouse_images):
            with open(keys_image, "rb") as a, open(mouse_image, "rb") as b:
                self.assertTrue(a.read() == b.read(), "the click's arrow is not on the keys' arrow")
        masking.check_printed_page(self, pdf)


if __name__ == "__main__":
    unittest.main(verbosity=2)
