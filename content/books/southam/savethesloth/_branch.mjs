// The branch follows the sloth's path and is sliced into pieces. A saw cuts at a piece's top-left corner.
const heights = [198, 236, 266, 287, 288, 289, 292, 294, 303, 315, 319, 309, 294, 269, 243];
const pitch = 96;

export const knots = heights.map((y, i) => ({ x: pitch * i - 6, y }));
// Neighbours overlap a little, so that no seam shows.
export const pieces = knots.slice(0, -1).map(({ x, y }, i) => ({ file: `branch${i + 1}.png`, x: x - 1, y: y - 48, width: pitch + 2, height: 170 }));
