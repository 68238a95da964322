// The board of count the rows: where its rows, their spots and the numbers' homes lie, and the kinds of things
// counted. The scene gives them to the game, and the pictures are drawn to the same sizes.
export const ROW = { width: 820, height: 172, gap: 5 };
export const ROWS = 3;
// The middle of the first row; the others follow below it.
export const FIRST = { x: 560, y: 300 };
export const OBJECTS = { width: 540, height: 118, offset: 44 };
export const SPOT = { x: 292, size: 140 };
export const NUMBER = 136;
export const HOMES = [[1120, 300], [1120, 455], [1120, 610]];
export const CHECK = { x: 1120, y: 770, size: 140 };
export const SIZE = 110;
export const KINDS = ['kangaroo', 'lizard', 'parrot', 'turtle', 'snail', 'lady-beetle', 'spiral-shell', 'crab'];
export const COLORS = ['#e5484d', '#2f7fe0', '#2e9e4f', '#f08a1c', '#9b51e0'];
