// The installation messages of the Windows program, word for word as the
// environment's own: the Windows folder and a drive letter as the example,
// the path on the first line of messages 111 and 112.

#include "win32_test_support.h"

#include "app/core/installation_check.h"
#include "config/keys.h"
#include "platform/win32/system/win32_files.h"
#include "support/app_doubles.h"
#include "text/cp1252.h"
#include "text/utf8_path.h"

#include <optional>

namespace {

using namespace qx;
using win32_test::Checks;
using win32_test::Join;

const std::string kNoKeyText = text::Utf8ToCp1252(
    "Un problème a dû survenir lors de l'installation de Orvane\r\n"
    "version Bêta.\r\n"
    "Il manque la clé REPEXE dans la section ORVANE55 du\r\n"
    "fichier ORVANE.INI\r\n"
    "Pour le bon fonctionnement de QXBêta, veuillez\r\n"
    "rajouter les lignes suivantes dans le fichier ORVANE.INI\r\n"
    "de votre répertoire Windows :\r\n"
    "\r\n"
    "...\r\n"
    "[ORVANE55]\r\n"
    "REPEXE=<rep>\r\n"
    "...\r\n"
    "\r\n"
    "<rep> :\r\n"
    "    Chemin d'accès complet de votre répertoire Orvane Bêta.\r\n"
    "    Ex : C:\\ORVANE55\"");

const std::string kBadFolderText = text::Utf8ToCp1252(
    "Mauvais nom de répertoire Orvane Bêta.\r\n"
    "Vérifiez la clé REPEXE de la section [ORVANE55] de \r\n"
    "votre fichier ORVANE.INI.\r\n"
    "Exemple de clé : C:\\ORVANE55");

} // namespace

int main()
{
    Checks checks;
    const std::string folder = Join(win32_test::CurrentFolder(), win32_test::kForeignFolder);
    // The environment stores its folder in Windows-1252: a plain name.
    const std::string empty = Join(win32_test::CurrentFolder(), "VIDE");
    win32_test::MakeFolder(folder);
    win32_test::MakeFolder(empty);
    win32_test::WriteBytes(Join(empty, "LISEZMOI.TXT"), "x");
    const config::Profile profile(text::PathFromUtf8(folder));
    platform::Win32Files files;

    struct Case {
        std::optional<std::string> repexe; // none: no key
        std::string shown;
        std::string what;
    };
    const Case cases[] = {
        {std::nullopt, kNoKeyText, "message 110 without REPEXE"},
        {"C:\\NULLE PART\\", "C:\\NULLE PART\r\n" + kBadFolderText, "message 112 for a missing folder"},
        {empty, empty + "\r\n" + kBadFolderText, "message 111 for a folder without the environment"},
    };
    for (const Case& c : cases) {
        if (c.repexe) profile.Write(config::kSectionOrvane, config::kKeyInstallDir, *c.repexe);
        test::RecordingMessageBoxes messages;
        std::string installDir;
        checks.Expect(!app::CheckInstallation(profile, files, messages, installDir), c.what + ": the check fails");
        checks.Expect(messages.shown.size() == 1, c.what + ": one message");
        if (!messages.shown.empty()) checks.ExpectEq(messages.shown[0].text, c.shown, c.what);
    }
    return checks.Finish();
}
