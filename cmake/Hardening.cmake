# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on: fortified libc
# calls, the stack protector, format checks, and relocations made read-only and bound at load (relro,
# bindnow). Every build takes them, so the package and a plain `cmake --preset default` build the same
# program; the build type keeps its own -O and -g. The sanitizer and fuzz presets turn them off: the
# sanitizers check what fortify would, and fortify's wrappers hide calls from their interceptors.
option(PROJECT_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

function(project_hardening)
    if(NOT PROJECT_HARDENING)
        return()
    endif()
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT DPKG_BUILDFLAGS)
        message(WARNING "dpkg-buildflags (Debian's dpkg-dev) not found: building without hardening flags")
        return()
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The build type's optimisation and debug info stay; the source paths in the debug info stay whole
        # so a debugger finds the files.
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endfunction()
