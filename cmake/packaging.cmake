# Installing and packaging. `cmake --install` lays out the application and the server
# (GNUInstallDirs): the programs in bin/; links to the system's fonts the application lays its text
# out in, in share/tarvo/fonts/; the desktop's entry, icon, production file type and AppStream
# description; each package's copyright, change log and manual page; the server's systemd unit and
# its configuration in the system's configuration folder (/etc/tarvo-system/ for the prefix /usr). The programs find what was installed with them from
# their own folder (kestrin/platform/install_layout.h), by the relative paths given them here.
# CPack makes a Debian package of each component, "tarvo" and "tarvo-system-server"
# (scripts/package).

include(GNUInstallDirs)

get_filename_component(TARVO_BINARIES_FOLDER_NAME ${CMAKE_INSTALL_BINDIR} NAME)
file(RELATIVE_PATH TARVO_DATA_FROM_BINARIES ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tarvo)
file(RELATIVE_PATH TARVO_SYSTEM_CONFIGURATION_FROM_BINARIES ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_SYSCONFDIR}/tarvo-system)
target_compile_definitions(tarvo PRIVATE TARVO_BINARIES_FOLDER_NAME="${TARVO_BINARIES_FOLDER_NAME}"
                                         TARVO_DATA_FROM_BINARIES="${TARVO_DATA_FROM_BINARIES}")
target_compile_definitions(
    tarvo-system-server
    PRIVATE TARVO_VERSION="${PROJECT_VERSION}"
            TARVO_BINARIES_FOLDER_NAME="${TARVO_BINARIES_FOLDER_NAME}"
            TARVO_SYSTEM_CONFIGURATION_FROM_BINARIES="${TARVO_SYSTEM_CONFIGURATION_FROM_BINARIES}")

# --- the application: component "application", package "tarvo" ---------------------------------

install(TARGETS tarvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT application)
# The fonts text is laid out in (kestrin/core/bundled_fonts.h): links in the application's own
# folder to the files of the system's font packages, which the package depends on, so that text
# is laid out in the same faces wherever it runs.
set(TARVO_BUNDLED_FONT_FILES
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf)
set(TARVO_INSTALLED_FONTS_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/tarvo/fonts)
# Relative links, as Debian's policy asks of links within /usr.
foreach(font ${TARVO_BUNDLED_FONT_FILES})
    get_filename_component(font_name ${font} NAME)
    file(RELATIVE_PATH link_target ${TARVO_INSTALLED_FONTS_FOLDER} ${font})
    install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${TARVO_INSTALLED_FONTS_FOLDER}\")
                  file(CREATE_LINK ${link_target} \"\$ENV{DESTDIR}${TARVO_INSTALLED_FONTS_FOLDER}/${font_name}\"
                       SYMBOLIC)"
            COMPONENT application)
endforeach()

# The desktop's entry, with the production file's type (shared-mime-info) and their icons.
set(TARVO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${TARVO_PACKAGING_DIR}/tarvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT application)
install(FILES ${TARVO_PACKAGING_DIR}/tarvo-production.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tarvo.xml COMPONENT application)
install(FILES ${CMAKE_SOURCE_DIR}/resources/tarvo-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tarvo.svg
        COMPONENT application)
install(FILES ${CMAKE_SOURCE_DIR}/resources/tarvo-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-tarvo-production.svg COMPONENT application)
configure_file(${TARVO_PACKAGING_DIR}/app.tarvo.Tarvo.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/app.tarvo.Tarvo.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/app.tarvo.Tarvo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT application)

# --- the server: component "server", package "tarvo-system-server" --------------------------------

