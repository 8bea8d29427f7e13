; The Windows installer of QXBêta, made with makensis:
;   makensis -DVERSION=5.50 -DOUTFILE=QXBeta-5.50-setup.exe
;            [-DI686_DIR=dir] [-DX86_64_DIR=dir] qxbeta.nsi
; Each *_DIR holds qxbeta.exe, qxr.exe, qxcompress.dll and aide.html of one
; architecture; with both, 64-bit Windows gets the 64-bit programs.
;
; Without administrator rights it installs for the current user (under
; %LOCALAPPDATA%\Programs, registry under HKCU); run elevated, for all users
; (Program Files, HKLM). /CURRENTUSER forces the first. The section
; "Démarrer avec la session" (on by default; /AUTOSTART=0 in a silent
; install) starts QXBêta with the session. .QXR files open in QXBêta. The
; uninstaller removes what the installer made and nothing else: Orvane.ini,
; the environment's file, stays as it is.

Unicode true
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"
!include "Sections.nsh"

!ifndef VERSION
  !error "VERSION is not defined"
!endif
!ifndef OUTFILE
  !define OUTFILE "QXBeta-${VERSION}-setup.exe"
!endif
!ifndef I686_DIR
  !ifndef X86_64_DIR
    !error "Give I686_DIR, X86_64_DIR or both"
  !endif
!endif
!ifndef ICON
  !error "ICON (the program's .ico file) is not defined"
!endif

!define PRODUCT "QXBêta"
!define MAKER "Orvane Logiciels"
!define FOLDER "QXBeta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QXBeta"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define FILE_TYPE "QXBeta.Rapport"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
SetCompressor /SOLID lzma
InstallDir "$LOCALAPPDATA\Programs\${FOLDER}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "© 2026 ${MAKER}"

Var AllUsers

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"


Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !ifdef X86_64_DIR
    !ifdef I686_DIR
      ${If} ${RunningX64}
    !endif
    File "${X86_64_DIR}\qxbeta.exe"
    File "${X86_64_DIR}\qxr.exe"
    File "${X86_64_DIR}\qxcompress.dll"
    File "${X86_64_DIR}\aide.html"
    !ifdef I686_DIR
      ${Else}
    !endif
  !endif
  !ifdef I686_DIR
    File "${I686_DIR}\qxbeta.exe"
    File "${I686_DIR}\qxr.exe"
    File "${I686_DIR}\qxcompress.dll"
    File "${I686_DIR}\aide.html"
    !ifdef X86_64_DIR
      ${EndIf}
    !endif
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\qxbeta.exe" "" "$INSTDIR\qxbeta.exe" 0

  ; A received report opens in QXBêta.
  WriteRegStr SHCTX "Software\Classes\.qxr" "" "${FILE_TYPE}"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}" "" "Rapport ${PRODUCT}"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\qxbeta.exe,0"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\qxbeta.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qxbeta.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AllUsers" $AllUsers
SectionEnd

Section "Démarrer avec la session" SecAutostart
  WriteRegStr SHCTX "${RUN_KEY}" "QXBeta" '"$INSTDIR\qxbeta.exe"'
SectionEnd

; All users when the installer runs elevated, unless /CURRENTUSER is given.
Function .onInit
  StrCpy $AllUsers 0
  UserInfo::GetAccountType
  Pop $0
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/CURRENTUSER" $2
  ${If} $0 == "Admin"
  ${AndIf} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  !ifdef X86_64_DIR
    ${If} ${RunningX64}
      SetRegView 64
    !ifndef I686_DIR
    ${Else}
      MessageBox MB_ICONSTOP "Ce programme d'installation est destiné à Windows 64 bits." /SD IDOK
      Abort
    !endif
    ${EndIf}
  !endif
  ${If} $AllUsers == 1
    SetShellVarContext all
    StrCpy $INSTDIR "$PROGRAMFILES\${FOLDER}"
    !ifdef X86_64_DIR
      ${If} ${RunningX64}
        StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
      ${EndIf}
    !endif
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ; /AUTOSTART=0: no start with the session.
  ClearErrors
  ${GetOptions} $1 "/AUTOSTART=" $2
  ${IfNot} ${Errors}
  ${AndIf} $2 == "0"
    !insertmacro UnselectSection ${SecAutostart}
  ${EndIf}
FunctionEnd

Function un.onInit
  !ifdef X86_64_DIR
    ${If} ${RunningX64}
      SetRegView 64
    ${EndIf}
  !endif
  ; The installer recorded for whom it installed.
  SetShellVarContext current
  ClearErrors
  ReadRegDWORD $AllUsers HKCU "${UNINSTALL_KEY}" "AllUsers"
  ${If} ${Errors}
    ClearErrors
    ReadRegDWORD $AllUsers HKLM "${UNINSTALL_KEY}" "AllUsers"
  ${EndIf}
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; Orvane.ini belongs to the environment: it is not touched.
  Delete "$INSTDIR\qxbeta.exe"
  Delete "$INSTDIR\qxr.exe"
  Delete "$INSTDIR\qxcompress.dll"
  Delete "$INSTDIR\aide.html"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue SHCTX "${RUN_KEY}" "QXBeta"
  ; .qxr is left alone if another program has taken it since.
  ReadRegStr $0 SHCTX "Software\Classes\.qxr" ""
  ${If} $0 == "${FILE_TYPE}"
    DeleteRegKey SHCTX "Software\Classes\.qxr"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${FILE_TYPE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
