// What the page, its pictures and the player agree on: the loft's grid and where it stands, the clock, the bar and
// the farm things that take the place of gems.
export const BOARD = { rows: 6, columns: 8, size: 94, x: 722, y: 537 };
export const TIME = { x: 184, y: 300 };

export const width = BOARD.columns * BOARD.size;
export const height = BOARD.rows * BOARD.size;

// Each of its own shape and colour.
export const THINGS = ['red-apple', 'carrot', 'grapes', 'sunflower', 'four-leaf-clover'];
