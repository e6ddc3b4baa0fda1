# Fails with a plain message when the template year database of the tests is
# missing (the tests were run before the build made it).
#   cmake -DTEMPLATE=<path> -P check_template.cmake
if(NOT EXISTS "${TEMPLATE}")
  message(FATAL_ERROR "No template year database at ${TEMPLATE}: build the project (target kalde_test_template) before running the tests.")
endif()