set(TARVO_SYSTEM_CONFIGURATION_FOLDER ${CMAKE_INSTALL_FULL_SYSCONFDIR}/tarvo-system)
set(TARVO_SYSTEM_CONFIGURATION_FILE ${TARVO_SYSTEM_CONFIGURATION_FOLDER}/tarvo-system.conf)
install(TARGETS tarvo-system-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
# Readable by its owner and group only from the start: it will hold keys and passwords. The
# package makes it root's, readable by the service's group (server-postinst), so the service reads
# it and cannot change it.
install(FILES ${TARVO_PACKAGING_DIR}/tarvo-system.conf DESTINATION ${TARVO_SYSTEM_CONFIGURATION_FOLDER}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ COMPONENT server)
configure_file(${TARVO_PACKAGING_DIR}/tarvo-system-server.service.in
               ${CMAKE_BINARY_DIR}/packaging/tarvo-system-server.service @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarvo-system-server.service
        DESTINATION lib/systemd/system COMPONENT server)
foreach(script postinst prerm postrm conffiles)
    configure_file(${TARVO_PACKAGING_DIR}/debian/server-${script}
                   ${CMAKE_BINARY_DIR}/packaging/server/${script} @ONLY)
endforeach()

# --- each package's copyright, change log and manual pages -----------------------------------------

set(TARVO_PACKAGE_MAINTAINER "Tarvo developers <developers@tarvo.app>"
    CACHE STRING "The Maintainer field of the Debian packages")

# Compressed as Debian's policy asks: at the highest level, without a name or time stamp.
function(tarvo_compressed_file source output)
    add_custom_command(OUTPUT ${output} COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source}
                                                   ${output}
                       DEPENDS ${source} VERBATIM)
    set_property(GLOBAL APPEND PROPERTY TARVO_COMPRESSED_FILES ${output})
endfunction()

set(TARVO_DOCUMENTATION_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging/documentation)
configure_file(${TARVO_PACKAGING_DIR}/debian/changelog ${TARVO_DOCUMENTATION_BUILD_DIR}/changelog
               @ONLY)
tarvo_compressed_file(${TARVO_DOCUMENTATION_BUILD_DIR}/changelog
                      ${TARVO_DOCUMENTATION_BUILD_DIR}/changelog.gz)
configure_file(${TARVO_PACKAGING_DIR}/man/tarvo-system-server.8
               ${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo-system-server.8 @ONLY)
tarvo_compressed_file(${TARVO_PACKAGING_DIR}/man/tarvo.1 ${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo.1.gz)
tarvo_compressed_file(${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo-system-server.8
                      ${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo-system-server.8.gz)
get_property(compressed GLOBAL PROPERTY TARVO_COMPRESSED_FILES)
add_custom_target(tarvo_documentation ALL DEPENDS ${compressed})

foreach(component_package application:tarvo server:tarvo-system-server)
    string(REPLACE ":" ";" component_package ${component_package})
    list(GET component_package 0 component)
    list(GET component_package 1 package)
    install(FILES ${TARVO_PACKAGING_DIR}/debian/copyright ${TARVO_DOCUMENTATION_BUILD_DIR}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT application)
install(FILES ${TARVO_DOCUMENTATION_BUILD_DIR}/tarvo-system-server.8.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT server)

# --- Debian packages ----------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvo)
set(CPACK_PACKAGE_VENDOR Tarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TARVO_PACKAGE_MAINTAINER})
# The packages install where the programs were built to look (the configuration folder).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL application server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_APPLICATION_PACKAGE_NAME tarvo)
set(CPACK_DEBIAN_APPLICATION_PACKAGE_SECTION misc)
# Plugins Qt loads at run time, which no library dependency names: the SVG icons, and the image
# formats of attachments; the font packages the fonts folder links to.
set(CPACK_DEBIAN_APPLICATION_PACKAGE_DEPENDS
    "libqt6svg6, qt6-image-formats-plugins, fonts-dejavu-core, fonts-liberation")
set(CPACK_COMPONENT_APPLICATION_DESCRIPTION
    "film production scheduling\nTarvo plans and runs the shooting of a film, series or commercial: script\nimport, breakdown, stripboards, calendars, call sheets, reports, and sharing\na production through the Tarvo System.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME tarvo-system-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS adduser)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/packaging/server/postinst ${CMAKE_BINARY_DIR}/packaging/server/prerm
    ${CMAKE_BINARY_DIR}/packaging/server/postrm ${CMAKE_BINARY_DIR}/packaging/server/conffiles)
set(CPACK_COMPONENT_SERVER_DESCRIPTION
    "Tarvo System service for a team\nThe Tarvo System as a service of its own user for several users of Tarvo:\naccounts, the sharing of productions and call-sheet distribution, served on\nloopback, or over HTTPS with a certificate and key.")

include(CPack)
