# SPDX-FileCopyrightText: 2026 Risistor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tiers of the test suite, which `ctest -L TIER` runs (tests/README.md says what each holds).
set(RISISTOR_TIERS unit window desktop orca wayland windows package)

# risistor_tier(TIER TEST...): files the tests in TIER.
function(risistor_tier tier)
    if(NOT tier IN_LIST RISISTOR_TIERS)
        message(FATAL_ERROR "no tier '${tier}': the tiers are ${RISISTOR_TIERS}")
    endif()
    set_tests_properties(${ARGN} PROPERTIES LABELS ${tier})
endfunction()

# risistor_finish_tests(): at the end of a folder's tests, what holds for every one of them. Each
# is in one tier. A script that lacks a tool or root says so and skips with status 77 (a QtTest
# program's status counts its failures, so there 77 means failures), and one that fails keeps its
# sessions' logs and screenshots in the build tree (tests/outcome.sh). And none writes Python's
# byte code into the source tree, where the scripts it imports lie.
function(risistor_finish_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test ${tests})
        get_test_property(${test} LABELS labels)
        set(count 0)
        if(labels)
            list(LENGTH labels count)
        endif()
        if(NOT count EQUAL 1)
            message(FATAL_ERROR "the test ${test} is in ${count} tiers, not one: file it with risistor_tier()")
        endif()
        if(NOT test MATCHES "^tst_")
            set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT RISISTOR_TEST_LOGS=${CMAKE_CURRENT_BINARY_DIR}/failed/${test})
        endif()
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
    endforeach()
endfunction()
