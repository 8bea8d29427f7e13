#!/usr/bin/python3
"""QXBêta as a screen reader hears it: the program runs on Xvfb with Qt's
accessibility bridge on, in a private D-Bus session with its own AT-SPI bus,
and each dialog is walked through AT-SPI as Orca walks it. Every entry,
button, radio button and check box must be said with a word, each radio
button with the question it answers. The progress and busy windows are
walked while their long steps run; the status area's menu is walked and
used by its letters.

Run inside `dbus-run-session`; the test starts its own X server. Environment: QX_BIN_DIR,
QX_DEMO_INSTALLATION, QX_TRAY_HOST (optional)."""

import os
import queue
import stat
import subprocess
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xsession as xs  # noqa: E402

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

QXBETA = os.path.join(os.environ["QX_BIN_DIR"], "qxbeta")
MAKE_INSTALLATION = os.environ["QX_DEMO_INSTALLATION"]
TRAY_HOST = os.environ.get("QX_TRAY_HOST")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SCREEN = (1280, 1024)

# What a screen reader stops on: each must be said with a word.
SPOKEN_ROLES = {"text", "entry", "password text", "push button", "radio button", "check box", "progress bar"}
# The windows without a control to stop on are read line by line.
READ_ROLES = SPOKEN_ROLES | {"label"}


def has_letter(text):
    return any(c.isalpha() for c in text or "")


class Node:
    """One accessible object as the reader sees it."""

    def __init__(self, accessible):
        self.accessible = accessible
        self.role = accessible.get_role_name()
        self.name = accessible.get_name() or ""
        self.description = accessible.get_description() or ""
        self.showing = accessible.get_state_set().contains(Atspi.StateType.SHOWING)

    def __repr__(self):
        return "%s %r (%r)" % (self.role, self.name, self.description)


def walk(accessible):
    """Every object under `accessible`, depth first, in the reader's order."""
    found = []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        found.append(Node(child))
        found += walk(child)
    return found


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows_with(pid, text):
    """The program's showing windows with an object named `text`: each as
    (window, its objects)."""
    app = application(pid)
    if app is None:
        return []
    found = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or not window.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        nodes = walk(window)
        if any(node.name == text for node in nodes):
            found.append((window, nodes))
    return found


