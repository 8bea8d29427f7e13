#include "platform/win32/mail/mapi_mail_composer.h"

#include "platform/win32/mail/mapi_wide.h"

#include <memory>
#include <string>
#include <type_traits>

namespace qx::platform {
namespace {

struct LibraryFreer {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

// The message's texts and the attachment's path are UTF-8.
std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int length = static_cast<int>(utf8.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
    return wide;
}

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

    std::wstring name = Wide(message.to);
    std::wstring address = L"SMTP:" + name;
    std::wstring subject = Wide(message.subject);
    std::wstring path = Wide(message.attachment);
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
