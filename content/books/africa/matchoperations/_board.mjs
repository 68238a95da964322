// The board of match the operations: the signs with their hollows, the stones' homes and the sizes that the pictures
// are drawn to. The scene gives them to the game.
// A sign's origin is the middle of its hollow, which lies at its right end; the operation is written to its left.
export const SIGN = { width: 490, height: 150, hollow: 190, text: -215 };
export const HOLLOWS = [[700, 300], [700, 480], [700, 660]];
export const STONE = { width: 150, height: 126 };
export const HOMES = [[1000, 300], [1000, 480], [1000, 660]];
export const STONES = ['#d9b48a', '#a9c3d6', '#e3a282'];
export const CHECK = { x: 1190, y: 765, size: 140 };
