#!/usr/bin/env python3
"""The report archive's file type as a desktop sees it: the package's
shared-mime-info rule, compiled with update-mime-database into a scratch XDG
tree beside the freedesktop.org types, and asked through xdg-mime (GIO's
guess, as under GNOME); and the package's desktop entry, indexed there with
update-desktop-database, as the program that opens it.

Packed archives are known by their header whatever their name; a plain copy,
which is the report file itself (a bitmap file followed by the text), carries
no mark and is known by its ".qxr" name only. As everywhere in
shared-mime-info, a name that matches one type's pattern alone decides, so it
is the other names that show the content rule refusing bitmaps and ZIP files.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("QX_SOURCE_DIR", ".")
QXR = os.path.join(os.environ.get("QX_BIN_DIR", "."), "qxr")
TYPE = "application/x-qxbeta-report"


def bitmap_file(width, height):
    """A 24-bit bitmap of a window-like screen: flat areas and some text-like rows."""
    row = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):
        line = bytearray()
        for x in range(width):
            line += bytes((200, 200, 200)) if (y // 6 + x // 9) % 5 else bytes((30, 60, 120))
        pixels += line + bytes(row - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54) + info + bytes(pixels)


REPORT_TEXT = "\r\n\r\nRapport Bêta Version à faxer au 01\r\n\r\nNom     : Jean Dupont\r\n".encode("cp1252")


def with_header(archive, method=None, name=None):
    """`archive` with another method or member name in its header block."""
    data = bytearray(archive)
    if method is not None:
        data[1:7] = method
    if name is not None:
        data[15:15 + 269] = name.ljust(269, b"\0")
    return bytes(data)


def stored_archive(source, name=b"RAPPORT.TMP"):
    """A stored member: lead byte, "-lh0-", sizes, name, the bytes, two zeros."""
    header = b"-lh0-\0" + struct.pack("<II", len(source), len(source)) + name.ljust(269, b"\0")
    return b" " + header + source + b"\0\0"


class MimeType(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="qx-mime-")
        packages = os.path.join(cls.root, "data", "mime", "packages")
        os.makedirs(packages)
        applications = os.path.join(cls.root, "data", "applications")
        os.makedirs(applications)
        os.makedirs(os.path.join(cls.root, "config"))
        shutil.copy(os.path.join(SOURCE, "packaging", "qxbeta.desktop"), applications)
        if shutil.which("update-desktop-database"):
            subprocess.run(["update-desktop-database", applications], check=True, capture_output=True)
        shutil.copy("/usr/share/mime/packages/freedesktop.org.xml", packages)
        shutil.copy(os.path.join(SOURCE, "packaging", "mime", "qxbeta.xml"), packages)
        subprocess.run(["update-mime-database", os.path.join(cls.root, "data", "mime")], check=True,
                       capture_output=True)
        cls.files = os.path.join(cls.root, "files")
        os.makedirs(cls.files)
        cls.report = bitmap_file(320, 200) + REPORT_TEXT
        cls.put("QX0001.TMP", cls.report)
        subprocess.run([QXR, "pack", os.path.join(cls.files, "QX0001.TMP"), os.path.join(cls.files, "packed")],
                       check=True)
        with open(os.path.join(cls.files, "packed"), "rb") as f:
            cls.packed = f.read()
        assert cls.packed[1:7] == b"-lh5-\0", "the report should have been packed"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    @classmethod
    def put(cls, name, data):
        path = os.path.join(cls.files, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def xdg_mime(self, *args, desktop="GNOME"):
        env = dict(os.environ, XDG_DATA_DIRS=os.path.join(self.root, "data"),
                   XDG_DATA_HOME=os.path.join(self.root, "home"), XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                   XDG_CURRENT_DESKTOP=desktop)
        env.pop("DESKTOP_SESSION", None)
        run = subprocess.run(["xdg-mime", "query", *args], env=env, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout.strip()

    def filetype(self, name, data):
        return self.xdg_mime("filetype", self.put(name, data))

    def test_the_desktop_entry_opens_the_archives(self):
        # Under GNOME (GIO) and on a desktop that xdg-mime does not know
        # (mimeapps.list and the index of update-desktop-database).
        for desktop in ("GNOME", "X-Generic"):
            with self.subTest(desktop=desktop):
                found = self.filetype("DUPONT09.QXR", self.packed)
                self.assertEqual(self.xdg_mime("default", found, desktop=desktop), "qxbeta.desktop")

    def test_the_desktop_entry_takes_the_files_it_is_given(self):
        entry = {}
        with open(os.path.join(SOURCE, "packaging", "qxbeta.desktop"), encoding="utf-8") as f:
            for line in f:
                key, _, value = line.strip().partition("=")
                entry.setdefault(key, value)
        self.assertIn(TYPE, entry["MimeType"].split(";"))
        self.assertEqual(entry["Exec"].split()[-1], "%F")
        if shutil.which("desktop-file-validate"):
            run = subprocess.run(["desktop-file-validate", os.path.join(SOURCE, "packaging", "qxbeta.desktop")],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_packed_archives_by_their_header_whatever_their_name(self):
        windows = with_header(self.packed, name=b"C:\\WINDOWS\\TEMP\\QX1A2B.TMP")
        cases = {
            "DUPONT07.QXR": self.packed,
            "dupont07.qxr": self.packed,
            "Dupont07.Qxr": self.packed,
            "recu.bin": self.packed,
            "sans-extension": self.packed,
            "windows.dat": windows,
            "majuscules.dat": with_header(self.packed, method=b"-LH5-\0"),
            "stocke.dat": stored_archive(self.report),
            "stocke-maj.dat": with_header(stored_archive(self.report), method=b"-LH0-\0"),
        }
        for name, data in cases.items():
            with self.subTest(name=name):
                self.assertEqual(self.filetype(name, data), TYPE)

    def test_plain_copies_by_their_name(self):
        for name in ("DUPONT08.QXR", "dupont08.qxr"):
            with self.subTest(name=name):
                self.assertEqual(self.filetype(name, self.report), TYPE)
        # Under another name the plain copy is the bitmap it begins with.
        self.assertEqual(self.filetype("DUPONT08.BIN", self.report), "image/bmp")

    def test_other_files_are_refused_by_the_content_rule(self):
        lha = b"\x19\x00-lh5-" + bytes(40)  # an LHA header: the method two bytes in
        cases = {
            "ecran.dat": (bitmap_file(16, 8), "image/bmp"),
            "paquet.dat": (b"PK\x03\x04" + bytes(60), "application/zip"),
            "archive.dat": (lha, "application/x-lha"),
        }
        for name, (data, expected) in cases.items():
            with self.subTest(name=name):
                found = self.filetype(name, data)
                self.assertNotEqual(found, TYPE)
                self.assertEqual(found, expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
