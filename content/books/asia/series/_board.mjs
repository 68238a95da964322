// The row of the series on its table, the sources below it and the sets of pictures. The scene gives them to the
// game, and the pictures and the table are drawn to the same sizes.
export const CELLS = Array.from({ length: 7 }, (_, i) => [666 + (i - 3) * 150, 470]);
export const CELL = { width: 124, height: 40 };
export const TABLE = { left: 150, right: 1182, top: 470 };
export const SIZE = 116;
export const SQUARE = 150;
export const sources = (count) => Array.from({ length: count }, (_, i) => [666 + (i - (count - 1) / 2) * 200, 745]);
// Each round's set of pictures, and how long its row is.
export const SETS = [
  { kinds: ['peach', 'cherries', 'tangerine'], length: 7 },
  { kinds: ['cherry-blossom', 'tulip', 'sunflower'], length: 7 },
  { kinds: ['duck', 'rabbit'], length: 6 },
  { kinds: ['kite', 'red-paper-lantern', 'folding-hand-fan'], length: 7 },
  { kinds: ['sushi', 'dumpling', 'rice-ball'], length: 7 },
  { kinds: ['butterfly', 'lady-beetle'], length: 6 },
];
export const KINDS = [...new Set(SETS.flatMap(({ kinds }) => kinds))];
