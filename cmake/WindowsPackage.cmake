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
# The Start menu's folder and entry.
set(CPACK_PACKAGE_EXECUTABLES Veltrum Veltrum)
set(CPACK_NSIS_PACKAGE_NAME Veltrum)
set(CPACK_NSIS_DISPLAY_NAME "Veltrum ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME Veltrum.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/Veltrum.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/Veltrum.ico)
# A 64-bit installer with Unicode texts, into the 64-bit program folder.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A design file opens in the program; the association goes with the uninstaller.
# A design file opens in the program; the association goes with the uninstaller. Its commands are in a script
# of their own, since CPack's quoting keeps no double quotes in the commands it is given.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode\n  !include '${PROJECT_SOURCE_DIR}/packaging/windows/association.nsh'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "  !insertmacro VeltrumAssociate")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  !insertmacro VeltrumDissociate")
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)
