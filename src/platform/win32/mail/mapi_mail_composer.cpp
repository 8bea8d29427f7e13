#include "platform/win32/mail/mapi_mail_composer.h"

#include "platform/win32/mail/mapi_wide.h"
#include "platform/win32/system/wide_text.h"

#include <memory>
#include <string>
#include <type_traits>

namespace qx::platform {
namespace {

struct LibraryFreer {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

std::wstring FileNameOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

bool MapiMailComposer::Compose(const MailMessage& message)
{
    const UniqueLibrary library(::LoadLibraryW(L"MAPI32.DLL"));
    if (!library) return false;
    const auto send = reinterpret_cast<mapi::SendMailW>(
        reinterpret_cast<void (*)()>(::GetProcAddress(library.get(), "MAPISendMailW")));
    if (send == nullptr) return false;

    std::wstring name = WideFromUtf8(message.to);
    std::wstring address = L"SMTP:" + name;
    std::wstring subject = WideFromUtf8(message.subject);
    std::wstring path = WideFromUtf8(message.attachment);
    std::wstring fileName = FileNameOf(path);

    mapi::RecipientW recipient{};
    recipient.ulRecipClass = mapi::kTo;
    recipient.lpszName = name.data();
    recipient.lpszAddress = address.data();
    mapi::FileW attachment{};
    attachment.nPosition = mapi::kAnyPosition;
    attachment.lpszPathName = path.data();
    attachment.lpszFileName = fileName.data();
    mapi::MessageW mail{};
    mail.lpszSubject = subject.data();
    mail.nRecipCount = 1;
    mail.lpRecips = &recipient;
    mail.nFileCount = 1;
    mail.lpFiles = &attachment;

    // The mail program's own window shows the message: the tester sends it.
    const ULONG result = send(0, 0, &mail, mapi::kLogonUi | mapi::kDialog, 0);
    // Closed without sending, the message was still taken: the tester saw it.
    return result == mapi::kSuccess || result == mapi::kUserAbort;
}

} // namespace qx::platform
