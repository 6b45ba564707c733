# The Windows packages: an NSIS installer and a zip, both with the one static program file.
install(TARGETS brevant RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_FILE_NAME brevant-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Brevant)
set(CPACK_PACKAGE_EXECUTABLES brevant Brevant)
# The 64-bit stub: the default 32-bit one installs nothing on a Windows (or Wine) without WoW64.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Brevant)
set(CPACK_NSIS_PACKAGE_NAME Brevant)
set(CPACK_NSIS_INSTALLED_ICON_NAME brevant.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/resources/brevant.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/resources/brevant.ico)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
