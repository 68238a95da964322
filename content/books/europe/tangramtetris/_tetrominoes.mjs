// What the page, the pictures and the puzzle file share: the nineteen shapes, whose place in the list is the type
// stored in the file, the board, and the five places of the tray.

// Rows from the top, 1 for a filled cell. Each kind of block has one bright colour in all its turns, so that the
// child sees the same block when it comes again turned.
const L = '#ff8a3d', J = '#38b0ec', I = '#4fd8d0', S = '#63c74d', Z = '#ff5a6e', O = '#ffc83d', T = '#a678e8';
export const SHAPES = [
  ['10/10/11', L],
  ['001/111', L],
  ['11/01/01', L],
  ['111/100', L],
  ['01/01/11', J],
  ['100/111', J],
  ['11/10/10', J],
  ['111/001', J],
  ['1111', I],
  ['1/1/1/1', I],
  ['10/11/01', S],
  ['01/11/10', Z],
  ['110/011', Z],
  ['011/110', S],
  ['11/11', O],
  ['01/11/01', T],
  ['10/11/10', T],
  ['111/010', T],
  ['010/111', T],
].map(([rows, color], i) => ({ type: i + 1, rows, color }));

// Its centre, in the game's area, and the distance between neighbouring cells: small enough that its frame stays
// clear of the coin bar and the progress bar on a wide screen.
export const BOARD = { rows: 8, columns: 8, cell: 64, x: 406, y: 490 };
export const TRAY = [
  [940, 350],
  [1150, 350],
  [1050, 525],
  [940, 710],
  [1150, 710],
];
export const TRAY_SCALE = 0.71;  // of a cell on the board: a square of four is still 90 across
export const BOARDS = 200;
export const SEED = 115;

/** The filled cells of a shape, as [row, column] from its top-left corner. */
export const cellsOf = ({ rows }) =>
  rows.split('/').flatMap((line, row) => [...line].flatMap((bit, column) => (bit === '1' ? [[row, column]] : [])));

const DEPTH_LIMIT = 100;
const STEP_LIMIT = 200000;

/**
 * A board of rows x columns tiled by shapes laid in reading order, each with its top-left matrix cell on the first
 * free cell, in an order drawn from random(). Cells are {id, type}: ids count the pieces from 1 in the order they
 * were laid. The count is one more than the pieces laid. None when the board cannot be tiled so, or the search
 * runs too long.
 */
export function tileBoard(rows, columns, random) {
  if ((rows * columns) % 4 !== 0 || (rows * columns) / 4 >= DEPTH_LIMIT) return null;
  const board = Array.from({ length: rows }, () => Array.from({ length: columns }, () => ({ id: null, type: -1 })));
  const shapes = SHAPES.map((shape) => ({ ...shape, cells: cellsOf(shape) }));
  let steps = 0;

  const fits = (shape, row, column) =>
    shape.cells.every(([r, c]) => {
      const y = row + r, x = column + c;
      return y < rows && x < columns && board[y][x].id === null;
    });
  const lay = (shape, row, column, id, type) => {
    for (const [r, c] of shape.cells) board[row + r][column + c] = { id, type };
  };
  const shuffled = () => {
    const order = shapes.slice();
    for (let i = order.length - 1; i > 0; --i) {
      const j = Math.floor(random() * (i + 1));
      [order[i], order[j]] = [order[j], order[i]];
    }
    return order;
  };

  // The first free cell from `at` on, in reading order; rows * columns past the last.
  const nextFree = (at) => {
    while (at < rows * columns && board[Math.floor(at / columns)][at % columns].id !== null) ++at;
    return at;
  };
  const search = (at, depth) => {
    at = nextFree(at);
    if (at === rows * columns) return depth;
    if (depth >= DEPTH_LIMIT || ++steps > STEP_LIMIT) return null;
    const row = Math.floor(at / columns), column = at % columns;
    // Only a shape whose top-left matrix cell is filled covers the cell it is laid at.
    for (const shape of shuffled()) {
      if (shape.rows[0] !== '1' || !fits(shape, row, column)) continue;
      lay(shape, row, column, depth, shape.type);
      const count = search(at + 1, depth + 1);
      if (count !== null) return count;
      lay(shape, row, column, null, -1);
    }
    return null;
  };

  const count = search(0, 1);
  return count === null ? null : { rows, columns, pieceNumber: count, board };
}

/** The puzzle file: `count` tiled boards, the same each time for the same seed. */
export function puzzleFile({ rows, columns }, count, seed, seededRandom) {
  const random = seededRandom(seed);
  const boards = [];
  for (let tries = 0; boards.length < count && tries < count * 10; ++tries) {
    const tiled = tileBoard(rows, columns, random);
    if (tiled) boards.push(tiled);
  }
  return boards;
}
