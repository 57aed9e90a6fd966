# Checks that programs carry the hardening Debian builds its packages with:
#   cmake -DPROGRAMS="<file>;..." [-DFORTIFIED="<file>;..."] -P check_hardening.cmake
# Every program: a position-independent executable, relocations read-only after start (relro)
# and resolved at start (bind-now), the stack protector; the FORTIFIED ones also call the checked
# libc functions that _FORTIFY_SOURCE puts in place of the plain ones.
cmake_minimum_required(VERSION 3.25)
find_program(READELF readelf REQUIRED)
set(faults "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${READELF} -W -h -l -d --dyn-syms ${program} OUTPUT_VARIABLE elf
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND faults "${program}: not readable")
    continue()
  endif()
  foreach(check "Type:[ ]+DYN|not position-independent" "GNU_RELRO|no relro"
                "BIND_NOW|no bind-now" "__stack_chk_fail|no stack protector")
    string(REPLACE "|" ";" check "${check}")
    list(GET check 0 pattern)
    list(GET check 1 fault)
    if(NOT elf MATCHES "${pattern}")
      list(APPEND faults "${program}: ${fault}")
    endif()
  endforeach()
  if(program IN_LIST FORTIFIED AND NOT elf MATCHES "__[a-z]+_chk@")
    list(APPEND faults "${program}: not fortified")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Hardening missing:\n${text}")
endif()
