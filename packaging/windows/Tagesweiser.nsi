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
; Each folder is an installation of its own (two signal boxes on one computer): its entry in the Apps list and its
; Start-menu and desktop shortcuts are named by the folder, so an update into the same folder keeps its one entry and
; removing one installation leaves the others' entries and shortcuts alone.

; A 64-bit installer, like the program: it starts on no system the program does not run on.
Target amd64-unicode
!include MUI2.nsh
!include LogicLib.nsh
!include "${DATEIEN}"

!define APPS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
; The one entry of earlier versions, for all folders; it goes when its folder is updated or removed.
!define ALTEINTRAG "${APPS}\Tagesweiser"
; The folder installed into last, offered by the next installation.
!define ORDNERSCHLUESSEL "Software\Tagesweiser"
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
InstallDirRegKey HKCU "${ORDNERSCHLUESSEL}" "InstallLocation"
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

; The folder as part of a name, as file names and registry keys may hold it: "C:\Stw\Tagesweiser" gives "C-Stw-Tagesweiser".
Var Kennung
; This folder's entry in the Apps list.
Var Eintrag
!macro TW_KENNUNG_BILDEN VORSILBE
Function ${VORSILBE}KennungBilden
    StrCpy $Kennung ""
    StrCpy $R3 0
    ${Do}
        StrCpy $R4 "$INSTDIR" 1 $R3
        ${If} $R4 == ""
            ${Break}
        ${ElseIf} $R4 == ":"
            StrCpy $R4 ""
        ${ElseIf} $R4 == "\"
        ${OrIf} $R4 == "/"
            StrCpy $R4 "-"
        ${EndIf}
        StrCpy $Kennung "$Kennung$R4"
        IntOp $R3 $R3 + 1
    ${Loop}
    StrCpy $Eintrag "${APPS}\Tagesweiser ($Kennung)"
FunctionEnd
!macroend
!insertmacro TW_KENNUNG_BILDEN ""
!insertmacro TW_KENNUNG_BILDEN "un."

; The entry and shortcuts of an earlier version go when they were this folder's: this folder's own replace them.
!macro TW_ALTEN_EINTRAG_ENTFERNEN
    ReadRegStr $R0 HKCU "${ALTEINTRAG}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        Delete "$SMPROGRAMS\Tagesweiser.lnk"
        Delete "$DESKTOP\Tagesweiser.lnk"
        DeleteRegKey HKCU "${ALTEINTRAG}"
    ${EndIf}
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
    Call KennungBilden
    !insertmacro TW_ALTEN_EINTRAG_ENTFERNEN
    CreateShortcut "$SMPROGRAMS\Tagesweiser ($Kennung).lnk" "$INSTDIR\Tagesweiser.exe" "" "$INSTDIR\Tagesweiser.exe" 0 \
        SW_SHOWNORMAL "" "Anordnungen über den Zugverkehr ($INSTDIR)"
    WriteRegStr HKCU "$Eintrag" "DisplayName" "Tagesweiser ($INSTDIR)"
    WriteRegStr HKCU "$Eintrag" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "$Eintrag" "DisplayIcon" "$INSTDIR\Tagesweiser.exe"
    WriteRegStr HKCU "$Eintrag" "Publisher" "Tagesweiser"
    WriteRegStr HKCU "$Eintrag" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "$Eintrag" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "$Eintrag" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "$Eintrag" "EstimatedSize" ${GROESSE_KB}
    WriteRegDWORD HKCU "$Eintrag" "NoModify" 1
    WriteRegDWORD HKCU "$Eintrag" "NoRepair" 1
    WriteRegStr HKCU "${ORDNERSCHLUESSEL}" "InstallLocation" "$INSTDIR"
SectionEnd

Section "Desktop-Verknüpfung" AbschnittDesktop
    SetOutPath "$INSTDIR"
    Call KennungBilden
    CreateShortcut "$DESKTOP\Tagesweiser ($Kennung).lnk" "$INSTDIR\Tagesweiser.exe" "" "$INSTDIR\Tagesweiser.exe" 0 \
        SW_SHOWNORMAL "" "Anordnungen über den Zugverkehr ($INSTDIR)"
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
    ; This folder's shortcuts and entry; those of the other folders stay.
    Call un.KennungBilden
    Delete "$SMPROGRAMS\Tagesweiser ($Kennung).lnk"
    Delete "$DESKTOP\Tagesweiser ($Kennung).lnk"
    DeleteRegKey HKCU "$Eintrag"
    !insertmacro TW_ALTEN_EINTRAG_ENTFERNEN
    ReadRegStr $R0 HKCU "${ORDNERSCHLUESSEL}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        DeleteRegValue HKCU "${ORDNERSCHLUESSEL}" "InstallLocation"
        DeleteRegKey /ifempty HKCU "${ORDNERSCHLUESSEL}"
    ${EndIf}
    ; Never recursively: only an empty folder goes.
    RMDir "$INSTDIR"
    ${If} ${FileExists} "$INSTDIR\*.*"
        DetailPrint "Ihre Daten in $INSTDIR bleiben erhalten."
    ${EndIf}
SectionEnd
