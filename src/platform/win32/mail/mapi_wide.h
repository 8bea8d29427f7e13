#pragma once

// The Unicode Simple MAPI call as its documentation describes it (Windows 8
// and later); mingw-w64's mapi.h has the ANSI one only.

#include <windows.h>

namespace qx::platform::mapi {

struct RecipientW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};

struct FileW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};

struct MessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    ULONG flFlags;
    RecipientW* lpOriginator;
    ULONG nRecipCount;
    RecipientW* lpRecips;
    ULONG nFileCount;
    FileW* lpFiles;
};

using SendMailW = ULONG(WINAPI*)(ULONG_PTR session, ULONG_PTR uiParam, MessageW* message, ULONG flags,
                                 ULONG reserved);

inline constexpr ULONG kTo = 1;
inline constexpr ULONG kLogonUi = 0x00000001;
inline constexpr ULONG kDialog = 0x00000008;
inline constexpr ULONG kSuccess = 0;
inline constexpr ULONG kUserAbort = 1;
// Where the attachment goes in the note: anywhere.
inline constexpr ULONG kAnyPosition = static_cast<ULONG>(-1);

} // namespace qx::platform::mapi
