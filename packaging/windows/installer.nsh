; What the installer adds beside CPack's own steps, and what the uninstaller then removes: the Start-menu entry,
; the .veltrum files opened by the installed program, the vendor's registry key and the uninstaller's copy of
; itself in the temporary folder.

; The entry opens the program where it is installed, in the folder the user chose on the Start-menu page.
!macro VeltrumShortcut
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Veltrum.lnk" "$INSTDIR\Veltrum.exe" "" "$INSTDIR\Veltrum.exe" 0
!macroend

; $MUI_TEMP holds the Start-menu folder. CPack has deleted Software\Veltrum\Veltrum by now; its parent goes too
; once nothing else is in it.
!macro VeltrumUnshortcut
  Delete "$SMPROGRAMS\$MUI_TEMP\Veltrum.lnk"
  DeleteRegKey /ifempty SHCTX "Software\Veltrum"
!macroend

!macro VeltrumAssociate
  WriteRegStr HKCR ".veltrum" "" "Veltrum.Design"
  WriteRegStr HKCR "Veltrum.Design" "" "Veltrum 设计"
  WriteRegStr HKCR "Veltrum.Design\DefaultIcon" "" "$INSTDIR\Veltrum.exe,0"
  WriteRegStr HKCR "Veltrum.Design\shell\open\command" "" '"$INSTDIR\Veltrum.exe" "%1"'
!macroend

!macro VeltrumDissociate
  DeleteRegKey HKCR ".veltrum"
  DeleteRegKey HKCR "Veltrum.Design"
  !insertmacro VeltrumClearUninstallerCopy
!macroend

; The uninstaller runs as a copy of itself in $TEMP\~nsuN.tmp, so that it can delete the installed one; the system
; would remove that copy only at the next restart. A hidden command interpreter removes it once this process has
; ended and let go of it: it tries every second, for half a minute at most. It starts in $TEMP, since the folder
; a process starts in cannot be removed while it runs, and the installation's folder is still to go.
!macro VeltrumClearUninstallerCopy
  Push $0
  Push $1
  StrCpy $0 "$TEMP\~nsu"
  StrLen $1 $0
  StrCpy $1 $EXEDIR $1
  StrCmp $1 $0 0 +3
    SetOutPath $TEMP
    ExecShell "" "$SYSDIR\cmd.exe" '/d /c for /l %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & rd /s /q "$EXEDIR" 2>nul & if not exist "$EXEDIR" exit)' SW_HIDE
  Pop $1
  Pop $0
!macroend
