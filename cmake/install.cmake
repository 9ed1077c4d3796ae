# What `cmake --install` puts where, and the .deb CPack makes of it.
set(app_id io.github.stupeni.Stupeni)

install(TARGETS stupeni RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/grades/lion1.gif assets/grades/pegasus01.gif assets/grades/ala5.gif
        DESTINATION ${CMAKE_INSTALL_DATADIR}/stupeni/grades)
install(FILES assets/desktop/${app_id}.desktop assets/desktop/${app_id}.Journal.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/desktop/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES assets/icon/stupeni-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${app_id}.png)
endforeach()
install(FILES assets/icon/stupeni.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${app_id}.svg)

set(CPACK_PACKAGE_NAME stupeni)
set(CPACK_PACKAGE_VENDOR Stupeni)
set(CPACK_PACKAGE_CONTACT "Stupeni <stupeni@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mathematics and logic tests for young schoolchildren")
set(CPACK_PACKAGE_DESCRIPTION "Stupeni, Russian for steps, is a mathematics and logic test for children of the first school years.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Stupeni)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins and data the program loads at run time, which dpkg-shlibdeps cannot see: the SQL drivers of
# the class journal, the font standing in for "MS Sans Serif" and Qt's own Russian texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite, libqt6sql6-psql, qt6-translations-l10n")
include(CPack)
