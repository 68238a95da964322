// The maze: hedges (#), sandy trails (.) and the excavators' depot (D), which is walled in like the hedges. The scene
// hands these rows to the game and its player, and the background draws its hedges and the depot from them.

export const ROWS = [
  '###################',
  '#........#........#',
  '#.##.###.#.###.##.#',
  '#.................#',
  '#.##.#.#####.#.##.#',
  '#....#...#...#....#',
  '####.###.#.###.####',
  '####.#.......#.####',
  '####...DDDDD...####',
  '#....#.DDDDD.#....#',
  '#.####.......####.#',
  '#....#.#####.#....#',
  '#.##.#...#...#.##.#',
  '#......#...#......#',
  '###################',
];
// Units a cell, and where the middle of the whole board lies in the game.
export const CELL = 46;
export const CENTRE = { left: 485, top: 490 };

/** The middle of the top-left cell on the page, from which the background lays out the cells. */
export const ORIGIN = {
  x: CENTRE.left - (ROWS[0].length * CELL) / 2 + CELL / 2,
  y: CENTRE.top - (ROWS.length * CELL) / 2 + CELL / 2,
};

/** Cells by row and column from 0, as the background counts them. */
export const cellsOf = (kind) =>
  ROWS.flatMap((line, row) => [...line].flatMap((cell, column) => (cell === kind ? [[row, column]] : [])));

export const boardXml = () =>
  `<board left="${CENTRE.left}" top="${CENTRE.top}" cellsize="${CELL}">${ROWS.map((row) => `<row>${row}</row>`).join('')}</board>`;
