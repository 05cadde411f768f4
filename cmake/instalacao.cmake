# Installing like a desktop program: the program and its command line in bin/, their data (language
# files, help page) in share/korvan-mp3/, where the program looks when nothing is beside it, the
# icon, menu entry, AppStream metainfo, project-file type and manual page in their standard places,
# and a Debian package built from the same rules by "cpack -G DEB".
include(GNUInstallDirs)

set(KORVAN_ID com.talvenix.korvan_mp3)
set(KORVAN_DADOS ${CMAKE_INSTALL_DATADIR}/korvan-mp3)
set(instalacao ${CMAKE_SOURCE_DIR}/resources/instalacao)

# The program finds its data relative to itself, so an installation may be moved whole.
file(RELATIVE_PATH KORVAN_DADOS_RELATIVO ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/korvan-mp3)
target_compile_definitions(korvan_core PRIVATE KORVAN_DADOS_RELATIVO="${KORVAN_DADOS_RELATIVO}")

install(TARGETS korvan_mp3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korvan_mp3_cli)
  install(TARGETS korvan_mp3_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(UNIX)
    # Debian wants manual pages compressed, and reproducibly (-n: no name or time stamp).
    set(manual ${CMAKE_BINARY_DIR}/korvan_mp3_cli.1.gz)
    add_custom_command(OUTPUT ${manual}
      COMMAND sh -c "gzip -9 -n -c '${instalacao}/korvan_mp3_cli.1' > '${manual}'"
      DEPENDS ${instalacao}/korvan_mp3_cli.1 VERBATIM)
    add_custom_target(korvan_manual ALL DEPENDS ${manual})
    install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/idiomas/ DESTINATION ${KORVAN_DADOS}/idiomas)
install(FILES ${CMAKE_SOURCE_DIR}/resources/ajuda_korvan_mp3.html DESTINATION ${KORVAN_DADOS})

install(FILES ${instalacao}/${KORVAN_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${instalacao}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${instalacao}/${KORVAN_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${instalacao}/${KORVAN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${instalacao}/${KORVAN_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The package. Library dependencies come from dpkg-shlibdeps; what it cannot see is named here:
# the toolkit's platform plugins (the program cannot open a window without them), its SVG plugins
# (the icons are SVG files, drawn by nothing else), and, as recommendations, the toolkit's
# translations of its standard buttons and the desktop's opener.
set(CPACK_PACKAGE_NAME korvan-mp3)
set(CPACK_PACKAGE_VENDOR Talvenix)
set(CPACK_PACKAGE_CONTACT "korvan Team <equipe.korvan@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "copy music to a USB stick in the order you choose")
set(CPACK_PACKAGE_DESCRIPTION
    "korvan MP3 gathers MP3 and WMA files into an ordered track list, lets the user arrange the\n order and the titles, and copies the files one by one in that order to a USB stick or\n player. It also exports a printable track list as TXT, HTML, RTF and PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
