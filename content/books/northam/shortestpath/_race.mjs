// What the page, its pictures and the player agree on: the racers, all about as wide, and the size of a cell, more
// than 40 for each path after the first, so that no two paths run on one line.
export const RACERS = ['mapache', 'zorro', 'oso', 'cervatillo', 'tortuga'];
export const RACER = { width: 112, height: 112 };
export const CELL = 130;
export const COLORS = ['#e8504a', '#38b0ec', '#3cb44b', '#ffb300', '#a678e8'];
