# The language, the warnings and the sanitizers of every target, and how targets find their sources.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(PALACE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PALACE_THREAD_SANITIZER)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# palace_sources(<variable> <pattern>... [EXCLUDE <regex>] [ONLY <regex>])
# Lists the matching files below the current folder. The expressions see each path from there, with a leading slash.
function(palace_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE;ONLY" "")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_UNPARSED_ARGUMENTS})
    list(TRANSFORM files PREPEND "/")
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(arg_ONLY)
        list(FILTER files INCLUDE REGEX ${arg_ONLY})
    endif()
    list(TRANSFORM files PREPEND ${CMAKE_CURRENT_SOURCE_DIR})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
