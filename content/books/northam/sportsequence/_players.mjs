// The players, by their numbers: the card animal, where its feet are, and the ball's spot in front of them.
// Two stand behind the bar of numbers, two beside it.
export const PLAYERS = [
  { animal: 'oso', x: 230, y: 770, flip: true },
  { animal: 'mapache', x: 500, y: 668, flip: true },
  { animal: 'caballo', x: 830, y: 668, scale: 0.06 },
  { animal: 'cervatillo', x: 1100, y: 770 },
];
export const COLORS = ['#f0564a', '#38b0ec', '#ffc83d', '#a678e8'];
export const BAR = { x: 666, y: 768, width: 520, height: 170 };
