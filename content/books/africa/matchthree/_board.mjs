// What the page, its pictures and the player agree on: the board's grid and where it stands, the places of the
// score, the clock and the bar, and the gems' colours.
export const BOARD = { rows: 6, columns: 8, size: 94, x: 722, y: 537 };
export const SCORE = { x: 190, y: 260 };
export const TIME = { x: 190, y: 400 };
export const BAR = { x: 1192, y: 537 };

export const width = BOARD.columns * BOARD.size;
export const height = BOARD.rows * BOARD.size;

// The kinds of gem, each of a shape and a colour of its own (_gem.svg).
export const KINDS = 5;
