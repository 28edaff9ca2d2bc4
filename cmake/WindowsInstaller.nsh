; SPDX-FileCopyrightText: 2026 The Zyumbrik developers
; SPDX-License-Identifier: GPL-3.0-or-later
; What the game's installer adds to CPack's NSIS script: the game closed before anything is installed or
; uninstalled, an earlier version uninstalled only then, the installed size and folder for Windows' list of
; programs, and the vendor's registry key gone with the game. WindowsPackage.cmake includes it at the top of
; the script and defines ZYUMBRIK_VENDOR and ZYUMBRIK_REGISTRY_KEY; the script's sections call the functions.

!include FileFunc.nsh
!include LogicLib.nsh

; Every window of the game is of this class (platform/win32/Form.cpp): one open is a game running. Its files
; cannot be replaced while it runs, and an uninstaller would leave them behind.
!define ZYUMBRIK_WINDOW_CLASS "ZyumbrikForm"
!define ZYUMBRIK_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ZYUMBRIK_REGISTRY_KEY}"

; By number, English 1033 and Russian 1049: CPack's script loads its languages further down.
LangString ZyumbrikRunning 1033 "Зюмбрик is running. Close the game, then choose Retry."
LangString ZyumbrikRunning 1049 "Зюмбрик запущен. Закройте игру и нажмите «Повторить»."
LangString ZyumbrikOldNotUninstalled 1033 "The version of Зюмбрик installed could not be uninstalled."
LangString ZyumbrikOldNotUninstalled 1049 "Не удалось удалить установленную версию Зюмбрика."

; Returns once no game is running, the player asked to close it; Cancel, or a silent run (/S), ends the
; installer or uninstaller with exit code 2, nothing changed.
!macro ZyumbrikWaitForNoGame Prefix
Function ${Prefix}ZyumbrikWaitForNoGame
  ${Do}
    FindWindow $0 "${ZYUMBRIK_WINDOW_CLASS}"
    ${If} $0 = 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZyumbrikRunning)" /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Abort "$(ZyumbrikRunning)"
  again:
  ${Loop}
FunctionEnd
!macroend
!insertmacro ZyumbrikWaitForNoGame ""
!insertmacro ZyumbrikWaitForNoGame "un."

; Before the files are written: with the game closed, an earlier version is uninstalled by its own uninstaller,
; run in place and waited for (CPack's own way asks nothing about a running game).
Function ZyumbrikBeforeInstall
  Call ZyumbrikWaitForNoGame
  ReadRegStr $0 SHCTX "${ZYUMBRIK_UNINSTALL_KEY}" "UninstallString"
  ${If} $0 == ""
    Return
  ${EndIf}
  ; Written quoted: "C:\Program Files\Zyumbrik\Uninstall.exe".
  StrCpy $1 $0 1
  ${If} $1 == '"'
    StrCpy $0 $0 -1 1
  ${EndIf}
  ${GetParent} $0 $1
  ClearErrors
  ExecWait '"$0" /S _?=$1' $2
  ${If} ${Errors}
  ${OrIf} $2 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(ZyumbrikOldNotUninstalled)" /SD IDOK
    SetErrorLevel 2
    Abort "$(ZyumbrikOldNotUninstalled)"
  ${EndIf}
  ; Run in place, the old uninstaller cannot remove itself.
  Delete "$0"
  RMDir "$1"
FunctionEnd

; After the files: where they are and how much room they take (in KB), for Windows' list of programs.
Function ZyumbrikAfterInstall
  WriteRegStr SHCTX "${ZYUMBRIK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${ZYUMBRIK_UNINSTALL_KEY}" "EstimatedSize" "$0"
FunctionEnd

; CPack's uninstaller removes the game's own key under the vendor's, and leaves the vendor's key, empty.
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX "Software\${ZYUMBRIK_VENDOR}"
FunctionEnd
