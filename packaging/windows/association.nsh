; The .veltrum files, opened by the installed program, and their removal by the uninstaller.
!macro VeltrumAssociate
  WriteRegStr HKCR ".veltrum" "" "Veltrum.Design"
  WriteRegStr HKCR "Veltrum.Design" "" "Veltrum 设计"
  WriteRegStr HKCR "Veltrum.Design\DefaultIcon" "" "$INSTDIR\Veltrum.exe,0"
  WriteRegStr HKCR "Veltrum.Design\shell\open\command" "" '"$INSTDIR\Veltrum.exe" "%1"'
!macroend

!macro VeltrumDissociate
  DeleteRegKey HKCR ".veltrum"
  DeleteRegKey HKCR "Veltrum.Design"
!macroend
