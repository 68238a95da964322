// The players: the card animal, and where its feet are. The ball's spot lies in front of them.
export const PLAYERS = [
  { animal: 'jaguar', x: 250, y: 760, flip: true },
  { animal: 'mono', x: 520, y: 640, flip: true },
  { animal: 'rana', x: 810, y: 640, scale: 0.06 },
  { animal: 'pinguino', x: 1080, y: 760 },
];
