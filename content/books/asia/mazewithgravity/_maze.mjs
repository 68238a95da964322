// What the page, the pictures and the game share: the cell pitch and wall thickness, and the balls and their goals.
export const PITCH = 120;
export const WALL = 26;
export const BALL = 80;
export const GOAL = 92;
export const PAIRS = [
  ['panda', 'rice-ball', '#ffffff'],
  ['monkey-face', 'banana', '#ffd27a'],
  ['hamster', 'sunflower', '#ffc9a0'],
  ['rabbit-face', 'carrot', '#e8f4ff'],
  ['cat-face', 'fish', '#ffe0ef'],
];
// Rows and columns of the rounds, growing.
export const GRIDS = [[3, 5], [4, 5], [4, 6], [5, 6], [5, 7]];
