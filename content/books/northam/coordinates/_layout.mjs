// The board, the homes of the paint pots and the colours, for the page and its pictures alike. The cells and their
// colour caps fit into `fit`, a little inside the frame's `box`.
export const BOARD = { x: 470, y: 490, box: 540, fit: 520, cell: 100 };
export const POT = 80;  // at the board's own scale, like the cells
export const HOMES = [880, 1035, 1190].flatMap((x) => [[x, 290], [x, 520]]);
// Mixed as the eye expects: red and blue make purple, and white makes each paler.
export const RED = 'e8322e', BLUE = '2f7ff5', WHITE = 'ffffff';
export const COLOURS = [RED, BLUE, WHITE];
// In the order that the rounds take them: the first few always, the rest as rounds ask for more. No mixed pair
// comes more than twice, and no pair of one colour more than once, so that each has a cell of its own.
export const POTS = [[RED, BLUE], [RED, WHITE], [BLUE, WHITE], [BLUE, RED], [RED, RED], [WHITE, WHITE]];
export const CHARACTER = { x: 960, y: 845 };
