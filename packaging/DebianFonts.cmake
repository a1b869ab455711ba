# CPack's project configuration (CPACK_PROJECT_CONFIG_FILE), read before the Debian package is made.
# The package does not carry the pack's fonts: it links the files of Debian's font packages, which the
# pack stores them under the names of (engine/pack/FontNames.hpp), and depends on those packages. Each of
# the pack's fonts is matched by name and content to the installed file it was copied from.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(PELK_TOVIN_FONT_LINKS)
set(packages)
file(GLOB fonts ${CPACK_PELK_TOVIN_FONTS_FOLDER}/*)
foreach(font IN LISTS fonts)
    get_filename_component(name ${font} NAME)
    file(SHA256 ${font} wanted)
    file(GLOB_RECURSE candidates /usr/share/fonts/*/${name})
    set(source)
    foreach(candidate IN LISTS candidates)
        file(SHA256 ${candidate} found)
        if(found STREQUAL wanted)
            set(source ${candidate})
            break()
        endif()
    endforeach()
    if(NOT source)
        message(FATAL_ERROR "The pack's font ${name} is no file of Debian's font packages under /usr/share/fonts")
    endif()
    execute_process(COMMAND dpkg-query -S ${source} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" owner "${owner}")
    list(APPEND packages ${owner})
    list(APPEND PELK_TOVIN_FONT_LINKS "${name}=${source}")
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
# Besides the libraries dpkg-shlibdeps finds.
list(JOIN packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
