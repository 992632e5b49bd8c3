; The installer of Tagesweiser for Windows, made by scripts/windows-paket.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.14 -DKENNUNG= -DDATEIEN=<list> -DGROESSE_KB=<n> -DAUSGABE=<setup.exe>
; DATEIEN is a list of the program's own files made by that script: the macros that write them and remove them.
;
; The program keeps its data beside itself (the register, the configuration, the master lists, the log, the backups,
; the day sheets), so it goes into a folder its user may write: C:\Tagesweiser by default. Any signed-in user may make
; a folder at the top of drive C: without administrator rights and then writes in it (as do the other users of the
; computer), while Program Files is writable for administrators only. So the installer runs with the user's own rights,
; registers itself for this user (HKCU) and refuses a folder it cannot write.
; Only the program's files are written, by name; an update over an earlier folder leaves every data file as it was.
; The uninstaller removes the same files by name, the shortcuts and its entry; the folder only when nothing is left.

; A 64-bit installer, like the program: it starts on no system the program does not run on.
Target amd64-unicode
!include MUI2.nsh
!include LogicLib.nsh
!include "${DATEIEN}"

!define EINTRAG "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tagesweiser"
!if "${KENNUNG}" == ""
    !define TITEL "Tagesweiser ${VERSION}"
!else
    !define TITEL "Tagesweiser ${VERSION} (${KENNUNG})"
!endif

Name "Tagesweiser" "${TITEL}"
Caption "${TITEL} installieren"
UninstallCaption "Tagesweiser entfernen"
OutFile "${AUSGABE}"
InstallDir "C:\Tagesweiser"
InstallDirRegKey HKCU "${EINTRAG}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show
BrandingText "${TITEL}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Tagesweiser"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Tagesweiser installieren"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Tagesweiser"

!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Soll die Installation von Tagesweiser abgebrochen werden?"

!define MUI_DIRECTORYPAGE_TEXT_TOP "Tagesweiser legt alle seine Daten in seinem eigenen Ordner ab. Wählen Sie einen \
Ordner, in den Sie schreiben dürfen (nicht „Programme“). Zum Aktualisieren wählen Sie den bisherigen Ordner: \
die Daten darin bleiben unverändert."
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE OrdnerSeiteVerlassen
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_COMPONENTSPAGE_TEXT_TOP "Der Eintrag im Startmenü wird immer angelegt."
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Tagesweiser ${VERSION} ist in $INSTDIR installiert und steht im Startmenü."
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tagesweiser.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Tagesweiser jetzt starten"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Die Programmdateien von Tagesweiser werden aus diesem Ordner entfernt. Ihre \
Daten darin (Verzeichnis der Anordnungen, Einstellungen, Stammlisten, Protokoll, Backups, Tagesblätter) bleiben \
erhalten."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"

; Waits until the program started from DATEI has ended: a running program holds its .exe, which cannot be opened for
; writing until then. Cancelling ends the installation or removal without a change.
!macro TW_WARTEN_BIS_BEENDET DATEI
    ${Do}
        ${IfNot} ${FileExists} "${DATEI}"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $R0 "${DATEI}" a
        ${IfNot} ${Errors}
            FileClose $R0
            ${Break}
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tagesweiser läuft noch (${DATEI}). Bitte \
beenden Sie das Programm und klicken Sie dann auf „Wiederholen“." /SD IDCANCEL IDCANCEL`
            Abort "Abgebrochen: Tagesweiser läuft noch."
        ${EndIf}
    ${Loop}
!macroend

; $R1 = 1 when a file can be written in $INSTDIR (made when missing), else 0.
Function OrdnerSchreibbar
    StrCpy $R2 0
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
        StrCpy $R2 1
    ${EndIf}
    StrCpy $R1 0
    SetDetailsPrint none
    ClearErrors
    CreateDirectory "$INSTDIR"
    FileOpen $R0 "$INSTDIR\Tagesweiser-Schreibprobe.tmp" w
    ${IfNot} ${Errors}
        FileClose $R0
        Delete "$INSTDIR\Tagesweiser-Schreibprobe.tmp"
        StrCpy $R1 1
    ${EndIf}
    ${If} $R2 == 1
        RMDir "$INSTDIR"
    ${EndIf}
    SetDetailsPrint lastused
