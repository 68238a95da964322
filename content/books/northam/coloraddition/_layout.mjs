// Where the sums and the loose balls lie, for the page and its scenery alike.
export const BALL = 120;
export const ROWS = [285, 430, 575];
export const GIVEN = 400, PLUS = 510, HOLE = 620, EQUALS = 730, RESULT = 840;
export const HOMES = [470, 620, 770].map((x) => [x, 790]);
// Colours whose means look right to a child: red and yellow make orange, red and blue purple, blue and yellow
// a soft green, and white makes each paler.
export const COLOURS = ['e8322e', 'ffd500', '2f7ff5', 'ffffff'];
export const BOARD = { x: 620, y: 432, width: 660, height: 470 };
