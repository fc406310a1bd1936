# SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
# SPDX-License-Identifier: MIT
; The Bruchtrainer installer for 64-bit Windows: installs for the current user only, without
; administrator rights, adds a Start-menu entry and an uninstaller that removes all of it.
; /S installs and uninstalls silently. Defines: VERSION, PROGRAM, LICENCE, ICON, OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The installed files get the time they are installed at: the installer keeps no build's times.
SetDateSave off

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bruchtrainer"

Name "Bruchtrainer"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Bruchtrainer"
BrandingText "Bruchtrainer ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Bruchtrainer"
VIAddVersionKey /LANG=1031 "FileDescription" "Bruchtrainer einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Copyright (c) 2026 The Bruchtrainer developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bruchtrainer.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Bruchtrainer"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=bruchtrainer.exe" "${PROGRAM}"
  File "/oname=Lizenzen.txt" "${LICENCE}"
  ; An older version installed the notices as Lizenz.txt: left there, it would keep the
  ; uninstaller from removing the folder.
  Delete "$INSTDIR\Lizenz.txt"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  CreateShortcut "$SMPROGRAMS\Bruchtrainer.lnk" "$INSTDIR\bruchtrainer.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Bruchtrainer"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Die Bruchtrainer-Entwickler"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bruchtrainer.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes exactly what the installer put there, so a folder chosen by the user that holds other
; files keeps them.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Bruchtrainer.lnk"
  Delete "$INSTDIR\bruchtrainer.exe"
  Delete "$INSTDIR\Lizenzen.txt"
  Delete "$INSTDIR\Deinstallieren.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
