; The Windows installer of korvan MP3 (makensis, run by scripts/windows/package). Given on the
; command line: VERSAO, PRONTA (the runnable folder), ARQUIVOS and REMOCAO (the lists of what to
; install and remove, made from that folder), SAIDA (the installer's path).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "x64.nsh"

!define NOME "korvan MP3"
!define CHAVE_REMOVER "Software\Microsoft\Windows\CurrentVersion\Uninstall\korvan MP3"
!define TIPO_PROJETO "korvanMP3.Projeto"

Name "${NOME} ${VERSAO}"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES64\${NOME}"
InstallDirRegKey HKLM "${CHAVE_REMOVER}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${NOME} ${VERSAO}"

!define MUI_ICON "korvan_mp3.ico"
!define MUI_UNICON "korvan_mp3.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\korvan_mp3.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The system's language picks the installer's among these, as the program's default is Portuguese.
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "korvan MP3"
  SetShellVarContext all
  !include "${ARQUIVOS}"
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  CreateDirectory "$SMPROGRAMS\${NOME}"
  CreateShortCut "$SMPROGRAMS\${NOME}\${NOME}.lnk" "$INSTDIR\korvan_mp3.exe"
  CreateShortCut "$SMPROGRAMS\${NOME}\Desinstalar ${NOME}.lnk" "$INSTDIR\desinstalar.exe"

  ; Project files open in the program and show its icon.
  WriteRegStr HKLM "Software\Classes\.kvmp3" "" "${TIPO_PROJETO}"
  WriteRegStr HKLM "Software\Classes\${TIPO_PROJETO}" "" "Projeto korvan MP3"
  WriteRegStr HKLM "Software\Classes\${TIPO_PROJETO}\DefaultIcon" "" "$INSTDIR\korvan_mp3.exe,0"
  WriteRegStr HKLM "Software\Classes\${TIPO_PROJETO}\shell\open\command" "" \
    '"$INSTDIR\korvan_mp3.exe" "%1"'

  WriteRegStr HKLM "${CHAVE_REMOVER}" "DisplayName" "${NOME}"
  WriteRegStr HKLM "${CHAVE_REMOVER}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE_REMOVER}" "Publisher" "Talvenix"
  WriteRegStr HKLM "${CHAVE_REMOVER}" "DisplayIcon" "$INSTDIR\korvan_mp3.exe,0"
  WriteRegStr HKLM "${CHAVE_REMOVER}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE_REMOVER}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKLM "${CHAVE_REMOVER}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKLM "${CHAVE_REMOVER}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE_REMOVER}" "NoRepair" 1
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  ; Only what the installer put there: a folder the user chose may hold files of their own.
  !include "${REMOCAO}"
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${NOME}\${NOME}.lnk"
  Delete "$SMPROGRAMS\${NOME}\Desinstalar ${NOME}.lnk"
  RMDir "$SMPROGRAMS\${NOME}"

  ReadRegStr $0 HKLM "Software\Classes\.kvmp3" ""
  StrCmp $0 "${TIPO_PROJETO}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kvmp3"
  DeleteRegKey HKLM "Software\Classes\${TIPO_PROJETO}"
  DeleteRegKey HKLM "${CHAVE_REMOVER}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
