# Warnings for the project's own targets; never global flags.
function(tavrim_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
