// What the page, the pictures and the player agree on: the sea creatures of the northern coast that are sorted by
// size, each drawn once and shown at the game's scales, and the rows: how many, how far apart in size, and their
// numbers. Rows of five keep close in size, so that no two pieces cover much of each other however they are shuffled.
export const OBJECT = 280; // each picture is this square
export const THINGS = ['fish', 'spouting-whale', 'seal', 'octopus', 'crab', 'jellyfish', 'shrimp', 'turtle'];
export const PUZZLES = [
  { numobjects: 3, sizevariation: 0.2 },
  { numobjects: 4, sizevariation: 0.1, minstart: 1, maxstart: 3 },
  { numobjects: 4, sizevariation: 0.1, minstart: 2, maxstart: 2, step: 2 },
  { numobjects: 5, sizevariation: 0.06 },
  { numobjects: 4, sizevariation: 0.1, minstart: 5, maxstart: 10, step: 5 },
  { numobjects: 3, sizevariation: 0.2, minstart: 1, maxstart: 5, step: 3, randomstep: 1 },
];
