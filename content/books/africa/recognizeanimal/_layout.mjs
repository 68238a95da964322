// What the page and its pictures agree on: the animals' places on the four logs, and the big sound button.
export const PLACES = [226, 526, 806, 1106].map((x) => ({ x, y: 650 }));
// The speaker stands to the right of the middle, where the play button of the start would cover it.
export const SPEAKER = { x: 946, y: 330, size: 220 };
export const BASE = { width: 237, height: 239 };
export const ICON = 163; // the side of an animal's tile on its drum
