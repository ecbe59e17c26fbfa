# What `cmake --install` puts where a desktop expects it, and the Debian package that CPack makes of that.
# Only the game is installed: not the tests, the driver, the benchmarks or the leaderboard fixture.
include(GNUInstallDirs)

set(CINDERVALE_APP_ID org.cindervale.Cindervale)
set(CINDERVALE_MAINTAINER "The Cindervale developers <developers@cindervale.invalid>"
    CACHE STRING "The package's maintainer, as a name and a mail address")
set(installed_assets ${CMAKE_INSTALL_DATADIR}/cindervale)
set(documents ${CMAKE_INSTALL_DATADIR}/doc/cindervale)

# The program finds its installed assets from its own place, so that the whole installation can move.
file(RELATIVE_PATH CINDERVALE_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/cindervale)
set_property(SOURCE src/engine/io/resources.cpp APPEND
             PROPERTY COMPILE_DEFINITIONS CINDERVALE_INSTALLED_ASSETS="${CINDERVALE_INSTALLED_ASSETS}")

# The manual page carries the project's version.
configure_file(packaging/cindervale.6.in packaging/cindervale.6 @ONLY)

# The manual page and the change log are installed compressed, as Debian's tools expect.
set(compressed)
foreach(document ${PROJECT_BINARY_DIR}/packaging/cindervale.6 ${PROJECT_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${document} NAME)
  set(output ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${output} DEPENDS ${document} COMMAND gzip -9nc ${document} > ${output}
                     COMMENT "Compressing ${name}")
  list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_documents DEPENDS ${compressed})
# The game's target brings them, so that whatever build made the game can install it whole.
add_dependencies(cindervale compressed_documents)

install(TARGETS cindervale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${installed_assets})
# The menu entry names the program by its full path, since a desktop hides an entry whose program is not on its own
# PATH, and not every PATH holds the games' folder. That path is the installation's, which `cmake --install --prefix`
# may choose after the build, so the entry is written as it is installed.
set(entry ${PROJECT_BINARY_DIR}/packaging/${CINDERVALE_APP_ID}.desktop)
install(CODE "
  set(CINDERVALE_PROGRAM [[${CMAKE_INSTALL_BINDIR}/cindervale]])
  cmake_path(ABSOLUTE_PATH CINDERVALE_PROGRAM BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
  configure_file([[${PROJECT_SOURCE_DIR}/packaging/${CINDERVALE_APP_ID}.desktop.in]] [[${entry}]] @ONLY)")
install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${CINDERVALE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES packaging/icons/${size}.png RENAME ${CINDERVALE_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/icons/scalable.svg RENAME ${CINDERVALE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/cindervale.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${documents})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cindervale)
set(CPACK_PACKAGE_VENDOR "The Cindervale developers")
set(CPACK_PACKAGE_CONTACT ${CINDERVALE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle shooter, seen through the eyes of an armed cat")
set(CPACK_PACKAGE_DESCRIPTION [=[
The cat walks a road that rolls over the horizon, crowds of monsters come
the other way, and three guns sort it out while you watch or do something
else. Coins buy attack, fire rate and income; gems draw weapons, which
merge into better ones. Every fifth round is a boss, and when the climb
slows the cat is reborn with points for permanent upgrades. It keeps
earning while the game is closed.

In Korean and English. It needs no account, no network and no graphics
card.]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY cindervale)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries it links: the fonts its font assets name, and the drawing that SDL opens at run time, which Mesa
# can do in software.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-woowa-bm, fonts-nanum, fonts-dejavu-core, libegl1, libegl-mesa0, libgl1-mesa-dri")
include(CPack)
