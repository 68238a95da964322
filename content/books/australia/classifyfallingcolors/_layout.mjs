// Where the baskets stand and how big the balls are, for the page and its scenery alike.
export const BALL = 130;
export const BASKET = { width: 270, height: 200 };
export const BASKETS = [[340, 700], [992, 700]];
// Told apart at a glance: two of them are the baskets' at every start, the others fit neither.
export const COLOURS = ['e8322e', 'ffd500', '2f7ff5', '3cc13b', 'a05cf0'];
export const CHARACTER = { x: 1215, y: 842 };
