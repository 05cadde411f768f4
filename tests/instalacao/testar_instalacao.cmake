# Installs the build into a temporary prefix and checks what a desktop and a package rely on:
# every file in its standard place, the menu entry and the metainfo valid for their validators
# (when these are installed), the project-file type readable by shared-mime-info, and the
# installed command line finding its language files in the data folder, with nothing beside it.
# Run with -DCONSTRUCAO=<build folder> -DDESTINO=<scratch folder>.
file(REMOVE_RECURSE ${DESTINO})
set(prefixo ${DESTINO}/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCAO} --prefix ${prefixo}
                RESULT_VARIABLE r OUTPUT_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${r}")
endif()

set(id com.talvenix.korvan_mp3)
set(esperados
    bin/korvan_mp3 bin/korvan_mp3_cli
    share/korvan-mp3/ajuda_korvan_mp3.html share/korvan-mp3/ajuda_korvan_mp3_en.html
    share/korvan-mp3/ajuda_korvan_mp3_es.html
    share/korvan-mp3/idiomas/portugues_br.ini share/korvan-mp3/idiomas/none.png
    share/icons/hicolor/scalable/apps/${id}.svg share/icons/hicolor/48x48/apps/${id}.png
    share/icons/hicolor/256x256/apps/${id}.png
    share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/mime/packages/${id}.xml share/man/man1/korvan_mp3_cli.1.gz
    share/man/man1/korvan_mp3.1.gz
    share/doc/korvan-mp3/copyright share/doc/korvan-mp3/changelog.gz)
foreach(f ${esperados})
  if(NOT EXISTS ${prefixo}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(EXISTS ${prefixo}/bin/idiomas)
  message(FATAL_ERROR "the language files belong in the data folder, not beside the program")
endif()
file(GLOB sobras LIST_DIRECTORIES true ${prefixo}/share/korvan-mp3/idiomas/*)
list(FILTER sobras EXCLUDE REGEX "\\.(ini|png)$")
if(sobras)
  message(FATAL_ERROR "only languages and flags belong in the languages folder: ${sobras}")
endif()

function(validar programa)
  find_program(caminho ${programa})
  if(NOT caminho)
    message(STATUS "${programa} not found: skipped")
    return()
  endif()
  execute_process(COMMAND ${caminho} ${ARGN} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "${programa} ${ARGN}: ${r}\n${o}${e}")
  endif()
  unset(caminho CACHE)
endfunction()
validar(desktop-file-validate ${prefixo}/share/applications/${id}.desktop)
validar(appstreamcli validate --no-net ${prefixo}/share/metainfo/${id}.metainfo.xml)
validar(update-mime-database ${prefixo}/share/mime)
file(READ ${prefixo}/share/mime/globs2 globs)
if(NOT globs MATCHES "application/x-korvan-mp3-project:\\*\\.kvmp3")
  message(FATAL_ERROR "*.kvmp3 not mapped to the project type:\n${globs}")
endif()

# The installed command line, run with empty settings: its usage comes from the installed
# Portuguese file.
file(MAKE_DIRECTORY ${DESTINO}/config)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${DESTINO}/config
                        ${prefixo}/bin/korvan_mp3_cli --help
                RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
if(NOT r EQUAL 0 OR NOT saida MATCHES "korvan_mp3_cli copy PROJETO DESTINO")
  message(FATAL_ERROR "installed korvan_mp3_cli --help: ${r}\n${saida}${erro}")
endif()

# Its PDF module, in the program's library folder and found from there: a list as PDF.
file(GLOB_RECURSE modulos ${prefixo}/korvan_mp3_pdf.so)
list(LENGTH modulos quantos)
if(NOT quantos EQUAL 1 OR NOT modulos MATCHES "/usr/lib[^/]*/(.+/)?korvan-mp3/korvan_mp3_pdf\\.so$")
  message(FATAL_ERROR "the PDF module belongs in lib.../korvan-mp3/: ${modulos}")
endif()
file(WRITE ${DESTINO}/lista.kvmp3 "001;Primeira;1,00 KB;/m/a.mp3\r\n002;Segunda;1,00 KB;/m/b.mp3\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${DESTINO}/config
                        ${prefixo}/bin/korvan_mp3_cli list ${DESTINO}/lista.kvmp3
                        --format pdf --output ${DESTINO}/lista.pdf
                RESULT_VARIABLE r OUTPUT_VARIABLE saida ERROR_VARIABLE erro)
file(READ ${DESTINO}/lista.pdf inicio LIMIT 5)
if(NOT r EQUAL 0 OR NOT inicio MATCHES "^%PDF-")
  message(FATAL_ERROR "installed korvan_mp3_cli list --format pdf: ${r}\n${saida}${erro}")
endif()
# Every other command starts without the toolkit's GUI libraries: they are the module's alone.
find_program(readelf readelf)
if(readelf)
  execute_process(COMMAND ${readelf} -d ${prefixo}/bin/korvan_mp3_cli OUTPUT_VARIABLE dinamica)
  if(dinamica MATCHES "libQt6Gui")
    message(FATAL_ERROR "korvan_mp3_cli needs libQt6Gui at every start")
  endif()
endif()
file(REMOVE_RECURSE ${DESTINO})
