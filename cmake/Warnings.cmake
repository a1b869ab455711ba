# One warnings set for every target of the project; -Werror only where a preset asks for it.
# -Wnull-dereference is left out: at -O2 it fires on dereferences that a test has just checked.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                             -Wformat=2)
    if(PROJECT_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
