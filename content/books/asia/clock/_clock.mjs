// The clock on the page: the game turns its hour hand about the middle of the face that the background paints, and
// the autoplayer reads the hand from the same centre.
export const FACE = { x: 560, y: 500, radius: 250 };
export const HAND = { width: 96, height: 176 };
export const LABEL = { x: 1030, y: 300 };
