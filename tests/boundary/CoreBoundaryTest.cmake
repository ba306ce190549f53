cmake_minimum_required(VERSION 3.25)

# Configures the case project once for each way a core library can reach Qt Widgets, and
# once for a core library that does not: only that one may configure, and each refusal
# names the path to Widgets.
set(cases
    "direct|core -> Qt6::Widgets"
    "versionless|core -> Qt::Widgets"
    "library|core -> core_helper -> Qt6::Widgets"
    "qt|core -> Qt6::PrintSupport -> Qt6::Widgets"
    "none|")
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 link)
    list(GET case 1 path)
    file(REMOVE_RECURSE ${CASE_BINARY}/${link})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CASE_SOURCE} -B ${CASE_BINARY}/${link} -G ${GENERATOR}
                -DCMAKE_CXX_COMPILER=${CXX} -DLINK=${link}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(link STREQUAL "none")
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${link}: a core library without Widgets was refused:\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    elseif(result EQUAL 0)
        message(SEND_ERROR "${link}: the widget link was not refused")
        math(EXPR failures "${failures} + 1")
    elseif(NOT output MATCHES "Core boundary: core links Qt Widgets \\(${path}\\)")
        message(SEND_ERROR "${link}: refused without naming the path ${path}:\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
