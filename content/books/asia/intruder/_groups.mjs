// The groups of the odd one out, four of a kind each, and the four slots of the row in which a group shows. The
// scene lists them for the game, and a tile is made for every thing.
export const TILE = 210;
export const SLOTS = [[336, 470], [556, 470], [776, 470], [996, 470]];

export const GROUPS = [
  ['red-apple', 'banana', 'grapes', 'strawberry'],
  ['automobile', 'bus', 'bicycle', 'tractor'],
  ['tropical-fish', 'octopus', 'crab', 'spouting-whale'],
  ['sunflower', 'tulip', 'rose', 'hibiscus'],
  ['guitar', 'violin', 'trumpet', 'drum'],
  ['t-shirt', 'jeans', 'dress', 'socks'],
  ['soccer-ball', 'basketball', 'baseball', 'tennis'],
];
