# Run as cmake -P by the test brevant_add_catalog_test makes: fails, naming each, where a
# catalogue PO_DIR/LANG.po, for LANG in the comma-separated LANGUAGES, holds a message that is
# untranslated or fuzzy (found with msgattrib, MSGATTRIB).
string(REPLACE "," ";" _languages "${LANGUAGES}")

set(_faults "")
foreach(_language IN LISTS _languages)
    set(_po ${PO_DIR}/${_language}.po)
    if(NOT EXISTS ${_po})
        string(APPEND _faults "${_po}: missing\n")
        continue()
    endif()
    foreach(_which untranslated only-fuzzy)
        execute_process(COMMAND ${MSGATTRIB} --${_which} --no-obsolete --no-wrap ${_po}
                        OUTPUT_VARIABLE _out ERROR_VARIABLE _error RESULT_VARIABLE _status)
        if(NOT _status EQUAL 0)
            string(APPEND _faults "${_po}: msgattrib failed: ${_error}\n")
        elseif(NOT _out STREQUAL "")
            string(APPEND _faults "${_po}, ${_which}:\n${_out}\n")
        endif()
    endforeach()
endforeach()
if(_faults)
    message(FATAL_ERROR "Incomplete catalogues:\n${_faults}")
endif()
message(STATUS "Complete: ${_languages}")
