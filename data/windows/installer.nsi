; SPDX-License-Identifier: MIT
; The Quorvel installer. Run as it comes, it installs for the user alone, without elevation, into
; %LOCALAPPDATA%\Programs\Quorvel; run elevated, for every user into Program Files, unless
; /CurrentUser is given (/D=FOLDER, last, names another folder). It leaves
; Quorvel.installed beside the program, by which the clock knows to keep its settings in the
; user's %APPDATA%\Quorvel rather than beside itself.
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFILES=folder -DICON=quorvel.ico
;            -DOUTFILE=setup.exe installer.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The installed files take the time they are installed at: none is stored, so the installer is
; the same bytes from every build.
SetDateSave off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel"
!define PUBLISHER "The Quorvel developers"

Name "Quorvel"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestDPIAware true
BrandingText "Quorvel ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Quorvel"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Quorvel ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quorvel.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is taken where the system's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString StartWithWindows ${LANG_ENGLISH} "Start with Windows"
LangString StartWithWindows ${LANG_JAPANESE} "Windows と一緒に起動する"
LangString RemoveSettings ${LANG_ENGLISH} \
  "Remove your Quorvel settings too ($APPDATA\Quorvel)?"
LangString RemoveSettings ${LANG_JAPANESE} \
  "Quorvel の設定 ($APPDATA\Quorvel) も削除しますか？"
LangString NeedsAdministrator ${LANG_ENGLISH} \
  "Quorvel is installed for all users: run its uninstaller as an administrator."
LangString NeedsAdministrator ${LANG_JAPANESE} \
  "Quorvel はすべてのユーザー用にインストールされています。管理者としてアンインストーラーを実行してください。"

; What the installer puts in the program's folder, each removed again by the uninstaller.
!macro InstalledFiles action
  !insertmacro ${action} "Quorvel.exe"
  !insertmacro ${action} "LICENSE.txt"
  !insertmacro ${action} "README.txt"
  !insertmacro ${action} "THIRD-PARTY.txt"
!macroend
!macro InstallFile name
  File "${FILES}/${name}"
!macroend
!macro RemoveFile name
  Delete "$INSTDIR\${name}"
!macroend

Function .onInit
  ; An elevated installer (an administrator's token) installs for everyone unless told otherwise.
  UserInfo::GetAccountType
  Pop $0
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    StrCpy $0 "User"
  ${EndIf}
  ${If} $0 == "Admin"
    SetShellVarContext all
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\Quorvel"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Quorvel"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Quorvel" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro InstalledFiles InstallFile
  FileOpen $0 "$INSTDIR\Quorvel.installed" w
  FileWrite $0 "Installed by the Quorvel setup: Quorvel.exe keeps its settings in %APPDATA%\Quorvel.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quorvel.lnk" "$INSTDIR\Quorvel.exe"

  ; The entry in Apps & features; SHCTX is HKLM for everyone, HKCU for the user alone.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Quorvel"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorvel.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(StartWithWindows)" SectionStartup
  CreateShortcut "$SMSTARTUP\Quorvel.lnk" "$INSTDIR\Quorvel.exe"
SectionEnd

Function un.onInit
  ; The uninstaller works in the context the installer chose: the entry in HKLM names this folder
  ; when it installed for everyone.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdministrator)" /SD IDOK
      Abort
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro InstalledFiles RemoveFile
  Delete "$INSTDIR\Quorvel.installed"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only an empty folder goes: anything someone else put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvel.lnk"
  Delete "$SMSTARTUP\Quorvel.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; The settings are the user's own: asked about, and kept when nobody is there to answer.
  SetShellVarContext current
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(RemoveSettings)" /SD IDNO IDNO keep
  Delete "$APPDATA\Quorvel\Quorvel.ini"
  RMDir "$APPDATA\Quorvel"
  keep:
SectionEnd
