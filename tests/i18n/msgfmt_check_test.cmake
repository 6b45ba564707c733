# Run as cmake -P: msgfmt --check, as the build runs it (MSGFMT), takes the catalogue PO as it
# is, and refuses it once a translation drops a placeholder, changes one's kind, names one its
# message does not have, or writes a bare percent sign. Works in the folder WORK.
file(MAKE_DIRECTORY ${WORK})
file(READ ${PO} _catalogue)

# compile(<name> <text> <accepted>): fails the test unless msgfmt accepts text just when accepted.
function(compile name text accepted)
    file(WRITE ${WORK}/${name}.po "${text}")
    execute_process(COMMAND ${MSGFMT} --check --output-file=${WORK}/${name}.mo ${WORK}/${name}.po
                    RESULT_VARIABLE _status ERROR_VARIABLE _errors)
    if(accepted AND NOT _status EQUAL 0)
        message(FATAL_ERROR "msgfmt refused the catalogue as it is:\n${_errors}")
    elseif(NOT accepted AND _status EQUAL 0)
        message(FATAL_ERROR "msgfmt took a catalogue with ${name}")
    endif()
endfunction()

# change(<name> <regex> <replacement>): the catalogue with each msgstr changed so.
function(change name regex replacement)
    string(REGEX REPLACE "(msgstr \"[^\"\n]*)${regex}" "\\1${replacement}" _changed "${_catalogue}")
    if(_changed STREQUAL _catalogue)
        message(FATAL_ERROR "${PO} has no msgstr to change for ${name}")
    endif()
    compile(${name} "${_changed}" FALSE)
endfunction()

compile(as-it-is "${_catalogue}" TRUE)
change(a-placeholder-dropped "%1\\$s" "")
change(a-placeholder-of-another-kind "%1\\$s" "%1$d")
change(a-placeholder-the-message-lacks "%2\\$s" "%3$s")
change(a-bare-percent-sign "%%" "%")
