# What `cmake --install` puts under a prefix: the program, its assets, and what a Linux desktop
# needs to list and launch it (menu entry, icons, AppStream data, man page, licence notes).
# The program finds its assets relative to itself, so any prefix works and can be moved.
include(GNUInstallDirs)

set(GLIMMERPOP_APP_ID "org.glimmerpop.Glimmerpop")
set(GLIMMERPOP_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/glimmerpop/assets")
set(packaging "${CMAKE_SOURCE_DIR}/packaging")

file(RELATIVE_PATH assets_from_program "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/glimmerpop/assets")
target_compile_definitions(glimmerpop_engine PUBLIC
  GLIMMERPOP_ASSETS_FROM_PROGRAM="${assets_from_program}"
  GLIMMERPOP_BUILD_TREE="${CMAKE_BINARY_DIR}"
  GLIMMERPOP_INSTALL_ASSETS="${CMAKE_INSTALL_FULL_DATADIR}/glimmerpop/assets")

install(TARGETS glimmerpop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${GLIMMERPOP_DATA_DESTINATION})

install(FILES "${packaging}/${GLIMMERPOP_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${packaging}/${GLIMMERPOP_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES "${packaging}/icons/${size}x${size}/${GLIMMERPOP_APP_ID}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${packaging}/icons/${GLIMMERPOP_APP_ID}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man pages and changelogs are kept compressed, as Debian and most distributions ship them.
# gzip -n leaves out the time stamp, so the same sources give the same package.
find_program(GZIP gzip REQUIRED)
set(compressed "${CMAKE_BINARY_DIR}/packaging")
foreach(pair "glimmerpop.6|glimmerpop.6.gz" "debian/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT "${compressed}/${target}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${compressed}"
    COMMAND ${GZIP} -9nc "${packaging}/${source}" > "${compressed}/${target}"
    DEPENDS "${packaging}/${source}" VERBATIM)
  list(APPEND compressed_files "${compressed}/${target}")
endforeach()
add_custom_target(glimmerpop_packaging_files ALL DEPENDS ${compressed_files})
install(FILES "${compressed}/glimmerpop.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${packaging}/debian/copyright" "${compressed}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB: a Debian package whose dependencies dpkg-shlibdeps reads off the program.
set(CPACK_PACKAGE_NAME "glimmerpop")
set(CPACK_PACKAGE_VENDOR "The Glimmerpop developers")
set(CPACK_PACKAGE_CONTACT "The Glimmerpop developers <glimmerpop@glimmerpop.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait bubble-shooter puzzle game")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${packaging}/debian/description")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time (the font through fontconfig, libcurl opened at the first web request), so
# no library link shows them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
