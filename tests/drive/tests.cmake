# Read by CTest when it starts: the runs of the driver as tests, with a play for each game that it lists.
execute_process(COMMAND ${drive} list OUTPUT_VARIABLE games)
string(REGEX MATCHALL "[^\t\n]+/[^\t\n]+" games "${games}")
foreach(game ${games})
  add_test(Play.${game} ${drive} play ${game})
endforeach()

foreach(language ${journey_languages})
  add_test(Journey.${language} ${drive} journey --language ${language})
  set_tests_properties(Journey.${language} PROPERTIES COST 100)
endforeach()

add_test(Monkey ${drive} monkey --frames 600)
set_tests_properties(Monkey PROPERTIES COST 100)

# The layout check, at a narrow and a wide screen. The faults that it still finds stand here, by place and size, until
# they are mended; a place that passes while it is listed fails, so that the list only shrinks. Air hockey's rink is
# being drawn anew, and the child's mallet reaches under the buttons on the wide screen until it is.
set(layout_sizes 1280x960 1625x750)
set(layout_known northam/airhockey.1625x750)
foreach(size ${layout_sizes})
  foreach(game ${games})
    add_test(Layout.${game}.${size} ${drive} layout ${game} --size ${size})
    list(FIND layout_known ${game}.${size} known)
    if(known GREATER -1)
      set_tests_properties(Layout.${game}.${size} PROPERTIES WILL_FAIL TRUE)
    endif()
  endforeach()
  add_test(Layout.Screens.${size} ${drive} layout --screens --size ${size})
  set_tests_properties(Layout.Screens.${size} PROPERTIES COST 50)
  list(FIND layout_known Screens.${size} known)
  if(known GREATER -1)
    set_tests_properties(Layout.Screens.${size} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()
