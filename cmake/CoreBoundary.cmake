# The core libraries run and are tested without a window: configuring fails when one of them
# links Qt Widgets, directly or through any library it links.

# Fails unless none of the given targets reaches Qt Widgets through its link libraries.
function(otw_check_core_boundary)
    foreach(core IN LISTS ARGN)
        if(NOT TARGET ${core})
            message(FATAL_ERROR "Core boundary: there is no target ${core}")
        endif()
        set(queue ${core})
        set(seen ${core})
        set(via_${core} ${core})
        while(queue)
            list(POP_FRONT queue current)
            set(items)
            foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
                get_target_property(linked ${current} ${property})
                if(linked)
                    list(APPEND items ${linked})
                endif()
            endforeach()
            foreach(item IN LISTS items)
                # A private dependency of a static library shows as $<LINK_ONLY:name>.
                string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]*)>$" "\\1" item "${item}")
                set(name ${item})
                if(TARGET ${item})
                    get_target_property(aliased ${item} ALIASED_TARGET)
                    if(aliased)
                        set(name ${aliased})
                    endif()
                endif()
                # Other generator expressions are searched for the name only.
                if(name MATCHES "(^|[^A-Za-z0-9_])Qt6?::Widgets($|[^A-Za-z0-9_])"
                   OR name MATCHES "(^|/|-l)(lib)?Qt6Widgets([.]|$)")
                    message(FATAL_ERROR
                        "Core boundary: ${core} links Qt Widgets (${via_${current}} -> ${item}). "
                        "The core libraries link Qt Core only; widget code belongs in the "
                        "widget libraries (a ui/ folder, grid, views, help, app).")
                endif()
                if(TARGET ${name} AND NOT name IN_LIST seen)
                    list(APPEND seen ${name})
                    list(APPEND queue ${name})
                    set(via_${name} "${via_${current}} -> ${name}")
                endif()
            endforeach()
        endwhile()
    endforeach()
endfunction()
