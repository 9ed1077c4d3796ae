# Makes the .deb with CPack and checks its name, its dependencies and what it installs.
# Run with -DBUILD=<build folder>.
set(out ${BUILD}/deb-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${out} WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cpack failed")
endif()
file(GLOB debs ${out}/*.deb)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT debs STREQUAL "${out}/stupeni_1.0_${arch}.deb")
    message(FATAL_ERROR "expected stupeni_1.0_${arch}.deb, got ${debs}")
endif()
execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
message(STATUS "Depends: ${depends}")
foreach(package libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libfontconfig1 libstdc\\+\\+6 fonts-liberation2 libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n)
    if(NOT depends MATCHES "(^|, )${package}( |,|$)")
        message(FATAL_ERROR "Depends lacks ${package}")
    endif()
endforeach()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(path usr/bin/stupeni usr/share/stupeni/grades/ala5.gif usr/share/applications/io.github.stupeni.Stupeni.desktop
        usr/share/metainfo/io.github.stupeni.Stupeni.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/io.github.stupeni.Stupeni.svg
        usr/share/icons/hicolor/16x16/apps/io.github.stupeni.Stupeni.png
        usr/share/icons/hicolor/256x256/apps/io.github.stupeni.Stupeni.png)
    if(NOT contents MATCHES "\\./${path}\n")
        message(FATAL_ERROR "the package lacks ${path}")
    endif()
endforeach()
