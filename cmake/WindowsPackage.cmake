# The Windows packages of Veltrum.exe and veltrum-calc.exe beside it: a 64-bit NSIS installer (a Start-menu
# entry, an uninstaller, and the .veltrum files opened by the program) and a zip of the portable program. `cpack` in the windows build makes
# both; scripts/build-windows.sh runs it.
install(TARGETS Veltrum veltrum-calc RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Veltrum)
set(CPACK_PACKAGE_VENDOR Veltrum)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "格栅水力计算")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltrum)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Veltrum)
set(VELTRUM_WINDOWS_PACKAGE Veltrum-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${VELTRUM_WINDOWS_PACKAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start menu's folder (its entry is made by installer.nsh: CPack's own entries point into a bin folder,
# where this program is not).
set(CPACK_NSIS_PACKAGE_NAME Veltrum)
set(CPACK_NSIS_DISPLAY_NAME "Veltrum ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME Veltrum.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/Veltrum.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/Veltrum.ico)
# A 64-bit installer with Unicode texts, into the 64-bit program folder.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A design file opens in the program; the association goes with the uninstaller. The Start-menu entry, the
# association and what the uninstaller clears are in a script of their own, since CPack's quoting keeps no
# double quotes in the commands it is given.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode\n  !include '${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsh'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "  !insertmacro VeltrumAssociate")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  !insertmacro VeltrumDissociate")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "  !insertmacro VeltrumShortcut")
# Run twice by the uninstaller, after it has deleted the install key: for the folder it recorded and for the
# one the user chose.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  !insertmacro VeltrumUnshortcut")
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
