// The two grids, the palette and the kinds of dot, for the page and its pictures alike.
export const DOT = 92;
export const OFFSET = 112;
export const MODEL = [380, 430], ANSWER = [952, 430];
export const BOX = { width: 420, height: 380 };
export const COLOURS = ['e8322e', 'ffd500', '2f7ff5', '3cc13b'];
export const PALETTE = COLOURS.map((colour, i) => [476 + i * 126, 760]);
export const CHARACTER = { x: 150, y: 845 };
