# CPack's pre-build script (CPACK_PRE_BUILD_SCRIPTS): runs after the install into the package's staging
# folder and before the package is made of it. An install keeps bin/ and share/pelk-tovin/; the package
# puts the program and its data where Debian's games go, links the fonts DebianFonts.cmake matched, and
# adds the files only a Debian package has (its lintian overrides).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(data ${usr}/${CPACK_PELK_TOVIN_PACKAGE_DATA_DIR})
get_filename_component(parent ${data} DIRECTORY)
file(MAKE_DIRECTORY ${usr}/${CPACK_PELK_TOVIN_PACKAGE_BINDIR} ${parent})
file(RENAME ${usr}/${CPACK_PELK_TOVIN_BINDIR}/pelk-tovin ${usr}/${CPACK_PELK_TOVIN_PACKAGE_BINDIR}/pelk-tovin)
file(REMOVE_RECURSE ${usr}/${CPACK_PELK_TOVIN_BINDIR})
file(RENAME ${usr}/${CPACK_PELK_TOVIN_DATA_DIR} ${data})

# Relative, as Debian wants links within /usr to be.
set(fonts ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_PELK_TOVIN_PACKAGE_DATA_DIR}/fonts)
foreach(link IN LISTS PELK_TOVIN_FONT_LINKS)
    string(REGEX REPLACE "=.*" "" name "${link}")
    string(REGEX REPLACE "^[^=]*=" "" target "${link}")
    file(RELATIVE_PATH relative ${fonts} ${target})
    file(REMOVE ${data}/fonts/${name})
    file(CREATE_LINK ${relative} ${data}/fonts/${name} SYMBOLIC)
endforeach()

file(MAKE_DIRECTORY ${usr}/share/lintian/overrides)
file(COPY_FILE ${CPACK_PELK_TOVIN_LINTIAN_OVERRIDES} ${usr}/share/lintian/overrides/pelk-tovin)
