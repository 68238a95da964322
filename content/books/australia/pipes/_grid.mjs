// What the page and its pictures agree on: the size of a cell, and the box into which the grid is fitted.
export const CELL = 120;
export const BOX = { x: 640, y: 540, width: 640, height: 600 };
export const SIZES = ['4 4', '4 5', '5 5', '5 5'];