class MenuWatch:
    """The menus that show, as a screen reader learns of them: a popup menu
    is no window of the application's, it is announced when it shows."""

    def __init__(self):
        self.menus = []
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:showing")

    def heard(self, event):
        if event.detail1 and event.source is not None and event.source.get_role_name() == "popup menu":
            self.menus.append(event.source)

    def next_menu(self):
        def shown():
            while GLib.MainContext.default().iteration(False):
                pass
            return self.menus and self.menus.pop(0)
        return xs.wait_for("a menu", shown)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = xs.start_x_server(SCREEN)
        # The window manager first: started after the accessibility bus,
        # openbox at times never takes the screen.
        cls.manager = xs.start_window_manager()
        cls.bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        cls.screen = xs.screen_size()

    @classmethod
    def tearDownClass(cls):
        if cls.manager is not None:
            xs.end(cls.manager)
        xs.end(cls.bus)
        xs.end(cls.server)

    def setUp(self):
        self.environment = xs.Environment(MAKE_INSTALLATION, extra_keys=["Nom=Jean Dupont"])
        self.variables = dict(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.environment.variables = lambda base=self.environment.variables: dict(base(), **self.variables)
        self.process = None
        self.helpers = []

    def start(self):
        self.process = self.environment.start(QXBETA)

    def tearDown(self):
        for helper in [self.process] + self.helpers:
            if helper is not None:
                xs.end(helper)
        xs.end_clipboard_servers()
        reports = self.environment.sanitizer_reports()
        self.environment.remove()
        self.assertEqual(reports, [])

    def window(self, what, text):
        """Waits for the window that shows an object named `text`."""
        return xs.wait_for(what, lambda: windows_with(self.process.pid, text))[0]

    def assert_every_control_said(self, nodes, where):
        spoken = [node for node in nodes if node.role in SPOKEN_ROLES and node.showing]
        self.assertTrue(spoken, where)
        for node in spoken:
            self.assertTrue(has_letter(node.name), "%s: %r is said without a word" % (where, node))
            if node.role == "radio button":
                self.assertTrue(has_letter(node.description), "%s: %r has no question" % (where, node))
        return spoken

    def assert_every_line_read(self, window, nodes, where):
        self.assertTrue(has_letter(window.get_name()), "%s: its title is said without a word" % where)
        read = [node for node in nodes if node.role in READ_ROLES and node.showing]
        self.assertTrue(read, where)
        for node in read:
            self.assertTrue(has_letter(node.name), "%s: %r is said without a word" % (where, node))
        return read

    def gate_dll_lister(self):
        """The installation's 16-bit DLL lister waits until the returned
        function is called: the report dialog stays behind its progress
        window until then."""
        lister = os.path.join(self.environment.install, "lstdll16.exe")
        real = os.path.join(self.environment.install, "lister-behind-gate")
        gate = os.path.join(self.environment.root, "gate-open")
        os.rename(lister, real)
        with open(lister, "w") as script:
            script.write("#!/bin/sh\nwhile [ ! -e '%s' ]; do sleep 0.05; done\nexec '%s' \"$@\"\n" % (gate, real))
        os.chmod(lister, stat.S_IRWXU)
        return lambda: open(gate, "w").close()

    def gate_printout(self):
        """The printout goes to a pipe that nobody reads: the Print command
        stays behind its busy window until the returned function reads it;
        that function returns what was printed."""
        pipe = os.path.join(self.environment.root, "printout.pdf")
        os.mkfifo(pipe)
        self.variables["QX_PRINT_TO_PDF"] = pipe
        printed = queue.Queue()

        def drain():
            with open(pipe, "rb") as reader:
                printed.put(reader.read())

        def read():
            threading.Thread(target=drain, daemon=True).start()
            return printed.get(timeout=xs.PATIENCE_SECONDS)
        return read

    def said(self, nodes, role):
        return [(node.name, node.description) for node in nodes if node.role == role and node.showing]

    def focus(self, window):
        """The window manager's window of an AT-SPI window, activated."""
        extents = window.get_extents(Atspi.CoordType.SCREEN)
        for candidate in xs.windows(pid=self.process.pid):
            x, y, width, height = candidate.geometry()
            if (width, height) == (extents.width, extents.height):
                candidate.activate()
                return candidate
        raise AssertionError("no X window for " + window.get_name())

    def test_every_dialog_is_said_control_by_control(self):
        notice_check = "Ne plus afficher ce message"
        open_lister_gate = self.gate_dll_lister()
        read_printout = self.gate_printout()
        self.start()

        # The start-up notice.
        window, nodes = self.window("the start-up notice", "Fonctionnement de QXBêta")
        self.assert_every_control_said(nodes, "start-up notice")
        self.assertIn((notice_check, ""), self.said(nodes, "check box"))
        self.focus(window).key("Return")

        # The capture notice, then the report dialog.
        screen = os.path.join(self.environment.root, "screen.png")
        xs.make_image(screen, self.screen)
        xs.put_image_on_clipboard(screen)
        window, nodes = self.window("the capture notice", "QXBêta : nouveau rapport")
        self.assert_every_control_said(nodes, "capture notice")
        self.focus(window).key("Return")

        # The progress window, while the 16-bit DLL lister runs.
        window, nodes = self.window("the progress window", "Analyse en cours...")
        self.assert_every_line_read(window, nodes, "progress window")
        self.assertEqual(self.said(nodes, "progress bar"), [("Veuillez patienter", "")])
        open_lister_gate()

        window, nodes = self.window("the report dialog", "Rapport Bêta Version")
        spoken = self.assert_every_control_said(nodes, "report dialog")
        entries = [name for name, _ in self.said(nodes, "text") + self.said(nodes, "entry")]
        for name in ("Décrivez l'incident", "Décrivez le mode opératoire pour reproduire l'incident",
                     "Particularités ou commentaires", "Votre nom", "Version Windows", "DLL chargées"):
            self.assertIn(name, entries)
        radios = self.said(nodes, "radio button")
        self.assertEqual(sorted(radios), sorted([
            ("Oui", "Pouvez-vous reproduire cet incident ?"), ("Non", "Pouvez-vous reproduire cet incident ?"),
            ("Ne sais pas", "Pouvez-vous reproduire cet incident ?"),
            ("16 bits", "Mode de test de Orvane ?"), ("32 bits", "Mode de test de Orvane ?"),
            ("Ne sais pas", "Mode de test de Orvane ?")]))
        buttons = [name for name, _ in self.said(nodes, "push button")]
        for name in ("Identité du testeur", "Imprimer", "E-mail", "Fermer", "A propos...", "Aide"):
            self.assertIn(name, buttons)
        self.assertGreaterEqual(len(spoken), 18)
        report = self.focus(window)

        # The identity dialog through "...", the first tab stop.
        report.key("space")
        window, nodes = self.window("the identity dialog", "N° de série :")
        self.assert_every_control_said(nodes, "identity dialog")
        entries = [name for name, _ in self.said(nodes, "text") + self.said(nodes, "entry")]
        self.assertEqual(sorted(entries), sorted(["Nom", "Société", "Adresse", "Code postal", "Ville", "e-mail",
                                                  "Tél", "Fax", "N° de série"]))
        self.focus(window).key("Escape")
        xs.wait_for("the identity dialog to go", lambda: not windows_with(self.process.pid, "N° de série :"))

        # The about box.
        report.key("alt+a")
        window, nodes = self.window("the about box", "QXBêta version 5.50J")
        self.assert_every_control_said(nodes, "about box")
        self.focus(window).key("Return")
        xs.wait_for("the about box to go", lambda: not windows_with(self.process.pid, "QXBêta version 5.50J"))

        # The busy window, while the printout is written; the pick by keyboard.
        report.key("alt+i")
        xs.wait_for("the pick surface", lambda: [w for w in xs.windows(pid=self.process.pid)
                                                 if tuple(w.size()) == tuple(self.screen)
                                                 and w.title() != xs.WATCHER_TITLE])
        xs.press("Return")
        window, nodes = self.window("the busy window", "Traitement en cours...")
        lines = [node.name for node in self.assert_every_line_read(window, nodes, "busy window")]
        self.assertEqual(sorted(lines), ["Traitement en cours...", "Veuillez patienter"])
        self.assertTrue(read_printout().startswith(b"%PDF"))
        xs.wait_for("the busy window to go", lambda: not windows_with(self.process.pid, "Traitement en cours..."))
        xs.wait_for("the report dialog again", lambda: report.is_viewable())

        # The e-mail notice, cancelled with its save dialog.
        report.key("alt+e")
        window, nodes = self.window("the e-mail notice", "Fichier e-mail")
        self.assert_every_control_said(nodes, "e-mail notice")

    @unittest.skipUnless(TRAY_HOST, "no status area to dock in")
    def test_the_status_area_menu_is_said_and_used_by_its_letters(self):
        host = subprocess.Popen([TRAY_HOST], stdout=subprocess.PIPE, text=True)
        self.helpers.append(host)
        self.addCleanup(host.stdout.close)
        self.assertEqual(host.stdout.readline().strip(), "ready")
        self.start()
        window, _ = self.window("the start-up notice", "Fonctionnement de QXBêta")
        self.focus(window).key("Return")
        docked = host.stdout.readline().strip()
        self.assertTrue(docked.startswith("docked "), docked)
        icon = xs.Window(str(int(docked.split()[1], 16)))
        watch = MenuWatch()

        def open_menu():
            x, y, width, height = icon.geometry()
            xs.run("xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2))
            xs.run("xdotool", "click", "3")
            return watch.next_menu()

        entries = [node for node in walk(open_menu()) if node.role == "menu item"]
        self.assertEqual([node.name for node in entries], ["À propos de QXBêta...", "Quitter"])
        # Each entry is said with its letter.
        bindings = [Atspi.Action.get_key_binding(node.accessible, 0).lower() for node in entries]
        self.assertEqual(bindings, ["alt+p", "alt+q"])

        # The letters: "p" opens the about box, "q" ends the program.
        xs.press("p")
        window, nodes = self.window("the about box", "QXBêta version 5.50J")
        self.assert_every_control_said(nodes, "about box")
        self.focus(window).key("Return")
        xs.wait_for("the about box to go", lambda: not windows_with(self.process.pid, "QXBêta version 5.50J"))
        open_menu()
        xs.press("q")
        self.assertEqual(self.process.wait(timeout=xs.PATIENCE_SECONDS), 0)

if __name__ == "__main__":
    unittest.main(verbosity=2)
