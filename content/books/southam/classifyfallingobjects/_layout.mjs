// Where the baskets stand, the fruits that fall, and their size, for the page and its pictures alike.
export const FRUIT = 130;
export const BASKET = { width: 280, height: 170 };
export const BASKETS = [[340, 700], [992, 700]];
// The fruit shown over each basket stands in its mouth.
export const SHOWN_ABOVE = 72;
export const FRUITS = ['banana', 'pineapple', 'watermelon', 'avocado', 'coconut', 'strawberry'];
export const CHARACTER = { x: 1195, y: 842 };
