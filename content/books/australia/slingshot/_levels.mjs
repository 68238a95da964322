// The fifteen levels. Each gives its distance and its towers, by their x from there and their storeys from the ground up.
// A storey is a block's name, `chest`, a gap in units, a list of storeys that is a tower of its own, or a row.
// The first chest of level 3 gives way to the reward card. Keep every chest left of x 560: a shot is over at 666.
const chest = 'chest';
const row = (pitch, ...storeys) => ({ pitch, storeys });
const hut = (inside = 0) => [row(80, 'post', inside, 'post'), 'beam'];
const iceHut = (inside = 0) => [row(80, 'icepost', inside, 'icepost'), 'icebeam'];
const cubes = (...names) => row(66, ...names);

export const levels = [
  // One chest on a little pile, where the hint's shot comes down.
  [600, { 440: [cubes('red', 'yellow'), chest] }],
  // A hut.
  [620, { 420: [hut(chest), chest] }],
  // The card on its pedestal.
  [640, { 270: [cubes('violet', 'green'), 'yellow', chest], 460: [iceHut(chest), 'red'] }],
  // Dominoes.
  [700, { 60: ['domino'], 160: ['domino'], 260: ['domino'], 360: ['domino'], 470: [chest, chest] }],
  // A pyramid.
  [680, { 300: [cubes('red', 'yellow', 'green', 'violet'), cubes('green', 'violet', 'red'), cubes('yellow', 'green'), chest], 510: [chest] }],
  // An ice tower.
  [700, { 380: [iceHut(chest), iceHut(), iceHut(chest), 'icecube'] }],
  // A bridge.
  [740, { 330: [row(160, ['icecube', 'icecube'], chest, ['icecube', 'icecube']), 'plank', row(120, chest, ['red', 'yellow'], chest)] }],
  // Up with the balloons.
  [660, { 160: [120, 'raft', chest], 420: [270, 'raft', chest], 480: [cubes('green', 'red'), chest] }],
  // Over the rock.
  [760, { 130: ['rock', 'yellow'], 330: [chest], 490: [hut(chest), cubes('violet', 'green')] }],
  // Scales.
  [780, { 340: ['rock', 'green', 'plank', row(140, chest, ['yellow', 'red', 'violet'], chest)] }],
  // Stairs.
  [820, { 110: [chest], 270: [cubes('red', 'red'), chest], 440: [cubes('yellow', 'yellow'), cubes('green', 'green'), cubes('violet', 'violet'), chest] }],
  // The trampoline throws a short shot up to the balloons.
  [820, { 130: ['trampoline'], 400: [200, 'raft', chest], 500: [chest, 'icecube'] }],
  // A robot, with a chest in each hand and one for a hat.
  [860, { 340: [row(80, 'post', 'post'), cubes('green', 'green'), 'plank', row(140, chest, ['red', 'face', chest], chest)] }],
  // A village.
  [920, { 70: [hut(chest), 'red'], 285: [iceHut(), iceHut(chest), 'yellow'], 500: [hut(chest), chest] }],
  // The castle.
  [1000, {
    90: [iceHut(chest), row(130, 'violet', 'violet')],
    300: [hut(), hut(chest), cubes('red', 'yellow', 'red'), chest],
    510: [iceHut(chest), row(130, 'green', 'green')],
  }],
];
