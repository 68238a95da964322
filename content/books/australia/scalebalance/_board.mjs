// The balance: where its stand holds the beam, the size of the beam with its pans, the places on each pan and where
// the fruit waits. The scene gives them to the game, and the pictures are drawn to the same sizes.
export const PIVOT = { x: 666, y: 600 };
export const BEAM = { width: 880, height: 170, pan: 330, panTop: -120, panWidth: 300 };
export const SIZE = 100;
// On a pan, from its middle: three along it and one on top, given in the order in which they fill last to first.
const ON_PAN = [[0, -2], [1, -1], [-1, -1], [0, -1]].map(([i, row]) => [i * 96, BEAM.panTop + row * (SIZE - 10) + SIZE / 2 - 8]);
// The left pan's places are in the game; the right pan's slots are from the middle of the beam's picture.
export const PLACES = ON_PAN.map(([x, y]) => [PIVOT.x - BEAM.pan + x, PIVOT.y + y]);
export const SLOTS = ON_PAN.map(([x, y]) => [BEAM.pan + x, y + BEAM.height / 2]);
// The crate's fruit, centred on it whatever their number.
export const CRATE = { x: 380, y: 800, width: 430, height: 130, gap: 150 };
export const creators = (count) =>
  Array.from({ length: count }, (_, i) => [CRATE.x + (i - (count - 1) / 2) * CRATE.gap, CRATE.y - 10]);
export const CHECK = { x: 1190, y: 765, size: 140 };
// The kinds of each round, with the counts that each may have.
export const ROUNDS = [
  [['red-apple', 1, 3]],
  [['pear', 1, 2], ['banana', 1, 2]],
  [['strawberry', 1, 2], ['lemon', 1, 2]],
  [['cherries', 1, 2], ['peach', 1, 1], ['kiwi-fruit', 1, 1]],
  [['grapes', 1, 3], ['tangerine', 1, 1]],
  [['mango', 1, 2], ['coconut', 1, 2]],
  [['pineapple', 1, 1], ['watermelon', 1, 2], ['green-apple', 1, 1]],
];
export const KINDS = [...new Set(ROUNDS.flat().map(([kind]) => kind))];
