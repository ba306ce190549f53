# Compiles the translations into the target: every translations/<area>_<lang>.ts of one
# language becomes one tillwright_<lang>.qm, embedded as :/translations/tillwright_<lang>.qm.
function(otw_add_translations target)
    find_program(OTW_LRELEASE NAMES lrelease lrelease-qt6
                 HINTS /usr/lib/qt6/bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/*_*.ts")
    set(languages "")
    foreach(source IN LISTS sources)
        # The area's name holds no underscore; the rest is the language ("de", "pt_BR").
        get_filename_component(name "${source}" NAME_WE)
        string(REGEX REPLACE "^[^_]+_" "" language "${name}")
        list(APPEND languages "${language}")
        list(APPEND "sources_${language}" "${source}")
    endforeach()
    list(REMOVE_DUPLICATES languages)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/translations")
    set(compiled "")
    foreach(language IN LISTS languages)
        set(qm "${folder}/tillwright_${language}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND "${OTW_LRELEASE}" -silent ${sources_${language}} -qm "${qm}"
            DEPENDS ${sources_${language}}
            COMMENT "Compiling the ${language} translation"
            VERBATIM)
        list(APPEND compiled "${qm}")
    endforeach()
    if(compiled)
        qt_add_resources(${target} otw_translations PREFIX /translations BASE "${folder}"
                         FILES ${compiled})
    endif()
endfunction()
