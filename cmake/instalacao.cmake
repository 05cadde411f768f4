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

# Debian wants manual pages and the changelog compressed, and reproducibly (-n: no name or time
# stamp).
function(korvan_comprimido origem destino)
  set(comprimido ${CMAKE_BINARY_DIR}/${destino})
  add_custom_command(OUTPUT ${comprimido}
    COMMAND sh -c "gzip -9 -n -c '${origem}' > '${comprimido}'"
    DEPENDS ${origem} VERBATIM)
  string(REPLACE "." "_" alvo "korvan_gz_${destino}")
  add_custom_target(${alvo} ALL DEPENDS ${comprimido})
endfunction()

install(TARGETS korvan_mp3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(paginas_manual korvan_mp3)
if(TARGET korvan_mp3_cli)
  install(TARGETS korvan_mp3_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Its PDF module in the program's own library folder, found relative to the command line.
  set(KORVAN_MODULOS ${CMAKE_INSTALL_LIBDIR}/korvan-mp3)
  install(TARGETS korvan_mp3_pdf LIBRARY DESTINATION ${KORVAN_MODULOS})
  file(RELATIVE_PATH KORVAN_MODULOS_RELATIVO ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${KORVAN_MODULOS})
  target_compile_definitions(korvan_mp3_cli
                             PRIVATE KORVAN_MODULOS_RELATIVO="${KORVAN_MODULOS_RELATIVO}")
  list(APPEND paginas_manual korvan_mp3_cli)
endif()
if(UNIX)
  foreach(pagina ${paginas_manual})
    korvan_comprimido(${instalacao}/${pagina}.1 ${pagina}.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/${pagina}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  # The licence and the history, where Debian looks for them: under the package's name.
  korvan_comprimido(${instalacao}/changelog changelog.gz)
  install(FILES ${instalacao}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvan-mp3)
endif()

# Only the languages and their flags: the folder also holds files kept for version control.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/idiomas/ DESTINATION ${KORVAN_DADOS}/idiomas
        FILES_MATCHING PATTERN "*.ini" PATTERN "*.png")
install(FILES ${KORVAN_PAGINAS_AJUDA} DESTINATION ${KORVAN_DADOS})

install(FILES ${instalacao}/${KORVAN_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${instalacao}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${instalacao}/${KORVAN_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${instalacao}/${KORVAN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${instalacao}/${KORVAN_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The package. Library dependencies come from dpkg-shlibdeps; the toolkit's window-system plugin
# (xcb) and its GIF reader come with its Gui library. What it cannot see is named here: the
# toolkit's SVG plugins (the icons are SVG files, drawn by nothing else), and, as
# recommendations, the toolkit's translations of its standard buttons and the desktop's opener
# for documents.
set(CPACK_PACKAGE_NAME korvan-mp3)
set(CPACK_PACKAGE_VENDOR Talvenix)
set(CPACK_PACKAGE_CONTACT "korvan Team <equipe.korvan@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "copy music to a USB stick in the order you choose")
# Debian reads the description as lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "korvan MP3 gathers MP3 and WMA files into an ordered track list, lets the\nuser arrange the order and the titles, and copies the files one by one in\nthat order to a USB stick or player. It also exports a printable track list\nas TXT, HTML, RTF and PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, udisks2")
include(CPack)
