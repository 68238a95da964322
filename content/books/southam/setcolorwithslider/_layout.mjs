// Where the two birds and the slider stand, and the colours of the rounds, for the page and its pictures alike.
export const BIRD = 300;
export const REFERENCE = [400, 400];
export const TINTED = [930, 400];
export const TRACK = { left: 400, right: 930, y: 705 };
export const KNOB = 116;
export const COLOURS = ['e8322e', 'ff8a1c', 'ffd500', '3cc13b', '2f7ff5', 'a05cf0'];
export const CHARACTER = { x: 150, y: 845 };
