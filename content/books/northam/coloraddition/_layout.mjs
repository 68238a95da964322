// Where the sums and the loose balls lie, for the page and its scenery alike.
export const BALL = 130;
export const ROWS = [215, 385, 555];
export const GIVEN = 400, PLUS = 510, HOLE = 620, EQUALS = 730, RESULT = 840;
export const HOMES = [470, 620, 770].map((x) => [x, 770]);
// Colours whose means look right to a child: red and yellow make orange, red and blue purple, blue and yellow
// a soft green, and white makes each paler.
export const COLOURS = ['e8322e', 'ffd500', '2f7ff5', 'ffffff'];
export const BOARD = { x: 620, y: 390, width: 680, height: 540 };
