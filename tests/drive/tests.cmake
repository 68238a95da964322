# Read by CTest when it starts: the runs of the driver as tests, with a play for each game that it lists.
execute_process(COMMAND ${drive} list OUTPUT_VARIABLE games)
string(REGEX MATCHALL "[^\t\n]+/[^\t\n]+" games "${games}")
foreach(game ${games})
  add_test(Play.${game} ${drive} play ${game})
endforeach()

# Seeds on which a player once lost or a game once dealt a round that could not be won, each played again.
foreach(case southam/mazechase:87 southam/mazechase:221 asia/tapflyingoperation:35 asia/tapflyingoperation:153)
  string(REPLACE ":" ";" case "${case}")
  list(GET case 0 game)
  list(GET case 1 seed)
  add_test(PlaySeed.${game}.${seed} ${drive} --seed ${seed} play ${game})
endforeach()

# A screen squarer than the canvas leaves bands above and below it, which nothing that plays may fall into.
add_test(PlaySquare ${drive} --size 1000x1000 play)
set_tests_properties(PlaySquare PROPERTIES COST 100)

# The screens of the layout check: a narrow, a wide and a near-square one, which leaves bands above and below the canvas.
set(layout_sizes 1280x960 1625x750 1000x1000)

# The whole journey in each language on each of those screens, as a child may meet any of them.
foreach(language ${journey_languages})
  foreach(size ${layout_sizes})
    add_test(Journey.${language}.${size} ${drive} journey --language ${language} --size ${size})
    set_tests_properties(Journey.${language}.${size} PROPERTIES COST 100)
  endforeach()
endforeach()

add_test(Monkey ${drive} monkey --frames 600)
set_tests_properties(Monkey PROPERTIES COST 100)

# The layout check: what a child touches or follows stays whole on screen and clear of the bars, on the same screens.
foreach(size ${layout_sizes})
  foreach(game ${games})
    add_test(Layout.${game}.${size} ${drive} layout ${game} --size ${size})
  endforeach()
  add_test(Layout.Screens.${size} ${drive} layout --screens --size ${size})
  set_tests_properties(Layout.Screens.${size} PROPERTIES COST 50)
endforeach()
