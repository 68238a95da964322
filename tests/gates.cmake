# Run as a test with cmake -P: fails on a game that guards its own input or binds what it starts past its play.
#   cmake -DSOURCE=<the src folder> -P gates.cmake
# A game opens and closes its input with the base's words, and binds its taps, touches and tweens through the game
# (onTap, onTouch, makeDraggable, tween), so that the base gates them and they end with the play. The base and the
# shared pieces, which are given the game to bind to, are what may speak to the engine directly.
cmake_minimum_required(VERSION 3.25)
set(games core/booksystem/sceneitems/games specialgames)
set(exempt "^core/booksystem/sceneitems/games/(gameabstract\\.|common/)")
set(habits
  "if \\([^)]*pGameFinished" "a hand-written input guard"
  "pGameFinished *=[^=]" "input set by hand: openInput() or closeInput()"
  "pTouched([^A-Za-z0-9_]|$)" "a flag against a second answer: bind with {.once = true}"
  "->animate\\(" "a tween of the object's own: the game's tween()"
  "->onTap\\(" "a tap of the object's own: the game's onTap()"
  "->onTouch\\(" "a touch of the object's own: the game's onTouch()"
  "whenTapped\\(" "a tap of the object's own: the game's onTap()")

set(wrong "")
foreach(folder ${games})
  file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(file ${files})
    if(file MATCHES "${exempt}")
      continue()
    endif()
    file(STRINGS ${SOURCE}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      set(habit ${habits})
      while(habit)
        list(POP_FRONT habit pattern meaning)
        if(line MATCHES "${pattern}")
          list(APPEND wrong "${file}:${number}: ${meaning}")
        endif()
      endwhile()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "Games leave their input and their lifetimes to the base:\n  ${wrong}")
endif()
