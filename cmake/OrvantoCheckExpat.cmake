# The guide reader stays linear on a long token only through expat's reparse
# deferral. Debian 12 first shipped expat 2.5.0 without it; the call came with a
# later security update of the same version, so the version number cannot tell.
# Stop here, with the fix, rather than in the compiler.
include(CheckSymbolExists)
include(CMakePushCheckState)

# orvanto_check_expat(<imported target of expat>)
function(orvanto_check_expat expat_target)
    cmake_push_check_state()
    list(APPEND CMAKE_REQUIRED_LIBRARIES ${expat_target})
    set(CMAKE_REQUIRED_QUIET ON)
    check_symbol_exists(XML_SetReparseDeferralEnabled "expat.h" ORVANTO_EXPAT_HAS_REPARSE_DEFERRAL)
    cmake_pop_check_state()
    if(NOT ORVANTO_EXPAT_HAS_REPARSE_DEFERRAL)
        unset(ORVANTO_EXPAT_HAS_REPARSE_DEFERRAL CACHE)
        # Indented, so CMake prints it as one line.
        message(FATAL_ERROR " libexpat1-dev is outdated (its expat.h lacks XML_SetReparseDeferralEnabled): "
            "run 'apt-get update && apt-get install --only-upgrade libexpat1-dev' as root, or scripts/setup.sh.")
    endif()
endfunction()
