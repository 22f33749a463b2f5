# What `cmake --install` and the Debian package put on a system: the
# executable, the menu entry, the icons, the AppStream metainfo, the manual
# page and the documents. Everything generated is built by the ombry_data
# target into <build>/data, so packaging reuses the build tree.

include(GNUInstallDirs)

set(OMBRY_APP_ID "com.ulvenor.ombry")
set(OMBRY_RELEASE_DATE "2026-12-16" CACHE STRING "Release date of this version (YYYY-MM-DD)")
set(OMBRY_SCREENSHOT_BASE_URL "https://ulvenor.com/ombry/screenshots/" CACHE STRING
    "Where the release's screenshots are published (ends in /)")
set(OMBRY_PACKAGE_MAINTAINER "ULVENOR OMBRY team <ombry@ulvenor.com>" CACHE STRING
    "Maintainer of the Debian package")
# The sizes of the application icon rendered into the hicolor theme.
set(OMBRY_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(data_src ${CMAKE_SOURCE_DIR}/data)
set(data_out ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${data_out})
find_program(GZIP gzip REQUIRED)

install(TARGETS ulvenor-ombry RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Relocations resolved and made read-only before the program runs.
target_link_options(ulvenor-ombry PRIVATE "LINKER:-z,relro,-z,now")

# --- Menu entry and metainfo, translated from the interface's catalogues ---
set(generated)
foreach(kind desktop metainfo)
  if(kind STREQUAL "desktop")
    set(name ${OMBRY_APP_ID}.desktop)
  else()
    set(name ${OMBRY_APP_ID}.metainfo.xml)
  endif()
  add_custom_command(
    OUTPUT ${data_out}/${name}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${data_src}/${name}.in -DOUTPUT=${data_out}/${name}
            -DKIND=${kind} -DTS_DIR=${CMAKE_SOURCE_DIR}/translations
            -DOMBRY_VERSION=${OMBRY_VERSION} -DOMBRY_RELEASE_DATE=${OMBRY_RELEASE_DATE}
            -DOMBRY_HOMEPAGE_URL=${OMBRY_HOMEPAGE_URL}
            -DOMBRY_SCREENSHOT_BASE_URL=${OMBRY_SCREENSHOT_BASE_URL}
            -P ${CMAKE_SOURCE_DIR}/cmake/OmbryLocalizedData.cmake
    DEPENDS ${data_src}/${name}.in ${CMAKE_SOURCE_DIR}/cmake/OmbryLocalizedData.cmake
            ${OMBRY_TS_FILES}
    COMMENT "Generating ${name}"
    VERBATIM)
  list(APPEND generated ${data_out}/${name})
endforeach()
install(FILES ${data_out}/${OMBRY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data_out}/${OMBRY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The KWin script the Plasma (Wayland) backend loads into KWin.
install(FILES ${data_src}/kwin/ulvenor-ombry-bridge.js
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ulvenor-ombry/kwin)

# --- Icons: the brand artwork as the scalable icon and at every fixed size,
# and the tray glyph as the symbolic icon ---
set(brand_svg ${CMAKE_SOURCE_DIR}/resources/images/OmbryBrand.svg)
add_executable(ombry-render-icon tools/ombry-render-icon.cpp)
target_link_libraries(ombry-render-icon PRIVATE Qt6::Gui Qt6::Svg)
foreach(size ${OMBRY_ICON_SIZES})
  set(png ${data_out}/icons/${size}x${size}/${OMBRY_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${data_out}/icons/${size}x${size}
    COMMAND ombry-render-icon ${brand_svg} ${size} ${png}
    DEPENDS ombry-render-icon ${brand_svg}
    VERBATIM)
  list(APPEND generated ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${brand_svg} RENAME ${OMBRY_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${data_src}/${OMBRY_APP_ID}-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)

# --- Manual page: the command-line table filled into the template ---
add_executable(ombry-manpage tools/ombry-manpage.cpp)
target_link_libraries(ombry-manpage PRIVATE ombry_core)
add_custom_command(
  OUTPUT ${data_out}/ulvenor-ombry.1 ${data_out}/ulvenor-ombry.1.gz
  COMMAND ombry-manpage ${data_src}/ulvenor-ombry.1.in ${data_out}/ulvenor-ombry.1
          ${OMBRY_VERSION} ${OMBRY_RELEASE_DATE}
  COMMAND ${GZIP} -9nkf ${data_out}/ulvenor-ombry.1
  DEPENDS ombry-manpage ${data_src}/ulvenor-ombry.1.in
  COMMENT "Generating the manual page"
  VERBATIM)
list(APPEND generated ${data_out}/ulvenor-ombry.1.gz)
install(FILES ${data_out}/ulvenor-ombry.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- Documents: README, the licence as a Debian copyright file, changelog ---
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${OMBRY_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE OMBRY_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${data_src}/changelog.in ${data_out}/changelog @ONLY)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(CONFIGURE OUTPUT ${data_out}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ULVENOR OMBRY
Source: ${OMBRY_HOMEPAGE_URL}

Files: *
Copyright: 2026 ULVENOR
License: proprietary
 ${licence}
")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
add_custom_command(
  OUTPUT ${data_out}/changelog.gz
  COMMAND ${GZIP} -9nkf ${data_out}/changelog
  DEPENDS ${data_out}/changelog
  VERBATIM)
list(APPEND generated ${data_out}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${data_out}/copyright ${data_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- GNOME Shell extension: two variants over the shared bridge.js ---
# GNOME 43-44 load bridge.js as a legacy module (its top-level function is
# exported by itself); GNOME 45+ need an ES module, so the build appends the
# export. <build>/gnome-shell-extension/<variant>/<uuid>/ holds each; the one
# for OMBRY_GNOME_SHELL_VARIANT is installed for every user.
set(OMBRY_GNOME_EXTENSION_UUID "ombry@ulvenor.com")
set(OMBRY_GNOME_SHELL_VARIANT "43" CACHE STRING
    "Which GNOME Shell extension variant to install: 43 (GNOME 43-44) or 45 (GNOME 45 and later)")
set(ext_src ${data_src}/gnome-shell-extension)
foreach(variant 43 45)
  set(ext_out ${CMAKE_BINARY_DIR}/gnome-shell-extension/${variant}/${OMBRY_GNOME_EXTENSION_UUID})
  set(export_line "")
  if(variant STREQUAL "45")
    set(export_line "export {makeBridge}")
  endif()
  add_custom_command(
    OUTPUT ${ext_out}/bridge.js ${ext_out}/extension.js ${ext_out}/metadata.json
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ext_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${ext_src}/${variant}/extension.js ${ext_src}/${variant}/metadata.json ${ext_out}/
    COMMAND ${CMAKE_COMMAND} -DIN=${ext_src}/common/bridge.js -DOUT=${ext_out}/bridge.js
            "-DAPPEND=${export_line}" -P ${CMAKE_SOURCE_DIR}/cmake/OmbryAppendLine.cmake
    DEPENDS ${ext_src}/common/bridge.js ${ext_src}/${variant}/extension.js
            ${ext_src}/${variant}/metadata.json ${CMAKE_SOURCE_DIR}/cmake/OmbryAppendLine.cmake
    COMMENT "GNOME Shell extension (${variant} variant)"
    VERBATIM)
  list(APPEND generated ${ext_out}/bridge.js ${ext_out}/extension.js ${ext_out}/metadata.json)
endforeach()
install(DIRECTORY
        ${CMAKE_BINARY_DIR}/gnome-shell-extension/${OMBRY_GNOME_SHELL_VARIANT}/${OMBRY_GNOME_EXTENSION_UUID}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/extensions)

add_custom_target(ombry_data ALL DEPENDS ${generated})

# --- Debian package (cpack -G DEB, see scripts/package) ---
# Installing must not rebuild every test suite first; scripts/package builds
# exactly the targets the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ulvenor-ombry)
set(CPACK_PACKAGE_VENDOR ULVENOR)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${OMBRY_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OMBRY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OMBRY_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin at run time; no library link shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The panel and the settings window on a Wayland session (sway, Plasma).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The GNOME Shell extension needs nothing beyond the shell; the Extensions
# app is the easy way to switch it on (a Recommends would pull the shell
# onto every other desktop).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "picom, fonts-noto-core, fonts-wqy-microhei, gnome-shell-extension-prefs")
set(CPACK_DEBIAN_PACKAGE_ENHANCES "gnome-shell (>= 43)")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"keeps the active window clear and softens the rest
ULVENOR OMBRY is a tray utility for X11 desktops. It keeps the window you
work in sharp and lays a translucent backdrop behind it: glass, a frost
mist, a colour tint and grain, set through presets or layer by layer.
It locks the frontmost window automatically or the one you pick, and offers
a focus-session timer, ignored and companion applications, the global
shortcut Ctrl+Alt+Super+F, eleven interface languages and light and dark
appearance.")
include(CPack)
