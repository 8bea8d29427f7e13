// The E-mail command's Windows dialogs and hand-over, under Wine: the save
// dialog (GetSaveFileNameW) offering the default name, adding the suffix to
// a name typed without one, taking a name outside Windows-1252, making the
// chosen folder current and asking before an existing file is replaced;
// then Simple MAPI handing a message to the mail program (Wine's provider
// passes it on as a mailto: link, which the test script records).

#include "platform/win32/mail/mapi_mail_composer.h"
#include "report/email/win32/save_archive_dialog.h"
#include "timer_script.h"
#include "wine_test_support.h"

#include <windows.h>

#include <optional>
#include <string>

namespace {

using namespace qx;

wine_test::Checks g_checks;

// The file name field of the file dialog: the combo box of the Explorer
// style (cmb13) or the edit of the older one (edt1).
constexpr int kFileNameCombo = 0x47C;
constexpr int kFileNameEdit = 0x480;

std::wstring FileNameField(HWND dialog)
{
    wchar_t text[MAX_PATH] = {};
    if (::GetDlgItemTextW(dialog, kFileNameCombo, text, MAX_PATH) == 0) {
        ::GetDlgItemTextW(dialog, kFileNameEdit, text, MAX_PATH);
    }
    return text;
}

void TypeFileName(HWND dialog, const wchar_t* name)
{
    ::SetDlgItemTextW(dialog, kFileNameCombo, name);
    ::SetDlgItemTextW(dialog, kFileNameEdit, name);
}

std::string Utf8(const std::wstring& wide)
{
    std::string out(wide.size() * 4 + 1, '\0');
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), out.data(),
                                             static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return out;
}

std::wstring CurrentDirectory()
{
    wchar_t folder[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

// File names compare without regard to ASCII case, as Windows compares them
// (Wine's dialog writes the added suffix in small letters).
std::string Folded(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    const std::string folded = Folded(text);
    const std::string foldedEnd = Folded(end);
    return folded.size() >= foldedEnd.size() &&
           folded.compare(folded.size() - foldedEnd.size(), foldedEnd.size(), foldedEnd) == 0;
}

std::optional<std::string> SaveAs(const wchar_t* typed, bool confirmReplace)
{
    std::optional<std::string> chosen;
    HWND dialog = nullptr;
    std::vector<wine_test::Step> steps{
        [&] { return (dialog = wine_test::OwnedDialog(nullptr)) != nullptr; },
        [&] {
            const std::wstring offered = FileNameField(dialog);
            g_checks.Expect(offered == L"BX123407.QXR" || offered == L"BX123407",
                            "default name offered: " + Utf8(offered));
            TypeFileName(dialog, typed);
            ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            return true;
        },
    };
    if (confirmReplace) {
        steps.push_back([&] {
            const HWND question = wine_test::OwnedDialog(dialog);
            if (question == nullptr) return false;
            // The replace question's Yes.
            ::PostMessageW(question, WM_COMMAND, IDYES, 0);
            return true;
        });
    }
    g_checks.Expect(wine_test::RunScripted([&] { chosen = report::RunSaveArchiveDialog(nullptr, "BX123407.QXR"); },
                                           std::move(steps)),
                    "the save dialog was driven");
    return chosen;
}

void CheckSaveDialog()
{
    const std::wstring start = CurrentDirectory();
    ::CreateDirectoryW(L"rapports", nullptr);
    const std::optional<std::string> chosen = SaveAs(L"rapports\\Rapport \u0141ukasz", false);
    g_checks.Expect(chosen.has_value(), "a path chosen");
    if (!chosen) return;
    g_checks.Expect(EndsWith(*chosen, "\\rapports\\Rapport \xC5\x81ukasz.QXR"),
                    "suffix added, name in UTF-8: " + *chosen);
    g_checks.Expect(CurrentDirectory() == start + L"\\rapports", "the chosen folder is current: " + Utf8(CurrentDirectory()));

    // The same name again, now that the file exists: replaced once confirmed.
    const HANDLE file = ::CreateFileW(L"Rapport \u0141ukasz.QXR", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    g_checks.Expect(file != INVALID_HANDLE_VALUE, "the archive's stand-in written under its Unicode name");
    ::CloseHandle(file);
    const std::optional<std::string> again = SaveAs(L"Rapport \u0141ukasz.QXR", true);
    g_checks.Expect(again.has_value() && Folded(*again) == Folded(*chosen), "the existing file chosen after the question");

    const std::optional<std::string> cancelled = [] {
        std::optional<std::string> result{"not run"};
        HWND dialog = nullptr;
        wine_test::RunScripted([&] { result = report::RunSaveArchiveDialog(nullptr, "BX123407.QXR"); },
                               {[&] { return (dialog = wine_test::OwnedDialog(nullptr)) != nullptr; },
                                [&] {
                                    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                                    return true;
                                }});
        return result;
    }();
    g_checks.Expect(!cancelled.has_value(), "a cancelled dialog gives no path");
}

void CheckMail(const std::string& attachment)
{
    platform::MapiMailComposer composer;
    const bool composed = composer.Compose({"support@orvane.fr", "Rapport B\xC3\xAAta BX123407.QXR", attachment});
    g_checks.Expect(composed, "the mail program took the message");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "mail") {
        CheckMail(argv[2]);
    } else {
        CheckSaveDialog();
    }
    return g_checks.Finish();
}
