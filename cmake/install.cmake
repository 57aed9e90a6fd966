# Installation like any desktop program and the Debian package:
#   cmake --install build --prefix /usr/local
#   (cd build && cpack -G DEB)
# The program and the command-line tool go to bin/, the internal report program phonikon-pdf to
# lib/phonikon/ (started by phonikon-cli only, so not on the PATH), the data files (lining
# libraries, help documents) to share/phonikon/, where the programs find them from their own
# place; the desktop entry, the icon and the project file type to the places the desktop reads;
# manual pages, copyright, changelog and the example projects to where Debian users look.
include(GNUInstallDirs)

# A program run from the build tree finds its data in build/data, laid out like the installed
# data folder: the rendered documents are written there (docs/), the shipped libraries copied.
foreach(bibliothek VS_Wand.lib VS_Decke.lib VS_Estrich.lib)
  configure_file(${CMAKE_SOURCE_DIR}/data/${bibliothek} ${CMAKE_BINARY_DIR}/data/${bibliothek} COPYONLY)
endforeach()

foreach(programm phonikon phonikon-cli)
  if(TARGET ${programm})
    install(TARGETS ${programm} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET phonikon-pdf)
  install(TARGETS phonikon-pdf RUNTIME DESTINATION lib/phonikon)
endif()

# The lining libraries are installed by their own folder (lining/).
if(TARGET dokumente)
  install(FILES ${PHONIKON_DOKUMENTE} DESTINATION ${CMAKE_INSTALL_DATADIR}/phonikon)
endif()

set(desktop ${CMAKE_SOURCE_DIR}/app/desktop)
install(FILES ${desktop}/phonikon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/phonikon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/phonikon-projekt.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME phonikon.xml)
install(FILES ${desktop}/phonikon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-phonikon-projekt.svg)

# Manual pages and the changelog compressed as Debian wants them: gzip -9 without name and time
# stamp, so that every build gives the same bytes.
set(gepackt ${CMAKE_BINARY_DIR}/gepackt)
set(dokordner ${CMAKE_INSTALL_DATADIR}/doc/phonikon)
set(gepackte_dateien)
foreach(quelle docs/man/phonikon.1 docs/man/phonikon-cli.1 docs/debian/changelog)
  get_filename_component(name ${quelle} NAME)
  add_custom_command(
    OUTPUT ${gepackt}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${quelle} ${gepackt}/${name}
    COMMAND gzip -9nf ${gepackt}/${name}
    DEPENDS ${CMAKE_SOURCE_DIR}/${quelle}
    VERBATIM)
  list(APPEND gepackte_dateien ${gepackt}/${name}.gz)
endforeach()
add_custom_target(gepackte_dateien ALL DEPENDS ${gepackte_dateien})
install(FILES ${gepackt}/phonikon.1.gz ${gepackt}/phonikon-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gepackt}/changelog.gz DESTINATION ${dokordner})
install(FILES ${CMAKE_SOURCE_DIR}/docs/debian/copyright DESTINATION ${dokordner})
file(GLOB beispiele ${CMAKE_SOURCE_DIR}/examples/*.dat)
install(FILES ${beispiele} DESTINATION ${dokordner}/examples)

set(CPACK_PACKAGE_NAME phonikon)
set(CPACK_PACKAGE_VENDOR "Phonikon-Projekt")
set(CPACK_PACKAGE_CONTACT "Phonikon-Projekt <phonikon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechenprogramm für den baulichen Schallschutz")
# The long description as Debian shows it: lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Phonikon berechnet die Luftschalldämmung zwischen zwei benachbarten Räumen\n"
  "nach dem vereinfachten Modell der DIN EN 12354-1: ein Trennbauteil, vier\n"
  "flankierende Bauteile mit ihren Stoßstellen und bis zu zehn Vorsatzschalen.\n"
  "Bei jeder Eingabe zeigt es das bewertete Bau-Schalldämm-Maß R'w und die\n"
  "Standard-Schallpegeldifferenz DnT,w in beiden Richtungen.\n"
  "\n"
  "Dazu gehören ein zweiseitiger Bericht mit Firmenkopf und Logo, eine\n"
  "Variantenuntersuchung, Bibliotheken für Vorsatzschalen, Handbuch,\n"
  "Berechnungsgrundlagen und Praxistipps sowie das Kommandozeilenwerkzeug\n"
  "phonikon-cli für Protokolle, JSON-Ergebnisse und PDF-Berichte.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/phonikon")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The window system plugin is loaded at run time, so the library scan does not see it; the
# report's fixed layout is measured for Arial, whose metric twin Liberation Sans the fonts
# package brings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