FunctionEnd

Function OrdnerSeiteVerlassen
    Call OrdnerSchreibbar
    ${If} $R1 == 0
        MessageBox MB_OK|MB_ICONEXCLAMATION "In den Ordner „$INSTDIR“ dürfen Sie nicht schreiben. Tagesweiser \
braucht einen Ordner, in dem es seine Daten ablegen kann, zum Beispiel C:\Tagesweiser."
        Abort
    ${EndIf}
FunctionEnd

Section "Tagesweiser" AbschnittProgramm
    SectionIn RO
    !insertmacro TW_WARTEN_BIS_BEENDET "$INSTDIR\Tagesweiser.exe"
    !insertmacro TW_WARTEN_BIS_BEENDET "$INSTDIR\tagesweiser-cli.exe"
    Call OrdnerSchreibbar
    ${If} $R1 == 0
        MessageBox MB_OK|MB_ICONSTOP "In den Ordner „$INSTDIR“ dürfen Sie nicht schreiben; Tagesweiser wurde nicht \
installiert." /SD IDOK
        SetErrorLevel 2
        Abort "In den Ordner „$INSTDIR“ dürfen Sie nicht schreiben."
    ${EndIf}
    ClearErrors
    !insertmacro TW_PROGRAMMDATEIEN_SCHREIBEN
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "Nicht alle Programmdateien konnten nach „$INSTDIR“ geschrieben werden. \
Bitte installieren Sie Tagesweiser noch einmal." /SD IDOK
        SetErrorLevel 2
        Abort "Nicht alle Programmdateien wurden geschrieben."
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\Tagesweiser.lnk" "$INSTDIR\Tagesweiser.exe" "" "$INSTDIR\Tagesweiser.exe" 0 \
        SW_SHOWNORMAL "" "Anordnungen über den Zugverkehr"
    WriteRegStr HKCU "${EINTRAG}" "DisplayName" "Tagesweiser"
    WriteRegStr HKCU "${EINTRAG}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${EINTRAG}" "DisplayIcon" "$INSTDIR\Tagesweiser.exe"
    WriteRegStr HKCU "${EINTRAG}" "Publisher" "Tagesweiser"
    WriteRegStr HKCU "${EINTRAG}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${EINTRAG}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${EINTRAG}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${EINTRAG}" "EstimatedSize" ${GROESSE_KB}
    WriteRegDWORD HKCU "${EINTRAG}" "NoModify" 1
    WriteRegDWORD HKCU "${EINTRAG}" "NoRepair" 1
SectionEnd

Section "Desktop-Verknüpfung" AbschnittDesktop
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\Tagesweiser.lnk" "$INSTDIR\Tagesweiser.exe" "" "$INSTDIR\Tagesweiser.exe" 0 \
        SW_SHOWNORMAL "" "Anordnungen über den Zugverkehr"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${AbschnittProgramm} "Das Programm, der Befehl tagesweiser-cli und der \
Eintrag im Startmenü."
    !insertmacro MUI_DESCRIPTION_TEXT ${AbschnittDesktop} "Tagesweiser auch mit einem Symbol auf dem Desktop \
starten."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
    !insertmacro TW_WARTEN_BIS_BEENDET "$INSTDIR\Tagesweiser.exe"
    !insertmacro TW_WARTEN_BIS_BEENDET "$INSTDIR\tagesweiser-cli.exe"
    !insertmacro TW_PROGRAMMDATEIEN_ENTFERNEN
    Delete "$INSTDIR\Uninstall.exe"
    ; The shortcuts and the entry belong to this folder only while the last installation went here.
    ReadRegStr $R0 HKCU "${EINTRAG}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        Delete "$SMPROGRAMS\Tagesweiser.lnk"
        Delete "$DESKTOP\Tagesweiser.lnk"
        DeleteRegKey HKCU "${EINTRAG}"
    ${EndIf}
    ; Never recursively: only an empty folder goes.
    RMDir "$INSTDIR"
    ${If} ${FileExists} "$INSTDIR\*.*"
        DetailPrint "Ihre Daten in $INSTDIR bleiben erhalten."
    ${EndIf}
SectionEnd
