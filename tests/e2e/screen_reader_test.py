#!/usr/bin/python3
"""QXBêta as a screen reader hears it: the program runs on Xvfb with Qt's
accessibility bridge on, in a private D-Bus session with its own AT-SPI bus,
and each dialog is walked through AT-SPI as Orca walks it. Every entry,
button, radio button and check box must be said with a word, each radio
button with the question it answers.

Run inside `dbus-run-session`; the test starts its own X server. Environment: QX_BIN_DIR,
QX_DEMO_INSTALLATION."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xsession as xs  # noqa: E402

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

QXBETA = os.path.join(os.environ["QX_BIN_DIR"], "qxbeta")
MAKE_INSTALLATION = os.environ["QX_DEMO_INSTALLATION"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SCREEN = (1280, 1024)

# What a screen reader stops on: each must be said with a word.
SPOKEN_ROLES = {"text", "entry", "password text", "push button", "radio button", "check box", "progress bar"}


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
        variables = dict(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.environment.variables = lambda base=self.environment.variables: dict(base(), **variables)
        self.process = self.environment.start(QXBETA)

    def tearDown(self):
        xs.end(self.process)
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

        # The e-mail notice, cancelled with its save dialog.
        report.key("alt+e")
        window, nodes = self.window("the e-mail notice", "Fichier e-mail")
        self.assert_every_control_said(nodes, "e-mail notice")


if __name__ == "__main__":
    unittest.main(verbosity=2)
